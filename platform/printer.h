// The printer "LPT1:". The real printer is a command fed on its standard
// input, run without a shell: `lp` unless ZOLP_PRINTER names another
// command line (split at blanks), or "file:PATH", which appends to a file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zolp {

class Printer {
 public:
  virtual ~Printer() = default;
  /// Sends bytes (lines ended by CR LF, form feeds). Returns 0, or the error
  /// number of a printer fault (25) or timeout (24). A job starts with the
  /// first bytes after EndJob.
  virtual int Send(std::string_view bytes) = 0;
  /// Ends the current job: the command's input is closed and its exit
  /// awaited. Returns 0, or 25 when the command failed.
  virtual int EndJob() = 0;
};

/// How long a printer command may take before it is given up: to accept
/// more bytes (then Send reports a timeout, 24) and to end once its input is
/// closed (then EndJob reports a fault, 25). Either way the command is killed
/// and the next Send starts a new job.
struct PrinterTimeouts {
  int write_ms = 15000;
  int exit_ms = 5000;
};

/// The printer of ZOLP_PRINTER. A command is started at the first Send of a
/// job with its output thrown away; a command that cannot be started, stops
/// reading or exits non-zero is a fault (25). After a failed Send the job is
/// over: EndJob then has nothing left to report (0), and the next Send starts
/// the command again. "file:PATH" opens PATH for appending at the first Send
/// of a job and closes it at EndJob. Makes the process ignore SIGPIPE; the
/// command itself starts with SIGPIPE at its default.
std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env);
std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env, const PrinterTimeouts& timeouts);

}  // namespace zolp
