// zolp-pty-bench: runs programs on a pseudo-terminal of 80 x 25 and times
// their screens from the bytes they write, with nothing between the program
// and the clock but the terminal driver.
//
//   zolp-pty-bench [--runs N] [--quiet MS] [--timeout MS] [--dir DIR]
//                  [--env NAME=VALUE]... [--show] SCRIPT
//
// The script (a file, or - for standard input) holds scenarios, each a list
// of steps, one a line; words are separated by blanks, and "double quotes"
// keep blanks in one word:
//
//   scenario NAME          begins a scenario
//   exec PROGRAM ARGS...   starts PROGRAM on a new terminal; the clock of the
//                          next screen starts just before the fork
//   keys KEY...            types keys (Down, Up, Left, Right, PgUp, PgDn,
//                          Home, End, F1..F10, Escape, Enter, Space, Tab, or
//                          =TEXT for the characters of TEXT); the clock of the
//                          next screen starts just before they are written
//   screen LABEL TEXT...   waits until the terminal shows every TEXT (on
//                          any row, or on row R for R:TEXT) and nothing more
//                          has come for the quiet time (without TEXT: only
//                          the latter); the screen was complete when its
//                          last byte came. LABEL - measures nothing.
//   idle LABEL SECONDS     (first run only) the CPU time and wake-ups of the
//                          program while it waits SECONDS at its screen
//   save FILE              (first pass only) writes to FILE the bytes the
//                          program has sent since the clock last started
//                          (bench/capture-floor keeps HOMEBASE's first screen
//                          so for the floor program)
//   end                    ends the program (SIGTERM, then SIGKILL)
//
// What the terminal shows is worked out from the bytes by a small emulator of
// the xterm family, so that a screen counts as complete only when it looks
// complete, however curses chose to draw it. --show prints each screen of the
// unmeasured first pass on standard error.
//
// Every scenario first runs once unmeasured, then the scenarios take turns
// N times. The result, one line per label, tab-separated:
//
//   screen LABEL RUNS MEDIAN-US MIN-US MAX-US CPU-MEDIAN-US BYTES FAULTS
//   idle   LABEL SECONDS CPU-US WAKE-UPS BYTES
//
// The wall time runs from the start of the clock to the read that brought
// the screen's last byte; the CPU time is the program's own from the
// scheduler (/proc/PID/schedstat) over the same span; BYTES is what it wrote
// to the terminal meanwhile and FAULTS its minor page faults (the medians
// when runs differ).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  int runs = 20;
  int quiet_ms = 150;
  int timeout_ms = 10000;
  bool show = false;
  std::string dir = ".";
  std::vector<std::string> env;
};

struct Step {
  std::string verb;
  std::vector<std::string> words;  // after the verb
  int line = 0;
};

struct Scenario {
  std::string name;
  std::vector<Step> steps;
};

/// The figures of one label over all runs.
struct Figures {
  std::vector<long long> wall_us, cpu_us, bytes, faults;
  bool idle = false;
  double idle_seconds = 0;
  long long wakeups = 0;
};

std::vector<std::string> SplitWords(const std::string& line, int number) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) throw Failure("line " + std::to_string(number) + ": no closing quote");
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

std::vector<Scenario> ReadScript(std::istream& in) {
  std::vector<Scenario> scenarios;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> words = SplitWords(line, number);
    if (words.empty()) continue;
    Step step{words[0], {words.begin() + 1, words.end()}, number};
    if (step.verb == "scenario") {
      if (step.words.size() != 1)
        throw Failure("line " + std::to_string(number) + ": scenario NAME");
      scenarios.push_back({step.words[0], {}});
      continue;
    }
    if (scenarios.empty()) throw Failure("line " + std::to_string(number) + ": no scenario yet");
    const bool known = step.verb == "exec" || step.verb == "keys" || step.verb == "screen" ||
                       step.verb == "idle" || step.verb == "save" || step.verb == "end";
    if (!known) throw Failure("line " + std::to_string(number) + ": unknown step " + step.verb);
    if ((step.verb == "exec" || step.verb == "keys" || step.verb == "screen") &&
        step.words.empty()) {
      throw Failure("line " + std::to_string(number) + ": " + step.verb + " needs a word");
    }
    if (step.verb == "idle" && step.words.size() != 2) {
      throw Failure("line " + std::to_string(number) + ": idle LABEL SECONDS");
    }
    if (step.verb == "save" && step.words.size() != 1) {
      throw Failure("line " + std::to_string(number) + ": save FILE");
    }
    scenarios.back().steps.push_back(step);
  }
  return scenarios;
}

/// The bytes a key sends on this terminal type (in keypad mode, as the
/// programs put it).
std::string KeyBytes(const std::string& name) {
  if (name.size() > 1 && name[0] == '=') return name.substr(1);
  if (name == "Escape") return "\x1b";
  if (name == "Enter") return "\r";
  if (name == "Space") return " ";
  if (name == "Tab") return "\t";
  static const std::map<std::string, const char*> kCaps = {
      {"Down", "kcud1"}, {"Up", "kcuu1"},   {"Left", "kcub1"}, {"Right", "kcuf1"}, {"PgUp", "kpp"},
      {"PgDn", "knp"},   {"Home", "khome"}, {"End", "kend"},   {"F1", "kf1"},      {"F2", "kf2"},
      {"F3", "kf3"},     {"F4", "kf4"},     {"F5", "kf5"},     {"F6", "kf6"},      {"F7", "kf7"},
      {"F8", "kf8"},     {"F9", "kf9"},     {"F10", "kf10"}};
  auto it = kCaps.find(name);
  if (it == kCaps.end()) throw Failure("unknown key " + name);
  const char* s = tigetstr(const_cast<char*>(it->second));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) {
    throw Failure("the terminal type has no " + name + " key");
  }
  return s;
}

/// What the terminal shows: a small emulator of the xterm family, enough
/// for what ncurses sends (cursor moves, erasing, inserting and deleting,
/// repeats, scroll regions, the alternate screen, the line-drawing set).
/// Attributes and colours are not kept: the texts are what is looked for.
class TerminalScreen {
 public:
  static constexpr int kRows = 25, kCols = 80;

  TerminalScreen() { Reset(); }

  void Add(const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) Byte(static_cast<unsigned char>(p[i]));
  }

  /// Row r (1-25) as UTF-8 text of 80 cells.
  std::string Row(int r) const {
    std::string out;
    for (char32_t c : cells_[static_cast<std::size_t>(r - 1)]) Utf8(out, c);
    return out;
  }
  std::string Text() const {
    std::string out;
    for (int r = 1; r <= kRows; ++r) out += Row(r) + "\n";
    return out;
  }
  /// TEXT anywhere on the screen, or R:TEXT on row R.
  bool Holds(const std::string& wanted) const {
    const std::size_t colon = wanted.find(':');
    if (colon != std::string::npos && colon > 0 && colon <= 2 &&
        std::all_of(wanted.begin(), wanted.begin() + static_cast<long>(colon),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      const int row = std::atoi(wanted.c_str());
      if (row >= 1 && row <= kRows) {
        return Row(row).find(wanted.substr(colon + 1)) != std::string::npos;
      }
    }
    for (int r = 1; r <= kRows; ++r) {
      if (Row(r).find(wanted) != std::string::npos) return true;
    }
    return false;
  }

 private:
  using Line = std::array<char32_t, kCols>;

  static void Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  void Reset() {
    for (Line& line : cells_) line.fill(U' ');
    row_ = col_ = 0;
    top_ = 0;
    bottom_ = kRows - 1;
    wrap_pending_ = false;
    line_drawing_ = false;
  }

  void Byte(unsigned char b) {
    switch (state_) {
      case State::kText: Plain(b); return;
      case State::kEscape: Escape(b); return;
      case State::kCsi:
        if (b >= 0x30 && b <= 0x3f) {
          params_ += static_cast<char>(b);
        } else if (b >= 0x20 && b <= 0x2f) {
          intermediate_ = true;
        } else if (b >= 0x40 && b <= 0x7e) {
          state_ = State::kText;
          if (!intermediate_) Csi(static_cast<char>(b));
        }
        return;
      case State::kString:
        if (b == 0x07) state_ = State::kText;
        if (b == 0x1b) state_ = State::kStringEscape;
        return;
      case State::kStringEscape: state_ = b == '\\' ? State::kText : State::kString; return;
      case State::kCharset:
        if (charset_g0_) line_drawing_ = b == '0';
        state_ = State::kText;
        return;
    }
  }

  void Plain(unsigned char b) {
    if (utf8_left_ > 0) {
      if ((b & 0xC0) == 0x80) {
        utf8_ = (utf8_ << 6) | (b & 0x3F);
        if (--utf8_left_ == 0) Print(utf8_);
        return;
      }
      utf8_left_ = 0;  // a broken sequence: start again with this byte
    }
    if (b == 0x1b) {
      state_ = State::kEscape;
    } else if (b == '\r') {
      col_ = 0;
      wrap_pending_ = false;
    } else if (b == '\n' || b == 0x0b || b == 0x0c) {
      LineFeed();
    } else if (b == '\b') {
      if (col_ > 0) --col_;
      wrap_pending_ = false;
    } else if (b == '\t') {
      col_ = std::min(kCols - 1, (col_ / 8 + 1) * 8);
      wrap_pending_ = false;
    } else if (b < 0x20 || b == 0x7f) {
      // BEL, SO, SI and the rest draw nothing.
    } else if (b < 0x80) {
      Print(b);
    } else if ((b & 0xE0) == 0xC0) {
      utf8_ = b & 0x1F;
      utf8_left_ = 1;
    } else if ((b & 0xF0) == 0xE0) {
      utf8_ = b & 0x0F;
      utf8_left_ = 2;
    } else if ((b & 0xF8) == 0xF0) {
      utf8_ = b & 0x07;
      utf8_left_ = 3;
    }
  }

  void Escape(unsigned char b) {
    state_ = State::kText;
    switch (b) {
      case '[':
        state_ = State::kCsi;
        params_.clear();
        intermediate_ = false;
        return;
      case ']':
      case 'P':
      case '_':
      case '^': state_ = State::kString; return;
      case '(':
      case ')':
      case '*':
      case '+':
        charset_g0_ = b == '(';
        state_ = State::kCharset;
        return;
      case '#':
      case '%':
        charset_g0_ = false;
        state_ = State::kCharset;
        return;
      case '7': SaveCursor(); return;
      case '8': RestoreCursor(); return;
      case 'D': LineFeed(); return;
      case 'E':
        col_ = 0;
        LineFeed();
        return;
      case 'M':
        wrap_pending_ = false;
        if (row_ == top_) {
          ScrollDown(top_, 1);
        } else if (row_ > 0) {
          --row_;
        }
        return;
      case 'c': Reset(); return;
      default: return;  // ESC = and ESC > (keypad modes) and the rest
    }
  }

  std::vector<int> Params() const {
    std::vector<int> out;
    std::string p = params_;
    if (!p.empty() && (p[0] == '?' || p[0] == '>' || p[0] == '=')) p.erase(0, 1);
    std::size_t i = 0;
    while (i <= p.size()) {
      const std::size_t semi = std::min(p.find(';', i), p.size());
      out.push_back(semi > i ? std::atoi(p.substr(i, semi - i).c_str()) : 0);
      i = semi + 1;
    }
    return out;
  }

  void Csi(char final) {
    const std::vector<int> p = Params();
    const int n = std::max(p[0], 1);
    const bool private_mode = !params_.empty() && params_[0] == '?';
    auto at = [&](std::size_t i, int fallback) {
      return i < p.size() && p[i] > 0 ? p[i] : fallback;
    };
    if (final != 'b') wrap_pending_ = false;
    switch (final) {
      case 'H':
      case 'f':
        row_ = std::clamp(at(0, 1) - 1, 0, kRows - 1);
        col_ = std::clamp(at(1, 1) - 1, 0, kCols - 1);
        return;
      case 'A': row_ = std::max(row_ - n, 0); return;
      case 'B':
      case 'e': row_ = std::min(row_ + n, kRows - 1); return;
      case 'C':
      case 'a': col_ = std::min(col_ + n, kCols - 1); return;
      case 'D': col_ = std::max(col_ - n, 0); return;
      case 'E':
        row_ = std::min(row_ + n, kRows - 1);
        col_ = 0;
        return;
      case 'F':
        row_ = std::max(row_ - n, 0);
        col_ = 0;
        return;
      case 'G':
      case '`': col_ = std::clamp(n - 1, 0, kCols - 1); return;
      case 'd': row_ = std::clamp(n - 1, 0, kRows - 1); return;
      case 'J': EraseDisplay(p[0]); return;
      case 'K': EraseLine(row_, p[0]); return;
      case 'X':
        for (int c = col_; c < std::min(col_ + n, kCols); ++c) Cell(row_, c) = U' ';
        return;
      case 'P': {
        Line& line = cells_[static_cast<std::size_t>(row_)];
        const int k = std::min(n, kCols - col_);
        std::copy(line.begin() + col_ + k, line.end(), line.begin() + col_);
        std::fill(line.end() - k, line.end(), U' ');
        return;
      }
      case '@': {
        Line& line = cells_[static_cast<std::size_t>(row_)];
        const int k = std::min(n, kCols - col_);
        std::copy_backward(line.begin() + col_, line.end() - k, line.end());
        std::fill(line.begin() + col_, line.begin() + col_ + k, U' ');
        return;
      }
      case 'L':
        if (row_ >= top_ && row_ <= bottom_) ScrollDown(row_, n);
        return;
      case 'M':
        if (row_ >= top_ && row_ <= bottom_) ScrollUp(row_, n);
        return;
      case 'S': ScrollUp(top_, n); return;
      case 'T': ScrollDown(top_, n); return;
      case 'b':
        for (int i = 0; i < n && last_printed_ != 0; ++i) Print(last_printed_);
        return;
      case 'r':
        top_ = std::clamp(at(0, 1) - 1, 0, kRows - 1);
        bottom_ = std::clamp(at(1, kRows) - 1, top_, kRows - 1);
        row_ = col_ = 0;
        return;
      case 's': SaveCursor(); return;
      case 'u': RestoreCursor(); return;
      case 'h':
      case 'l':
        if (private_mode) {
          for (int mode : p) {
            if (mode == 1049 || mode == 1047 || mode == 47) AlternateScreen(final == 'h', mode);
          }
        }
        return;
      default: return;  // attributes (m), reports, window operations
    }
  }

  char32_t& Cell(int r, int c) {
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  }

  void Print(char32_t c) {
    if (line_drawing_ && c >= 0x60 && c <= 0x7e) c = LineDrawing(c);
    if (wrap_pending_) {
      col_ = 0;
      LineFeed();
    }
    Cell(row_, col_) = c;
    last_printed_ = c;
    if (col_ == kCols - 1) {
      wrap_pending_ = true;
    } else {
      ++col_;
    }
  }

  static char32_t LineDrawing(char32_t c) {
    switch (c) {
      case 'j': return U'\u2518';
      case 'k': return U'\u2510';
      case 'l': return U'\u250C';
      case 'm': return U'\u2514';
      case 'n': return U'\u253C';
      case 'q': return U'\u2500';
      case 't': return U'\u251C';
      case 'u': return U'\u2524';
      case 'v': return U'\u2534';
      case 'w': return U'\u252C';
      case 'x': return U'\u2502';
      case 'a': return U'\u2592';
      case '`': return U'\u25C6';
      default: return c;
    }
  }

  void LineFeed() {
    wrap_pending_ = false;
    if (row_ == bottom_) {
      ScrollUp(top_, 1);
    } else if (row_ < kRows - 1) {
      ++row_;
    }
  }

  // Lines from `from` to the bottom of the region move up by n.
  void ScrollUp(int from, int n) {
    for (int r = from; r <= bottom_; ++r) {
      if (r + n <= bottom_) {
        cells_[static_cast<std::size_t>(r)] = cells_[static_cast<std::size_t>(r + n)];
      } else {
        cells_[static_cast<std::size_t>(r)].fill(U' ');
      }
    }
  }
  void ScrollDown(int from, int n) {
    for (int r = bottom_; r >= from; --r) {
      if (r - n >= from) {
        cells_[static_cast<std::size_t>(r)] = cells_[static_cast<std::size_t>(r - n)];
      } else {
        cells_[static_cast<std::size_t>(r)].fill(U' ');
      }
    }
  }

  void EraseLine(int r, int how) {
    const int from = how == 0 ? col_ : 0;
    const int to = how == 1 ? col_ : kCols - 1;
    for (int c = from; c <= to; ++c) Cell(r, c) = U' ';
  }
  void EraseDisplay(int how) {
    if (how == 0) {
      EraseLine(row_, 0);
      for (int r = row_ + 1; r < kRows; ++r) cells_[static_cast<std::size_t>(r)].fill(U' ');
    } else if (how == 1) {
      EraseLine(row_, 1);
      for (int r = 0; r < row_; ++r) cells_[static_cast<std::size_t>(r)].fill(U' ');
    } else {
      for (Line& line : cells_) line.fill(U' ');
    }
  }

  void SaveCursor() {
    saved_row_ = row_;
    saved_col_ = col_;
  }
  void RestoreCursor() {
    row_ = saved_row_;
    col_ = saved_col_;
    wrap_pending_ = false;
  }

  void AlternateScreen(bool on, int mode) {
    if (on == alternate_) return;
    if (on && mode == 1049) SaveCursor();
    std::swap(cells_, other_);
    alternate_ = on;
    if (on) {
      for (Line& line : cells_) line.fill(U' ');
    }
    if (!on && mode == 1049) RestoreCursor();
  }

  enum class State { kText, kEscape, kCsi, kString, kStringEscape, kCharset };
  State state_ = State::kText;
  std::string params_;
  bool intermediate_ = false;
  bool charset_g0_ = false;
  bool line_drawing_ = false;
  char32_t utf8_ = 0;
  int utf8_left_ = 0;
  std::array<Line, kRows> cells_{}, other_{};
  bool alternate_ = false;
  int row_ = 0, col_ = 0, saved_row_ = 0, saved_col_ = 0;
  int top_ = 0, bottom_ = kRows - 1;
  bool wrap_pending_ = false;
  char32_t last_printed_ = 0;
};

long long Microseconds(Clock::duration d) {
  return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

/// CPU time the process has used, in microseconds (the scheduler's count).
long long CpuUs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = 0;
  in >> ns;
  return ns / 1000;
}

/// Minor page faults of the process so far (the 10th field of /proc/PID/stat).
long long PageFaults(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t paren = stat.rfind(')');
  if (paren == std::string::npos) return 0;
  std::istringstream fields(stat.substr(paren + 2));
  std::string field;
  for (int i = 3; i <= 10 && fields >> field; ++i) {
  }
  return std::atoll(field.c_str());
}

long long Wakeups(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  long long n = 0;
  while (std::getline(in, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) n = std::atoll(line.c_str() + 24);
  }
  return n;
}

/// One program on its own pseudo-terminal.
class Session {
 public:
  Session(const Options& options, const std::vector<std::string>& command) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
      throw Failure(std::string("no pseudo-terminal: ") + std::strerror(errno));
    }
    // This end keeps the terminal open too, so that the program's side is
    // never found closed, before the program has opened it or after it ends.
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) throw Failure(std::string("pseudo-terminal: ") + std::strerror(errno));
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ::ioctl(master_, TIOCSWINSZ, &size);

    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : options.env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    start_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0) throw Failure(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
      ::setsid();
      ::ioctl(slave_, TIOCSCTTY, 0);
      for (int fd = 0; fd < 3; ++fd) ::dup2(slave_, fd);
      if (::chdir(options.dir.c_str()) != 0) ::_exit(126);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    End();
    ::close(master_);
    ::close(slave_);
  }

  pid_t pid() const { return pid_; }
  Clock::time_point start() const { return start_; }

  /// Reads what comes within `wait` onto the screen and adds its count to
  /// `bytes`; returns false when nothing came. The moment of the last read
  /// is kept.
  bool ReadFor(Clock::duration wait, long long& bytes) {
    pollfd fd{master_, POLLIN, 0};
    const int ms = static_cast<int>(std::max<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(wait).count(), 0));
    const int rc = ::poll(&fd, 1, ms);
    if (rc < 0 && errno == EINTR) return true;
    if (rc <= 0) return false;
    char buf[65536];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    last_byte_ = Clock::now();
    screen_.Add(buf, static_cast<std::size_t>(n));
    received_.append(buf, static_cast<std::size_t>(n));
    bytes += n;
    return true;
  }
  Clock::time_point last_byte() const { return last_byte_; }
  /// The bytes read since the last ForgetReceived (or the start).
  const std::string& received() const { return received_; }
  void ForgetReceived() { received_.clear(); }
  const TerminalScreen& screen() const { return screen_; }

  void Type(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw Failure(std::string("writing keys: ") + std::strerror(errno));
      done += static_cast<std::size_t>(n);
    }
  }

  void End() {
    if (pid_ <= 0) return;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
      ::kill(pid_, SIGTERM);
      const auto deadline = Clock::now() + std::chrono::seconds(2);
      long long bytes = 0;
      while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, &status, 0);
          break;
        }
        if (!ReadFor(std::chrono::milliseconds(10), bytes)) {
          timespec pause{0, 2'000'000};
          ::nanosleep(&pause, nullptr);
        }
      }
    }
    pid_ = 0;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = 0;
  Clock::time_point start_, last_byte_;
  TerminalScreen screen_;
  std::string received_;
};

class Runner {
 public:
  explicit Runner(const Options& options) : options_(options) {}

  void Run(const Scenario& scenario, bool measured, bool first) {
    std::unique_ptr<Session> session;
    Clock::time_point mark;
    long long cpu_at_mark = 0, faults_at_mark = 0;
    for (const Step& step : scenario.steps) {
      const std::string where = scenario.name + ", line " + std::to_string(step.line);
      if (step.verb == "exec") {
        session.reset();
        session = std::make_unique<Session>(options_, step.words);
        mark = session->start();
        cpu_at_mark = faults_at_mark = 0;
        continue;
      }
      if (!session) throw Failure(where + ": no program started");
      if (step.verb == "keys") {
        std::string bytes;
        for (const std::string& key : step.words) bytes += KeyBytes(key);
        cpu_at_mark = CpuUs(session->pid());
        faults_at_mark = PageFaults(session->pid());
        mark = Clock::now();
        session->ForgetReceived();
        session->Type(bytes);
      } else if (step.verb == "screen") {
        long long bytes = 0;
        WaitForScreen(*session, mark, {step.words.begin() + 1, step.words.end()}, where, bytes);
        if (options_.show && !measured) {
          std::fprintf(stderr, "--- %s: %s\n%s", where.c_str(), step.words[0].c_str(),
                       session->screen().Text().c_str());
        }
        if (measured && step.words[0] != "-") {
          Figures& f = Label(step.words[0]);
          const Clock::time_point done = std::max(session->last_byte(), mark);
          f.wall_us.push_back(Microseconds(done - mark));
          f.cpu_us.push_back(CpuUs(session->pid()) - cpu_at_mark);
          f.bytes.push_back(bytes);
          f.faults.push_back(PageFaults(session->pid()) - faults_at_mark);
        }
      } else if (step.verb == "idle") {
        if (!(measured && first)) continue;
        const double seconds = std::atof(step.words[1].c_str());
        const long long cpu = CpuUs(session->pid());
        const long long wakeups = Wakeups(session->pid());
        const auto until =
            Clock::now() + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
        long long bytes = 0;
        while (Clock::now() < until) session->ReadFor(until - Clock::now(), bytes);
        Figures& f = Label(step.words[0]);
        f.idle = true;
        f.idle_seconds = seconds;
        f.cpu_us.push_back(CpuUs(session->pid()) - cpu);
        f.wakeups = Wakeups(session->pid()) - wakeups;
        f.bytes.push_back(bytes);
      } else if (step.verb == "save") {
        if (measured) continue;
        std::ofstream out(step.words[0], std::ios::binary);
        out << session->received();
        if (!out.flush()) throw Failure(where + ": cannot write " + step.words[0]);
      } else if (step.verb == "end") {
        session->End();
      }
    }
  }

  void Print() const {
    for (const std::string& label : order_) {
      const Figures& f = figures_.at(label);
      if (f.idle) {
        std::printf("idle\t%s\t%g\t%lld\t%lld\t%lld\n", label.c_str(), f.idle_seconds,
                    f.cpu_us.front(), f.wakeups, f.bytes.front());
        continue;
      }
      std::vector<long long> wall = f.wall_us;
      std::sort(wall.begin(), wall.end());
      std::printf("screen\t%s\t%zu\t%lld\t%lld\t%lld\t%lld\t%lld\t%lld\n", label.c_str(),
                  wall.size(), Median(wall), wall.front(), wall.back(), Median(f.cpu_us),
                  Median(f.bytes), Median(f.faults));
    }
  }

 private:
  static long long Median(std::vector<long long> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  Figures& Label(const std::string& label) {
    if (!figures_.count(label)) order_.push_back(label);
    return figures_[label];
  }

  void WaitForScreen(Session& session, Clock::time_point mark,
                     const std::vector<std::string>& texts, const std::string& where,
                     long long& bytes) {
    const TerminalScreen& screen = session.screen();
    const auto deadline = mark + std::chrono::milliseconds(options_.timeout_ms);
    const auto quiet = std::chrono::milliseconds(options_.quiet_ms);
    auto all_seen = [&] {
      return std::all_of(texts.begin(), texts.end(),
                         [&](const auto& t) { return screen.Holds(t); });
    };
    for (;;) {
      const auto now = Clock::now();
      if (now > deadline) {
        std::string missing;
        for (const std::string& t : texts) {
          if (!screen.Holds(t)) missing += " \"" + t + "\"";
        }
        throw Failure(where + ": timed out waiting for" + missing + "; the screen:\n" +
                      screen.Text());
      }
      if (all_seen()) {
        // Complete once nothing more has come for the quiet time.
        const auto since = std::max(session.last_byte(), mark);
        if (now - since >= quiet) return;
        session.ReadFor(quiet - (now - since), bytes);
      } else {
        session.ReadFor(deadline - now, bytes);
      }
    }
  }

  const Options& options_;
  std::map<std::string, Figures> figures_;
  std::vector<std::string> order_;
};

int Number(const char* text, const char* what) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || n < 0) throw Failure(std::string("bad ") + what + ": " + text);
  return static_cast<int>(n);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    std::string script;
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      const bool has_value = i + 1 < argc;
      if (arg == "--runs" && has_value) {
        options.runs = Number(argv[++i], "--runs");
      } else if (arg == "--quiet" && has_value) {
        options.quiet_ms = Number(argv[++i], "--quiet");
      } else if (arg == "--timeout" && has_value) {
        options.timeout_ms = Number(argv[++i], "--timeout");
      } else if (arg == "--show") {
        options.show = true;
      } else if (arg == "--dir" && has_value) {
        options.dir = argv[++i];
      } else if (arg == "--env" && has_value) {
        options.env.emplace_back(argv[++i]);
      } else if (script.empty() && (arg == "-" || arg[0] != '-')) {
        script = arg;
      } else {
        throw Failure(
            "usage: zolp-pty-bench [--runs N] [--quiet MS] [--timeout MS] [--dir DIR] "
            "[--env NAME=VALUE]... [--show] SCRIPT");
      }
    }
    if (script.empty()) throw Failure("no script given (a file, or - for standard input)");

    // The keys are looked up in the terminal type the programs get.
    std::string term = "xterm";
    for (const std::string& entry : options.env) {
      if (entry.rfind("TERM=", 0) == 0) term = entry.substr(5);
    }
    int err = 0;
    if (setupterm(const_cast<char*>(term.c_str()), -1, &err) != 0) {
      throw Failure("unknown terminal type " + term);
    }

    std::vector<Scenario> scenarios;
    if (script == "-") {
      scenarios = ReadScript(std::cin);
    } else {
      std::ifstream in(script);
      if (!in) throw Failure("cannot read " + script);
      scenarios = ReadScript(in);
    }
    ::signal(SIGPIPE, SIG_IGN);

    Runner runner(options);
    for (const Scenario& s : scenarios) runner.Run(s, /*measured=*/false, /*first=*/false);
    for (int run = 0; run < options.runs; ++run) {
      for (const Scenario& s : scenarios) runner.Run(s, /*measured=*/true, run == 0);
    }
    runner.Print();
    del_curterm(cur_term);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zolp-pty-bench: %s\n", e.what());
    return 1;
  }
}
