#include "platform/curses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/stop_signal.h"

// Wide-character ncurses, with its pseudo-functions as real functions so that
// names like timeout() and erase() stay out of the way.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace zolp {
namespace {

// DOS colour n (0-7) -> curses colour number.
constexpr int kDosToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool IsBlank(std::uint8_t ch) {
  return ch == ' ' || ch == 0 || ch == 255;
}

bool ValidCap(const char* s) {
  return s != nullptr && s != reinterpret_cast<const char*>(-1);
}

// ---------------------------------------------------------------------------
// Giving the terminal back from a signal handler.
//
// A handler may only make async-signal-safe calls, so everything it needs is
// prepared while the terminal is taken: the shell's terminal modes and the
// terminal's strings that end attributes and colours, show the cursor and
// leave keypad mode, as plain bytes, plus the cursor move below the suite's
// screen. The alternate screen is deliberately not left: that would wipe the
// last screen, and after a crash that screen is what the user needs to see.
// This is the one piece of process-wide state of the terminal: a handler can
// reach nothing else. A stop signal (SIGINT, SIGTERM, SIGHUP, SIGUSR1, ...,
// every signal that would end the process without a core dump) is first only
// recorded (platform/stop_signal.h) and the key reading throws StopSignal, so
// that the program ends as at a normal end; the restore here is for a crash
// and for a stop signal that comes while an earlier one is still pending.
struct SignalRestore {
  termios modes{};
  bool have_modes = false;
  char reset[256] = {};
  std::size_t reset_len = 0;
  char cursor[64] = {};
  volatile std::sig_atomic_t cursor_len = 0;
  volatile std::sig_atomic_t active = 0;  // curses owns the terminal
  struct sigaction previous[NSIG] = {};
};
SignalRestore g_restore;

// The signals whose default action dumps core (SIGXFSZ apart, which the
// programs ignore).
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL, SIGABRT,
                                 SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU};

void WriteFully(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void RestoreFromSignal() {
  if (!g_restore.active) return;
  g_restore.active = 0;
  int saved_errno = errno;
  WriteFully(STDOUT_FILENO, g_restore.reset, g_restore.reset_len);
  WriteFully(STDOUT_FILENO, g_restore.cursor, static_cast<std::size_t>(g_restore.cursor_len));
  WriteFully(STDOUT_FILENO, "\r\n", 2);
  if (g_restore.have_modes) ::tcsetattr(STDOUT_FILENO, TCSANOW, &g_restore.modes);
  errno = saved_errno;
}

extern "C" void OnCrashSignal(int sig, siginfo_t* info, void*) {
  RestoreFromSignal();
  // Hand the signal to whoever had it before (normally the default action).
  // A fault raised by the processor happens again when the handler returns;
  // a signal sent by kill() or raise() has to be raised once more, and so
  // has one that does not come back by itself: a trap, a refused system
  // call, the CPU time limit.
  ::sigaction(sig, &g_restore.previous[sig], nullptr);
  const bool comes_back = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
  if (!comes_back || info == nullptr || info->si_code <= 0) ::raise(sig);
}

void InstallSignalHandlers() {
  // Room to run the crash handler when the stack itself has overflowed.
  static char alt_stack[64 * 1024];
  stack_t ss{};
  ss.ss_sp = alt_stack;
  ss.ss_size = sizeof alt_stack;
  ::sigaltstack(&ss, nullptr);

  InstallStopSignalHandlers(RestoreFromSignal);

  struct sigaction crash {};
  sigemptyset(&crash.sa_mask);
  crash.sa_sigaction = OnCrashSignal;
  crash.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (int sig : kCrashSignals) ::sigaction(sig, &crash, &g_restore.previous[sig]);
}

// A control string for the signal handler, which writes it as it is: without
// the delays ("$<5>" in vt100's strings) that only tputs knows how to take,
// and that would otherwise show on the screen as text.
std::string WithoutPadding(const char* s) {
  std::string out;
  for (const char* p = s; *p != '\0';) {
    if (p[0] == '$' && p[1] == '<') {
      const char* q = p + 2;
      while (std::isdigit(static_cast<unsigned char>(*q)) || *q == '.' || *q == '*' || *q == '/') {
        ++q;
      }
      if (*q == '>' && q > p + 2) {
        p = q + 1;
        continue;
      }
    }
    out += *p++;
  }
  return out;
}

// Collects the terminal's reset strings for the signal handler.
void PrepareResetBytes() {
  std::string bytes;
  for (const char* cap : {"sgr0", "op", "cnorm", "rmkx"}) {
    const char* s = tigetstr(cap);
    if (ValidCap(s)) bytes += WithoutPadding(s);
  }
  std::size_t n = std::min(bytes.size(), sizeof g_restore.reset);
  std::memcpy(g_restore.reset, bytes.data(), n);
  g_restore.reset_len = n;
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr) return false;
  std::string s;
  for (const char* p = codeset; *p; ++p) {
    if (*p != '-') s += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  }
  return s == "utf8";
}

bool NoColorRequested() {
  const char* v = std::getenv("NO_COLOR");
  return v != nullptr && *v != '\0';
}

}  // namespace

// ---------------------------------------------------------------------------
// Pure mappings.

CellStyle StyleForAttr(std::uint8_t attr, ColourDepth depth) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  const bool bright = fg >= 8;
  switch (depth) {
    case ColourDepth::kNone: return CellStyle{-1, -1, bright, bg != 0};
    case ColourDepth::kEight:
      return CellStyle{kDosToCurses[fg & 7], kDosToCurses[bg], bright, false};
    case ColourDepth::kSixteen:
      return CellStyle{kDosToCurses[fg & 7] + (bright ? 8 : 0), kDosToCurses[bg], false, false};
  }
  return CellStyle{};
}

std::optional<Key> TranslateKey(int wch, bool is_key_code) {
  if (is_key_code) {
    if (wch >= KEY_F(1) && wch <= KEY_F(10)) return key::Ext(key::F(wch - KEY_F(1) + 1));
    switch (wch) {
      case KEY_ENTER: return key::Char(key::kEnter);
      case KEY_BACKSPACE: return key::Char(key::kBackspace);
      case KEY_UP: return key::Ext(key::kUp);
      case KEY_DOWN: return key::Ext(key::kDown);
      case KEY_LEFT: return key::Ext(key::kLeft);
      case KEY_RIGHT: return key::Ext(key::kRight);
      case KEY_HOME:
      case KEY_A1: return key::Ext(key::kHome);
      case KEY_END:
      case KEY_C1: return key::Ext(key::kEnd);
      case KEY_PPAGE:
      case KEY_A3: return key::Ext(key::kPgUp);
      case KEY_NPAGE:
      case KEY_C3: return key::Ext(key::kPgDn);
      case KEY_B2: return key::Ext(76);  // keypad 5
      case KEY_IC: return key::Ext(key::kInsert);
      case KEY_DC: return key::Ext(key::kDelete);
      // Shift+Tab is the extended key 15 on the PC keyboard; the menus and
      // fields ignore it, as they always have. Turning it into Tab would
      // make a backwards key move forwards.
      case KEY_BTAB: return key::Ext(15);
      default: return std::nullopt;
    }
  }
  if (wch == '\n' || wch == '\r') return key::Char(key::kEnter);
  if (wch == 8 || wch == 127) return key::Char(key::kBackspace);
  // Character 0 (Ctrl+Space) would read as an extended key: drop it.
  if (wch > 0 && wch < 127) return Key{static_cast<std::uint8_t>(wch), 0};
  if (wch >= 128) {
    if (std::uint8_t ch = UnicodeToCp437(static_cast<char32_t>(wch))) return Key{ch, 0};
  }
  return std::nullopt;
}

namespace {

// Row r (1-25) without its trailing blanks.
std::string RowText(const ScreenImage& image, int r, bool utf8) {
  const Cell* row = &image.cells[static_cast<std::size_t>(r - 1) * kCols];
  int end = kCols;
  while (end > 0 && IsBlank(row[end - 1].ch)) --end;
  std::string bytes;
  for (int c = 0; c < end; ++c) bytes += static_cast<char>(row[c].ch);
  if (utf8) return Cp437ToUtf8(bytes);
  for (char& b : bytes) b = Cp437ToAscii(static_cast<std::uint8_t>(b));
  return bytes;
}

}  // namespace

std::string ScreenText(const ScreenImage& image, bool utf8) {
  std::string out;
  std::string held;  // empty rows, written only if a later row has text
  for (int r = 1; r <= kRows; ++r) {
    const std::string text = RowText(image, r, utf8);
    if (text.empty()) {
      held += '\n';
      continue;
    }
    out += held;
    held.clear();
    out += text;
    out += '\n';
  }
  return out;
}

// ---------------------------------------------------------------------------
// The terminal.

CursesTerminal::CursesTerminal(std::string program_name) : program_name_(std::move(program_name)) {
  // Only the character type matters: it tells whether the terminal takes
  // UTF-8, and curses draws wide characters by it. The other categories
  // (numbers, dates, messages ...) would each be looked up and loaded at
  // every start for nothing.
  std::setlocale(LC_CTYPE, "");
  utf8_ = LocaleIsUtf8();
  g_restore.have_modes = ::tcgetattr(STDOUT_FILENO, &g_restore.modes) == 0;

  // newterm rather than initscr: initscr ends the process on an unknown
  // terminal type, newterm lets us say so in our own words.
  const char* term = std::getenv("TERM");
  const std::string type = term != nullptr ? term : "";
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    throw TerminalGone{2, "cannot use the terminal type \"" + type +
                              "\" (TERM); set TERM to the type of your terminal, e.g. xterm"};
  }
  if (!ValidCap(tigetstr("cup"))) {
    // Without cursor addressing every screen would come out as one run-on
    // line of text.
    endwin();
    delscreen(std::exchange(screen_, nullptr));
    throw TerminalGone{2, "the terminal type \"" + type +
                              "\" (TERM) cannot place the cursor, and the suite draws whole "
                              "screens; set TERM to the type of your terminal, e.g. xterm"};
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  // A screen always goes out whole: curses need not look at the keyboard
  // (a system call each time) while it writes one.
  typeahead(-1);
  // Escape is how the user backs out of everything: it must not take the
  // library's default second to arrive.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);

  if (has_colors() && !NoColorRequested() && start_color() == OK) {
    depth_ = COLORS >= 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
    // The suite draws on black, also where it draws nothing.
    cchar_t blank;
    const wchar_t space[2] = {L' ', 0};
    setcchar(&blank, space, A_NORMAL, static_cast<short>(PairFor(COLOR_WHITE, COLOR_BLACK)),
             nullptr);
    wbkgrndset(stdscr, &blank);
  }

  alternate_screen_ = ValidCap(tigetstr("smcup")) && ValidCap(tigetstr("rmcup"));
  PrepareResetBytes();
  UpdateSignalCursor();
  InstallSignalHandlers();
  active_ = true;
  g_restore.active = 1;
  EraseWindow();
  // Until curses has once given the terminal back and taken it again, it
  // writes to the terminal after every cursor move, so that a screen goes
  // out in dozens of small writes. Giving it back here, before anything is
  // shown, makes every screen one write.
  endwin();
  wrefresh(stdscr);
}

CursesTerminal::~CursesTerminal() {
  if (active_) {
    g_restore.active = 0;
    endwin();
    active_ = false;
  }
  if (screen_ != nullptr) delscreen(screen_);
}

bool CursesTerminal::TooSmall() const {
  return LINES < kRows || COLS < kCols;
}

void CursesTerminal::UpdateSignalCursor() {
  // Below the suite's screen when the terminal is taller, else its last row.
  const char* cup = tigetstr("cup");
  g_restore.cursor_len = 0;
  if (!ValidCap(cup)) return;
  const char* move = tiparm(cup, std::min(LINES - 1, kRows), 0);
  if (move == nullptr) return;
  const std::string bytes = WithoutPadding(move);
  std::size_t n = std::min(bytes.size(), sizeof g_restore.cursor);
  std::memcpy(g_restore.cursor, bytes.data(), n);
  g_restore.cursor_len = static_cast<std::sig_atomic_t>(n);
}

int CursesTerminal::PairFor(int fg, int bg) {
  short& pair = pairs_[static_cast<std::size_t>(fg)][static_cast<std::size_t>(bg)];
  if (pair != 0) return pair;
  if (next_pair_ < COLOR_PAIRS && init_pair(static_cast<short>(next_pair_), static_cast<short>(fg),
                                            static_cast<short>(bg)) == OK) {
    pair = static_cast<short>(next_pair_++);
    return pair;
  }
  // Out of pairs (an 8-colour terminal has 63 to give): white on black.
  return pairs_[COLOR_WHITE][COLOR_BLACK];
}

void CursesTerminal::Draw() {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      // Writing the last cell of the screen scrolls some terminals; the
      // screens of the suite leave it empty.
      if (r == kRows - 1 && c == kCols - 1) continue;
      const std::size_t i = static_cast<std::size_t>(r) * kCols + static_cast<std::size_t>(c);
      const Cell& cell = wanted_.cells[i];
      if (drawn_valid_ && drawn_.cells[i] == cell) continue;
      const CellStyle style = StyleForAttr(cell.attr, depth_);
      attr_t attrs = A_NORMAL;
      if (style.bold) attrs |= A_BOLD;
      if (style.reverse) attrs |= A_REVERSE;
      const int pair = style.fg >= 0 ? PairFor(style.fg, style.bg) : 0;
      const wchar_t glyph[2] = {
          utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                : static_cast<wchar_t>(static_cast<unsigned char>(Cp437ToAscii(cell.ch))),
          0};
      cchar_t cc;
      setcchar(&cc, glyph, attrs, static_cast<short>(pair), nullptr);
      mvwadd_wch(stdscr, r, c, &cc);
    }
  }
  drawn_ = wanted_;
  drawn_valid_ = true;

  const int visible = wanted_.cursor_visible ? 1 : 0;
  if (visible != cursor_shown_) {
    curs_set(visible);
    cursor_shown_ = visible;
  }
  wmove(stdscr, std::clamp(wanted_.cursor_row, 1, kRows) - 1,
        std::clamp(wanted_.cursor_col, 1, kCols) - 1);
  wrefresh(stdscr);
}

void CursesTerminal::EraseWindow() {
  werase(stdscr);
  // The window now holds what a blank cell in normal colours is drawn as
  // (the background set above), so only the other cells need drawing.
  drawn_ = ScreenImage{};
  drawn_valid_ = true;
}

void CursesTerminal::RepaintAll() {
  EraseWindow();
  clearok(curscr, TRUE);
  cursor_shown_ = -1;
  Draw();
}

void CursesTerminal::Present(const ScreenImage& image) {
  wanted_ = image;
  if (!active_) return;
  if (TooSmall()) {
    ShowSizeNotice();
    return;
  }
  if (notice_shown_) {
    notice_shown_ = false;
    RepaintAll();
    return;
  }
  Draw();
}

void CursesTerminal::ShowSizeNotice() {
  const std::string text =
      "This program needs a terminal of at least 80 columns and 25 rows; this one has " +
      std::to_string(COLS) + " x " + std::to_string(LINES) +
      ". Make the window larger, or press Esc to leave.";
  werase(stdscr);
  // Word-wrapped, and kept off the last column so that no line can scroll.
  const int width = std::max(COLS - 1, 1);
  std::size_t pos = 0;
  for (int row = 0; row < LINES && pos < text.size(); ++row) {
    std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(width), text.size() - pos);
    if (pos + len < text.size()) {
      std::size_t space = text.rfind(' ', pos + len);
      if (space != std::string::npos && space > pos) len = space - pos;
    }
    mvwaddnstr(stdscr, row, 0, text.c_str() + pos, static_cast<int>(len));
    pos += len;
    while (pos < text.size() && text[pos] == ' ') ++pos;
  }
  curs_set(0);
  cursor_shown_ = 0;
  wrefresh(stdscr);
  notice_shown_ = true;
  drawn_valid_ = false;
}

void CursesTerminal::WaitUntilBigEnough() {
  if (!TooSmall()) return;
  while (TooSmall()) {
    ShowSizeNotice();
    wint_t wch = 0;
    const int rc = NextInput(-1, wch);
    if (rc == OK && wch == key::kEscape && !SkipUnknownSequence()) LeaveTooSmall();
    // A resize, or any other key: look at the size again.
  }
  UpdateSignalCursor();
  notice_shown_ = false;
  RepaintAll();
}

void CursesTerminal::LeaveTooSmall() {
  const int cols = COLS, lines = LINES;
  flushinp();
  g_restore.active = 0;
  endwin();
  active_ = false;
  throw TerminalGone{1, "left at your request: the terminal is " + std::to_string(cols) + " x " +
                            std::to_string(lines) +
                            ", smaller than 80 x 25.\n"
                            "Everything is saved as you go; start again in a larger window."};
}

void CursesTerminal::TerminalLost() {
  // The window was closed under us: there is nothing to give back.
  g_restore.active = 0;
  active_ = false;
  throw TerminalGone{1, "the terminal was closed"};
}

int CursesTerminal::NextInput(int timeout_ms, wint_t& wch) {
  {
    StopSignalGuard guard;
    ThrowIfStopSignal();
    wtimeout(stdscr, 0);
    const int rc = wget_wch(stdscr, &wch);
    if (rc != ERR || timeout_ms == 0) return rc;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (guard.Poll(&input, 1, timeout_ms) <= 0) return ERR;
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) TerminalLost();
  }
  // Input is there: a key, or the first bytes of one whose rest follows at
  // once. Stop signals are let in again should it take longer.
  wtimeout(stdscr, 100);
  const int rc = wget_wch(stdscr, &wch);
  if (rc == ERR) {
    // Ready but nothing to read: pause, so that this can never turn into a
    // busy loop.
    timespec moment{0, 10'000'000};
    ::nanosleep(&moment, nullptr);
  }
  return rc;
}

bool CursesTerminal::SkipUnknownSequence() {
  // curses gives back a lone Escape when the bytes after it match no key it
  // knows; they are already here. A person cannot type the next key within
  // the same read, so only bytes that are waiting at once count.
  wtimeout(stdscr, 0);
  wint_t next = 0;
  int rc = wget_wch(stdscr, &next);
  if (rc == ERR) return false;
  if (rc == OK && (next == '[' || next == 'O')) {
    // A control sequence: parameters and intermediates (0x20-0x3F), then
    // one final byte (0x40-0x7E). A key's "ESC O x" has its final byte at
    // once. Read to the end, or as far as the bytes go.
    for (int n = 0; n < 32; ++n) {
      rc = wget_wch(stdscr, &next);
      if (rc != OK) break;
      if (next >= 0x40 && next <= 0x7E) break;
      if (next < 0x20 || next > 0x3F) {
        unget_wch(static_cast<wchar_t>(next));
        break;
      }
    }
    return true;
  }
  // Escape and then something else (Alt and a key sends the two together):
  // the Escape stands, and the rest is read next.
  if (rc == KEY_CODE_YES) {
    ungetch(static_cast<int>(next));
  } else {
    unget_wch(static_cast<wchar_t>(next));
  }
  return false;
}

std::optional<Key> CursesTerminal::ReadKey(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  if (!active_) Resume();
  WaitUntilBigEnough();
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  for (;;) {
    int wait = -1;
    if (timeout_ms >= 0) {
      // Rounded up, so that the wait does not end just short of the deadline.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      wait = static_cast<int>(std::max<long long>(left.count(), 0));
    }
    // Blocks in the kernel until a key, the timeout, a resize or a stop signal.
    wint_t wch = 0;
    const int rc = NextInput(wait, wch);
    if (rc == ERR) {
      if (timeout_ms >= 0 && Clock::now() >= deadline) return std::nullopt;
      continue;
    }
    if (rc == KEY_CODE_YES && wch == KEY_RESIZE) {
      UpdateSignalCursor();
      if (TooSmall()) {
        WaitUntilBigEnough();
      } else {
        RepaintAll();
      }
      continue;
    }
    if (rc == OK && wch == key::kEscape && SkipUnknownSequence()) continue;
    if (auto k = TranslateKey(static_cast<int>(wch), rc == KEY_CODE_YES)) return k;
  }
}

void CursesTerminal::Beep() {
  if (beep() == ERR) flash();
}

void CursesTerminal::Suspend() {
  if (!active_) return;
  flushinp();
  g_restore.active = 0;
  endwin();
  if (g_restore.have_modes) ::tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_restore.modes);
  active_ = false;
}

void CursesTerminal::Resume() {
  if (active_) return;
  // A refresh after endwin takes the terminal back into the program's modes.
  wrefresh(stdscr);
  active_ = true;
  g_restore.active = 1;
  UpdateSignalCursor();
  if (TooSmall()) {
    ShowSizeNotice();
  } else {
    notice_shown_ = false;
    RepaintAll();
  }
}

// The last screen after the suite ends. Most terminals draw a full-screen
// program on their alternate screen and bring the shell's screen back when it
// ends, so the farewell would vanish with the program. Rather than keep
// curses off the alternate screen (it offers no clean way to), the final
// screen is printed as plain text once the shell's screen is back: it stays
// readable there, in the scrollback too, and the shell's prompt follows it.
// A terminal without an alternate screen keeps the screen itself; curses has
// blanked its bottom line on the way out, so on a 25-row terminal the prompt
// row is written again before the line feed that makes room for the prompt.
void CursesTerminal::Finish(const ScreenImage& last) {
  const bool exactly_25_rows = LINES == kRows;
  if (active_) {
    Present(last);
    flushinp();
    g_restore.active = 0;
    endwin();
    active_ = false;
  }
  std::string text;
  if (alternate_screen_) {
    text = ScreenText(last, utf8_);
  } else {
    if (exactly_25_rows) text = "\r" + RowText(last, kRows, utf8_);
    text += "\n";
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace zolp
