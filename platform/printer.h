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

std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env);

}  // namespace zolp
