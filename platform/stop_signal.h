// Stopping a program of the suite from outside: SIGINT, SIGTERM, SIGHUP and
// every other signal whose default action ends the process without a core
// dump (SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, the
// real-time signals, ...), so that none of them leaves the terminal raw.
// Those that dump core are the terminal's crash signals (curses_terminal.h).
//
// The handler only records the signal. The places where a program waits (the
// terminal's key reading, the printer waiting for its command) notice it and
// throw StopSignal, which unwinds to ProgramMain; that ends the run the way a
// normal end does and exits with 128 + the signal. Work in progress between
// two waits (a whole file being written) is thus never cut by the signal.
//
// A second stop signal while the first is still pending (the program is busy
// and reads no keys) ends the process at once from the handler: the terminal
// is given back, the registered printer commands are killed, the registered
// files are removed, and the process exits with 128 + the signal.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <string>

namespace zolp {

/// Thrown where a program waits once a stop signal has arrived. It is not a
/// std::exception on purpose: no handler meant for failures can swallow it.
struct StopSignal {
  int signal;
};

/// Whether `sig` is one of the stop signals.
bool IsStopSignal(int sig);

/// The stop signal that has arrived, or 0.
int PendingStopSignal();

/// Throws StopSignal when a stop signal has arrived.
void ThrowIfStopSignal();

/// Installs the handlers of the stop signals. `restore_terminal` gives the
/// terminal back for the immediate end; it must be async-signal-safe (or
/// null). Installing again only replaces `restore_terminal`.
void InstallStopSignalHandlers(void (*restore_terminal)());

/// While set, a stop signal ends the process at once, as a second one does:
/// for the moments when nothing would notice a pending one, such as the
/// start of the next program in place of this one. Set it, then look at
/// PendingStopSignal(): a signal that came before shows there, one that
/// comes after ends the process.
void SetStopEndsAtOnce(bool at_once);

/// Blocks the stop signals for its lifetime, so that code can look for a
/// pending stop signal and then wait without one slipping in between: Poll
/// lets them in only while it waits. A resize (SIGWINCH, which curses turns
/// into a key) is held back the same way.
class StopSignalGuard {
 public:
  StopSignalGuard();
  ~StopSignalGuard();
  StopSignalGuard(const StopSignalGuard&) = delete;
  StopSignalGuard& operator=(const StopSignalGuard&) = delete;

  /// poll() that a stop signal (or any other caught signal) interrupts;
  /// timeout_ms < 0 waits without limit. Throws StopSignal when a stop
  /// signal is pending before or arrives during the wait; otherwise returns
  /// what poll returned (-1 with EINTR after another signal).
  int Poll(pollfd* fds, nfds_t count, int timeout_ms);

 private:
  sigset_t previous_;
};

/// Files to remove if the process is stopped: a fixed table that the
/// immediate end can read from the signal handler, and that ProgramMain
/// clears (removing the files) after any end that is not a normal one.
/// Returns a handle, or -1 when the table is full or the path too long (the
/// file is then not looked after).
int RegisterRemoveOnStop(const char* path);
/// Forgets a file (the handle may be -1); the file itself stays as it is.
void UnregisterRemoveOnStop(int handle);
/// Removes every registered file and forgets them all.
void RemoveRegisteredFiles();

/// Looks after one file while it exists only for the moment, as the screen
/// parked during help does: registered from construction to destruction,
/// and removed when the scope is left by an exception (its owner never got
/// to remove it).
class RemoveOnStop {
 public:
  explicit RemoveOnStop(const std::string& path);
  ~RemoveOnStop();
  RemoveOnStop(const RemoveOnStop&) = delete;
  RemoveOnStop& operator=(const RemoveOnStop&) = delete;

 private:
  std::string path_;
  int handle_;
  int exceptions_;
};

/// Child processes to kill (SIGKILL) if the process is stopped at once, such
/// as a printer command in the middle of a job. Register a child before it
/// can be reaped and unregister it before reaping it, so that a pid that has
/// been given to another process is never killed. Returns a handle, or -1
/// when the table is full.
int RegisterKillOnStop(pid_t pid);
void UnregisterKillOnStop(int handle);

}  // namespace zolp
