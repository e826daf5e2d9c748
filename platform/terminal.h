// The edge between the suite and the user's console. The real one is built on
// ncursesw; tests use the virtual terminal.
#pragma once

#include <optional>

#include "platform/keys.h"
#include "platform/screen.h"

namespace zolp {

class Terminal {
 public:
  virtual ~Terminal() = default;
  /// Brings the console up to date with the screen model.
  virtual void Present(const ScreenImage& image) = 0;
  /// Waits for a key: timeout_ms < 0 blocks until one arrives, 0 only looks.
  virtual std::optional<Key> ReadKey(int timeout_ms) = 0;
  virtual void Beep() = 0;
  /// Gives the console back to the shell (before starting another program or
  /// at the end); Resume takes it again (after a start that failed).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace zolp
