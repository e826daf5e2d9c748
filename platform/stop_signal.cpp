#include "platform/stop_signal.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

namespace zolp {
namespace {

// Every signal whose default action ends the process without a core dump:
// the terminal's interrupt, hang-up and termination, the user's and the
// timers' signals, and the real-time ones. Those that dump core are the
// terminal's crash signals; SIGPIPE and SIGXFSZ are ignored for the whole
// run (a broken printer pipe and a file past its size limit are errors of
// the operations that meet them), and SIGKILL cannot be caught.
constexpr int kNamedStopSignals[] = {SIGINT,    SIGTERM, SIGHUP, SIGUSR1, SIGUSR2,  SIGALRM,
                                     SIGVTALRM, SIGPROF, SIGIO,  SIGPWR,  SIGSTKFLT};

// Everything the handler reads. Written only by the program's one thread,
// each slot filled before it is marked in use and marked free before it is
// reused, so the handler never sees half a slot.
volatile std::sig_atomic_t g_pending = 0;
volatile std::sig_atomic_t g_at_once = 0;
void (*volatile g_restore_terminal)() = nullptr;

// The marks are kept apart from the paths, so that looking for a used slot
// (at every end) touches one line of memory and not a page for each slot.
constexpr int kFileSlots = 8;
volatile std::sig_atomic_t g_file_used[kFileSlots] = {};
char g_file_paths[kFileSlots][PATH_MAX] = {};

volatile std::sig_atomic_t g_children[8] = {};  // pids, 0 for a free slot

sigset_t MakeStopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kNamedStopSignals) sigaddset(&set, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
  return set;
}

const sigset_t& StopSet() {
  static const sigset_t set = MakeStopSet();
  return set;
}

[[noreturn]] void EndAtOnce(int sig) {
  if (void (*restore)() = g_restore_terminal) restore();
  for (volatile std::sig_atomic_t& pid : g_children) {
    if (pid > 0) {
      ::kill(-static_cast<pid_t>(pid), SIGKILL);  // its process group, when it leads one
      ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
  }
  for (int i = 0; i < kFileSlots; ++i) {
    if (g_file_used[i]) ::unlink(g_file_paths[i]);
  }
  ::_exit(128 + sig);
}

extern "C" void RecordStopSignal(int sig) {
  if (g_pending == 0 && !g_at_once) {
    g_pending = sig;
    return;
  }
  EndAtOnce(sig);
}

}  // namespace

bool IsStopSignal(int sig) {
  return sig > 0 && sig < NSIG && sigismember(&StopSet(), sig) == 1;
}

int PendingStopSignal() {
  return g_pending;
}

void ThrowIfStopSignal() {
  if (const int sig = g_pending) throw StopSignal{sig};
}

void InstallStopSignalHandlers(void (*restore_terminal)()) {
  g_restore_terminal = restore_terminal;
  struct sigaction action {};
  // One stop signal at a time: a second one waits until the handler of the
  // first has recorded it, and then ends the process.
  action.sa_mask = StopSet();
  action.sa_handler = RecordStopSignal;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (IsStopSignal(sig)) ::sigaction(sig, &action, nullptr);
  }
}

void SetStopEndsAtOnce(bool at_once) {
  g_at_once = at_once ? 1 : 0;
}

StopSignalGuard::StopSignalGuard() {
  sigset_t blocked = StopSet();
  sigaddset(&blocked, SIGWINCH);
  ::pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
}

StopSignalGuard::~StopSignalGuard() {
  ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

int StopSignalGuard::Poll(pollfd* fds, nfds_t count, int timeout_ms) {
  ThrowIfStopSignal();
  sigset_t waiting = previous_;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (IsStopSignal(sig)) sigdelset(&waiting, sig);
  }
  sigdelset(&waiting, SIGWINCH);
  timespec limit{timeout_ms / 1000, static_cast<long>(timeout_ms % 1000) * 1'000'000L};
  const int rc = ::ppoll(fds, count, timeout_ms < 0 ? nullptr : &limit, &waiting);
  const int err = errno;
  ThrowIfStopSignal();
  errno = err;
  return rc;
}

int RegisterRemoveOnStop(const char* path) {
  const std::size_t length = std::strlen(path);
  if (length == 0 || length >= sizeof g_file_paths[0]) return -1;
  for (int i = 0; i < kFileSlots; ++i) {
    if (g_file_used[i]) continue;
    std::memcpy(g_file_paths[i], path, length + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_file_used[i] = 1;
    return i;
  }
  return -1;
}

void UnregisterRemoveOnStop(int handle) {
  if (handle >= 0 && handle < kFileSlots) g_file_used[handle] = 0;
}

void RemoveRegisteredFiles() {
  for (int i = 0; i < kFileSlots; ++i) {
    if (!g_file_used[i]) continue;
    ::unlink(g_file_paths[i]);
    g_file_used[i] = 0;
  }
}

RemoveOnStop::RemoveOnStop(const std::string& path)
    : path_(path),
      handle_(RegisterRemoveOnStop(path.c_str())),
      exceptions_(std::uncaught_exceptions()) {}

RemoveOnStop::~RemoveOnStop() {
  if (std::uncaught_exceptions() > exceptions_) ::unlink(path_.c_str());
  UnregisterRemoveOnStop(handle_);
}

int RegisterKillOnStop(pid_t pid) {
  if (pid <= 0) return -1;
  for (int i = 0; i < static_cast<int>(std::size(g_children)); ++i) {
    if (g_children[i] != 0) continue;
    g_children[i] = static_cast<std::sig_atomic_t>(pid);
    return i;
  }
  return -1;
}

void UnregisterKillOnStop(int handle) {
  if (handle >= 0 && handle < static_cast<int>(std::size(g_children))) g_children[handle] = 0;
}

}  // namespace zolp
