// The end-to-end harness: runs a real program of the suite inside a private
// tmux server at 80 x 25, types keys at it and reads the screen back.
//
// Every wait polls the screen until what it waits for is there or a timeout
// runs out; there are no fixed sleeps. A wait that times out throws
// HarnessError with the last screen, which fails the running test; the
// destructors then kill the tmux server and clean up. A test process that
// dies without its destructors (ctest kills a test past its TIMEOUT with
// SIGKILL) takes its tmux servers with it: each server has a watchdog that
// kills it once the test process is gone.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zolp::e2e {

struct HarnessError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// How long a wait may take before the test fails.
inline constexpr std::chrono::milliseconds kWaitTimeout{10'000};
/// How long a run of many screens may take (a draft played to its end):
/// half the TIMEOUT ctest gives each test, so that the test fails with its
/// own message and its destructors run.
inline constexpr std::chrono::milliseconds kPlayTimeout{ZOLP_E2E_TEST_TIMEOUT * 1000 / 2};

/// The text screen as tmux shows it: rows 1-25, trailing blanks cut.
struct Capture {
  std::vector<std::string> rows;

  /// Row n (1-based); empty past the end.
  const std::string& Row(int n) const;
  bool Contains(std::string_view text) const;
  /// Row number (1-based) of the first row containing text; 0 when absent.
  int Find(std::string_view text) const;
  /// Column (1-based, in characters) where text starts in row n; 0 when absent.
  int Column(int n, std::string_view text) const;
  /// The screen framed with row numbers, for failure messages.
  std::string Show() const;
};

/// A text as the suite centres it on a row: blanks up to its start column
/// ((80 - length) / 2 rounded, halves to even), then the text.
std::string Centred(std::string_view text);
/// A row's text as tmux gives it back: trailing blanks cut.
std::string TrimRight(std::string_view text);

/// A fresh temporary directory for one test: `dir()` is the program's working
/// directory, filled with copies of the delivered data files; sanitizer
/// reports go beside it. Removed at the end unless the test failed.
class WorkDir {
 public:
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  /// Where a sanitizer writes its reports (path prefix for log_path).
  std::filesystem::path SanitizerLog() const { return root_ / "sanitizer"; }
  /// The file in dir() whose name matches without regard to case, if any.
  std::filesystem::path Find(std::string_view name) const;
  std::string Read(std::string_view name) const;
  void Remove(std::string_view name) const;
  /// A copy of the program in a folder of its own, without the other
  /// programs of the suite beside it; returns its path.
  std::filesystem::path InstallAlone(const std::filesystem::path& program) const;
  /// The environment the programs run with: clean and fixed, so that the
  /// user's own settings (NO_COLOR, ESCDELAY, ZOLP_*) cannot change a test.
  std::vector<std::string> ProgramEnvironment() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path dir_;
};

struct CommandResult {
  int exit_status = -1;  ///< exit code, or 128 + signal
  std::string out;
  std::string err;
};

/// Runs a program to its end without a shell, standard input from /dev/null.
/// Throws HarnessError when it cannot start or runs longer than the timeout.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                         const std::vector<std::string>& env);

/// One program running in its own tmux server. The pane stays after the
/// program ends, so the last screen can still be read. The shell around the
/// program holds back the hang-up of a closed terminal until the program
/// has ended, so that its exit status is recorded also then.
class TmuxSession {
 public:
  struct Options {
    std::vector<std::string> command;    ///< program and arguments
    const WorkDir* work = nullptr;       ///< working directory and environment
    std::vector<std::string> extra_env;  ///< more VAR=value settings
    int width = 80;
    int height = 25;
    /// Shell commands the pane runs before the program starts and after it
    /// has ended and its exit status is recorded, in the program's working
    /// directory and on its terminal: to look at the terminal as the shell
    /// has it. Empty for none.
    std::string before;
    std::string after;
  };

  explicit TmuxSession(const Options& options);
  ~TmuxSession();  // kills this session's tmux server, and only that one
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  Capture Screen();
  /// The screen with its colours and video attributes, the cursor position
  /// and visibility: two equal snapshots are the same screen to the user.
  std::string Snapshot();
  /// A snapshot taken once the screen has stopped changing.
  std::string StableSnapshot();

  /// Types text literally, character by character.
  void Type(std::string_view text);
  /// Presses one named key: F1 ... F10, Escape, Enter, Space, Tab, Up, Down,
  /// Left, Right, BSpace, IC, DC.
  void Press(std::string_view key);
  /// Presses Escape and waits until the screen has changed (or the program
  /// ended), so that the next key is not taken as part of an escape sequence.
  void PressEscape();

  /// Waits until `done` holds for the screen; `what` names it in the failure.
  Capture WaitUntil(std::string_view what, const std::function<bool(const Capture&)>& done);
  Capture WaitForText(std::string_view text);
  /// Waits until row n reads exactly `text` (trailing blanks cut).
  Capture WaitForRow(int n, std::string_view text);
  /// Waits until each of the rows reads exactly its text (trailing blanks cut).
  Capture WaitForRows(const std::vector<std::pair<int, std::string>>& rows);
  /// Waits until the snapshot (see Snapshot) equals `before`.
  void WaitForSnapshot(const std::string& before);
  /// Waits until the program has ended; returns its exit status (128 + the
  /// signal number when a signal ended it).
  int WaitForExit();
  bool Ended();
  /// The process id of the program (the child of the shell that runs it in
  /// the pane), for a test that kills it; 0 once it has ended. Does not wait.
  int RunningProgramPid();

  void Resize(int width, int height);

  /// The program's process id (the same across hand-overs, which replace
  /// the process); waits until it has started.
  pid_t ProgramPid();
  /// Sends a signal to the program, and to nothing else.
  void Signal(int sig);
  /// Closes the terminal under the program, as closing its window does. The
  /// tmux server ends with it: only the exit status can be read afterwards.
  void CloseTerminal();
  /// A tmux format about the pane, e.g. "#{cursor_flag}".
  std::string Display(std::string_view format);
  /// The screen with the rows that scrolled off its top above it.
  Capture ScreenAndHistory();
  /// The screen with the escape sequences of its colours and attributes.
  std::string AttributedScreen();

 private:
  std::string Tmux(const std::vector<std::string>& args);
  [[noreturn]] void Fail(std::string_view headline, const std::string& last);

  /// The exit status as the shell around the program recorded it; empty
  /// while the program runs.
  std::string ExitStatus();

  std::string socket_;
  std::string socket_path_;
  int watchdog_ = -1;  ///< closing it makes the watchdog kill the server
  std::filesystem::path status_file_;
  std::filesystem::path pid_file_;
};

}  // namespace zolp::e2e
