// What the main() of each program of the suite does: reads the command line,
// builds the real machine (terminal, files, printer, clock), runs the
// program and carries out its hand-over by starting the next program in
// place of this one.
#pragma once

#include <functional>
#include <string>

#include "platform/machine.h"

namespace zolp {

struct ProgramSpec {
  const char* name;     ///< executable name, e.g. "homebase"
  const char* title;    ///< the program's name on its screens, e.g. "HOMEBASE"
  const char* summary;  ///< one line for --help
  /// Runs the program with the shared setup file name (empty when started
  /// from the shell) and says where to go next.
  std::function<HandOverRequest(Machine&, const std::string& setup_file_name)> run;
  /// Called when the program named in `failed` could not be started: shows
  /// the notice and says where to go instead (normally HOMEBASE).
  std::function<HandOverRequest(Machine&, const HandOverRequest& failed)> start_failed;
};

/// The whole of main(). Command line: `NAME [SETUP-FILE-NAME]`, or --help,
/// or --version. Returns the exit status: 0 after a normal end, 1 after a
/// failure (also when the terminal was closed, the user left a terminal that
/// is too small, or the current folder has been removed: one line on
/// standard error then says so, and the terminal is not taken), 2 for a
/// wrong command line or when standard input or output is not a terminal of
/// a type that can be used, 128 + the signal after a stop signal (SIGINT,
/// SIGTERM, SIGHUP, SIGUSR1 and every other signal that would end the
/// process without a core dump, stop_signal.h). A stop signal ends the run
/// as a normal end does: an open printer job is cancelled, the last screen is
/// left in the shell's window, and the files registered with
/// RegisterRemoveOnStop are removed (as after any end that is not a normal
/// one). SIGXFSZ is ignored, so that a file that grows past the limit of file
/// sizes is a full disk. A hand-over replaces the process and does not
/// return.
int ProgramMain(int argc, char** argv, const ProgramSpec& spec);

}  // namespace zolp
