// The edge between the suite and the user's console. The real one is built on
// ncursesw; tests use the virtual terminal.
#pragma once

#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/screen.h"

namespace zolp {

/// Thrown by a terminal that cannot go on, or cannot be used at all: the
/// window was closed, the user left at the notice that it is too small, or
/// its type cannot place the cursor. ProgramMain ends the run with `message`
/// on standard error, headed by the program's name, and `exit_status`. Not a
/// std::exception, so that no handler meant for failures can swallow it.
struct TerminalGone {
  int exit_status;
  std::string message;
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  /// Brings the console up to date with the screen model.
  virtual void Present(const ScreenImage& image) = 0;
  /// Waits for a key: timeout_ms < 0 blocks until one arrives, 0 only looks.
  /// Throws StopSignal (platform/stop_signal.h) once a stop signal has
  /// arrived, and TerminalGone when the terminal cannot go on.
  virtual std::optional<Key> ReadKey(int timeout_ms) = 0;
  virtual void Beep() = 0;
  /// Gives the console back to the shell (before starting another program or
  /// at the end); Resume takes it again (after a start that failed).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace zolp
