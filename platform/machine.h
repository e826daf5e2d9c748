// What a program of the suite runs on: the screen model and the terminal
// that shows it, the files, the printer and the clock. main() builds the real
// one; tests build one around the virtual terminal.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/files.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace zolp {

struct Machine {
  Screen screen;
  Terminal& terminal;
  FileSystem& files;
  Printer& printer;
  /// Seconds since some fixed moment; seeds random draws.
  std::function<double()> clock;
  /// Pause for a short moment (between two beeps); tests make it instant.
  std::function<void(int ms)> sleep;

  /// Shows the screen and waits for a key.
  Key GetKey() {
    terminal.Present(screen.image());
    for (;;) {
      if (auto k = terminal.ReadKey(-1)) return *k;
    }
  }
  /// Looks at the keyboard without waiting.
  std::optional<Key> PollKey() {
    terminal.Present(screen.image());
    return terminal.ReadKey(0);
  }
  void Beep() { terminal.Beep(); }
  void Present() { terminal.Present(screen.image()); }
};

/// Where a program goes when it ends: the name of the next program of the
/// suite ("HOMEBASE", "PICKSHOP", "POOLFIX", "TALLYMAN") and the shared setup
/// file name; an empty program means back to the shell, with exit_status
/// telling the shell whether the suite ended as the user asked (0) or because
/// of a failure it has reported on the screen.
struct HandOverRequest {
  std::string program;
  std::string setup_file_name;
  int exit_status = 0;
};

}  // namespace zolp
