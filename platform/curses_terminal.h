// The real console: the suite's 25 x 80 screen model drawn with ncursesw,
// and the keyboard read back as the suite's keys (characters and scan codes).
//
// The pieces that need no terminal (key translation, colour mapping, the
// plain-text form of a screen) are free functions so that they can be tested
// on their own.
#pragma once

#include <array>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/terminal.h"

struct screen;  // ncurses' SCREEN, kept out of this header

namespace zolp {

/// How many colours the console shows: none (a monochrome terminal, or
/// NO_COLOR set), the eight base colours, or sixteen.
enum class ColourDepth { kNone, kEight, kSixteen };

/// How one cell attribute is drawn: curses colour numbers for foreground and
/// background (-1 when no colours are used) and the bold and reverse
/// attributes.
struct CellStyle {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};

/// Maps a cell attribute (DOS colours: foreground 0-15, background 0-7) onto
/// the console. DOS numbers its colours blue-green-red, curses red-green-blue,
/// so the colours are mapped explicitly. Bright foregrounds use curses colours
/// 8-15 on sixteen colours and the base colour in bold on eight. Without
/// colours a background other than black is reverse video and a bright
/// foreground is bold.
CellStyle StyleForAttr(std::uint8_t attr, ColourDepth depth);

/// Turns what wget_wch delivered into a key of the suite: `wch` is a
/// character, or a curses key code when `is_key_code` is set. Returns nothing
/// for what the suite has no key for (the caller keeps waiting).
std::optional<Key> TranslateKey(int wch, bool is_key_code);

/// The screen as plain text, one line per row ended by "\n": trailing blanks
/// cut, trailing empty rows dropped, characters in UTF-8 or, when `utf8` is
/// off, in their ASCII stand-ins. What stays on the terminal after the suite
/// ends.
std::string ScreenText(const ScreenImage& image, bool utf8);

/// The console of a real terminal. Only one may exist in a process: it takes
/// over standard input and output and installs the signal handlers that give
/// the terminal back when the process is stopped or crashes.
class CursesTerminal : public Terminal {
 public:
  /// Takes the terminal. `program_name` ("homebase") names the program in
  /// what it leaves for the shell. Throws TerminalGone (status 2) when the
  /// terminal type (TERM) is unknown or cannot place the cursor (no `cup`,
  /// as with TERM=dumb).
  explicit CursesTerminal(std::string program_name);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const ScreenImage& image) override;
  /// Throws StopSignal once a stop signal has arrived; TerminalGone (status
  /// 1) when the terminal has been closed or the user pressed Escape at the
  /// notice that it is too small.
  std::optional<Key> ReadKey(int timeout_ms) override;
  void Beep() override;
  void Suspend() override;
  void Resume() override;

  /// Ends the run for good: shows `last`, gives the terminal back and leaves
  /// that screen readable in the shell's window.
  void Finish(const ScreenImage& last);

 private:
  bool TooSmall() const;
  void ShowSizeNotice();
  void WaitUntilBigEnough();
  [[noreturn]] void LeaveTooSmall();
  [[noreturn]] void TerminalLost();
  /// What the keyboard delivers next, as wget_wch returns it; ERR when
  /// nothing came within timeout_ms (< 0: no limit) or another signal (a
  /// resize) ended the wait. The wait is a poll of our own, so that a stop
  /// signal ends it and a closed terminal shows; curses only reads what is
  /// there.
  int NextInput(int timeout_ms, wint_t& wch);
  /// Called after an Escape was read: whether it began the sequence of a
  /// key the terminal description does not know (its other bytes came with
  /// it), which is then read to its end and dropped. Otherwise what came
  /// with the Escape is left to be read as it is.
  bool SkipUnknownSequence();
  /// Blanks the curses window and takes note that it holds blank cells.
  void EraseWindow();
  void RepaintAll();
  void Draw();
  int PairFor(int fg, int bg);
  void UpdateSignalCursor();

  std::string program_name_;
  ::screen* screen_ = nullptr;
  bool active_ = false;  // curses owns the terminal (not suspended or finished)
  bool utf8_ = false;
  bool alternate_screen_ = false;  // the terminal has one (smcup/rmcup)
  bool notice_shown_ = false;
  ColourDepth depth_ = ColourDepth::kNone;
  int cursor_shown_ = -1;  // last curs_set value, -1 unknown
  ScreenImage wanted_;     // the last image given to Present
  ScreenImage drawn_;      // what the curses window holds
  bool drawn_valid_ = false;
  std::array<std::array<short, 8>, 16> pairs_{};  // curses fg x bg -> pair, 0 none yet
  int next_pair_ = 1;
};

}  // namespace zolp
