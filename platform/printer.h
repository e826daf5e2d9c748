// The printer "LPT1:". The real printer is a command fed on its standard
// input, run without a shell: `lp` unless ZOLP_PRINTER names another
// command line (split at blanks), or "file:PATH", which appends to a file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace zolp {

/// What the printer returns when the job was cancelled by the wait hook (see
/// Printer::SetWaitHook). Not a DOS error number: the user asked for it.
inline constexpr int kPrinterCancelled = -1;

class Printer {
 public:
  virtual ~Printer() = default;
  /// Sends bytes (lines ended by CR LF, form feeds) as part of the current
  /// job; a job starts with the first bytes after EndJob. Returns 0, or the
  /// error number of a printer fault (25) or timeout (24), or
  /// kPrinterCancelled. After a failure the job is lost: further Sends of it
  /// return the same at once, starting nothing, until EndJob. Throws
  /// StopSignal when a stop signal arrives while it waits (the job is then
  /// cancelled).
  virtual int Send(std::string_view bytes) = 0;
  /// Ends the current job. Returns 0 when the whole job was printed, or when
  /// a Send of it has already reported its failure; otherwise 25, or
  /// kPrinterCancelled when the wait hook cancelled it while the printer
  /// waited for the end. A job counts as printed only when all of it was
  /// taken and the printer reported success. Throws StopSignal as Send does.
  virtual int EndJob() = 0;
  /// Drops the current job unprinted, as far as it still can be: a command
  /// is killed before it sees the end of its input. Not a fault.
  virtual void CancelJob() {}
  /// The last fault in plain words, for a notice: "The printer command lp
  /// could not be started (No such file or directory)". The system printers
  /// name their command or file, and keep the text until their next job
  /// starts (empty while there was none); this default is for printers that
  /// have nothing more to say.
  virtual std::string FaultText() const { return "The printer did not take the printout"; }

  /// Sets what the printer asks, about every 50 ms, while it waits for its
  /// command (to take more bytes, or to end): a hook that returns false
  /// cancels the job at once (the command is killed and the waiting call
  /// returns kPrinterCancelled). It lets the program read the keyboard while
  /// a slow printer works, so that Escape stops the printout. An exception
  /// from the hook (StopSignal from the key reading) also cancels the job and
  /// passes on. An empty hook, the default, waits without asking.
  void SetWaitHook(std::function<bool()> keep_going) { wait_hook_ = std::move(keep_going); }

 protected:
  /// Asks the wait hook; true when there is none.
  bool KeepWaiting() const { return !wait_hook_ || wait_hook_(); }

 private:
  std::function<bool()> wait_hook_;
};

/// How long a printer command may take before it is given up: to accept
/// more bytes (then Send reports a timeout, 24) and to end once its input is
/// closed (then EndJob reports a fault, 25). Either way the command is
/// killed.
struct PrinterTimeouts {
  int write_ms = 15000;
  int exit_ms = 5000;
};

/// The printer of ZOLP_PRINTER. A command is started once per job, at its
/// first Send, with its output thrown away, and is fed the job on its
/// standard input. The job is printed when the command has read all of it
/// and ended with status 0 after its input was closed; a command that cannot
/// be started, ends before it has read everything, ends with another status
/// or is ended by a signal is a fault (25). A job still open when the printer
/// is destroyed is cancelled. While a command runs its pid is registered to
/// be killed should the process be stopped at once (platform/stop_signal.h).
/// "file:PATH" opens PATH for appending at the first Send of a job and
/// closes it at EndJob. Makes the process ignore SIGPIPE; the command itself
/// starts with SIGPIPE at its default.
std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env);
std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env, const PrinterTimeouts& timeouts);

}  // namespace zolp
