#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/stop_signal.h"

extern char** environ;

namespace zolp {

namespace {

constexpr std::string_view kFilePrefix = "file:";
constexpr const char* kDefaultCommand = "lp";

using Clock = std::chrono::steady_clock;

void IgnoreSigpipe() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGPIPE, &action, nullptr);
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

/// "file:PATH": every job is appended to PATH.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override {
    if (fd_ >= 0) ::close(fd_);
  }

  int Send(std::string_view bytes) override {
    if (failed_) return dos::kDeviceFault;
    if (bytes.empty()) return 0;
    if (fd_ < 0 && !Open()) return Fail("could not be opened");
    while (!bytes.empty()) {
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail("could not be written");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
  }

  int EndJob() override {
    failed_ = false;
    if (fd_ < 0) return 0;
    if (::close(std::exchange(fd_, -1)) == 0) return 0;
    fault_ = "The printer file " + path_ + " could not be written (" + std::strerror(errno) + ")";
    return dos::kDeviceFault;
  }

  void CancelJob() override {
    failed_ = false;
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

  std::string FaultText() const override { return fault_; }

 private:
  bool Open() {
    fault_.clear();
    // O_NONBLOCK only for the open itself: a FIFO without a reader must not
    // stop the program.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) return false;
    int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
  }

  int Fail(const char* what) {
    fault_ = "The printer file " + path_ + " " + what + " (" + std::strerror(errno) + ")";
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    failed_ = true;
    return dos::kDeviceFault;
  }

  std::string path_;
  int fd_ = -1;
  bool failed_ = false;  // the current job has failed
  std::string fault_;
};

/// "0.3 seconds", "15 seconds".
std::string Seconds(int ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%g second%s", ms / 1000.0, ms == 1000 ? "" : "s");
  return text;
}

/// A command fed on its standard input through a pipe, run without a shell.
///
/// We keep the pipe's read end open beside the command: the bytes the
/// command never read are still in the pipe when it has ended, and FIONREAD
/// counts them, so a command that takes part of a job and ends with status 0
/// is caught. Because of that read end a write never fails with EPIPE; a
/// command that ends while the pipe is full is seen by looking for its end
/// while waiting.
class CommandPrinter : public Printer {
 public:
  CommandPrinter(std::vector<std::string> argv, PrinterTimeouts timeouts)
      : argv_(std::move(argv)), timeouts_(timeouts) {}
  ~CommandPrinter() override { CancelJob(); }

  int Send(std::string_view bytes) override {
    if (failed_ != 0) return failed_;
    if (bytes.empty()) return 0;
    if (PendingStopSignal() != 0) {
      CancelJob();
      ThrowIfStopSignal();
    }
    if (!job_open_ && !Start()) return Fail(dos::kDeviceFault, Fault::kCannotStart);
    if (pid_ < 0 || Ended()) return FailEnded();
    try {
      return Write(bytes);
    } catch (...) {
      CancelJob();
      throw;
    }
  }

  int EndJob() override {
    if (failed_ != 0) {
      failed_ = 0;
      return 0;
    }
    if (!job_open_) return 0;
    ::close(std::exchange(write_fd_, -1));
    try {
      if (pid_ >= 0 && !AwaitEnd())
        return failed_ == kPrinterCancelled ? EndFailed() : EndTimedOut();
    } catch (...) {
      CancelJob();
      throw;
    }
    const Fault fault = FaultOfEnd(/*more_to_send=*/false);
    CloseJob();
    if (fault == Fault::kNone) return 0;
    fault_ = fault;
    return dos::kDeviceFault;
  }

  void CancelJob() override {
    Kill();
    CloseJob();
    failed_ = 0;
  }

  std::string FaultText() const override {
    const std::string command = "The printer command " + argv_[0];
    switch (fault_) {
      case Fault::kNone: return "";
      case Fault::kCannotStart:
        return command + " could not be started (" + std::strerror(start_error_) + ")";
      case Fault::kStoppedEarly: return command + " stopped before it had taken the whole printout";
      case Fault::kStatus: return command + " ended with status " + std::to_string(end_code_);
      case Fault::kSignal:
        return command + " was ended by signal " + std::to_string(end_code_) + " (" +
               strsignal(end_code_) + ")";
      case Fault::kTookNothing:
        return command + " took nothing more of the printout for " + Seconds(timeouts_.write_ms);
      case Fault::kDidNotEnd:
        return command + " did not end within " + Seconds(timeouts_.exit_ms) +
               " of the end of the printout";
      case Fault::kCancelled:
        return "Printing was cancelled; the printer command " + argv_[0] + " was stopped";
    }
    return "";
  }

 private:
  enum class Fault {
    kNone,
    kCannotStart,
    kStoppedEarly,
    kStatus,
    kSignal,
    kTookNothing,
    kDidNotEnd,
    kCancelled
  };

  static constexpr auto kHookEvery = std::chrono::milliseconds(50);

  bool Start() {
    fault_ = Fault::kNone;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      start_error_ = errno;
      return false;
    }
    // Only our end is non-blocking; the command reads its input as usual.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Its own process group, so that ending the command also ends every
    // process it started (a spooler script's children).
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(
        &attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv;
    for (std::string& word : argv_) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      start_error_ = rc;
      ::close(fds[0]);
      ::close(fds[1]);
      return false;
    }
    pid_ = pid;
    kill_handle_ = RegisterKillOnStop(pid);
    read_fd_ = fds[0];
    write_fd_ = fds[1];
    ended_ = false;
    job_open_ = true;
    return true;
  }

  /// Writes all of `bytes`, waiting while the pipe is full.
  int Write(std::string_view bytes) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeouts_.write_ms);
    auto next_hook = Clock::now() + kHookEvery;
    while (!bytes.empty()) {
      ssize_t n = ::write(write_fd_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
        deadline = Clock::now() + std::chrono::milliseconds(timeouts_.write_ms);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        return Fail(dos::kDeviceFault, Fault::kStoppedEarly);
      }
      // The pipe is full: wait until the command takes more, within the
      // limit, and give up when it has ended.
      if (Ended()) return FailEnded();
      const auto now = Clock::now();
      if (now >= next_hook) {
        if (!KeepWaiting()) return Fail(kPrinterCancelled, Fault::kCancelled);
        next_hook = Clock::now() + kHookEvery;
      }
      if (now >= deadline) return Fail(dos::kDeviceTimeout, Fault::kTookNothing);
      pollfd p{write_fd_, POLLOUT, 0};
      StopSignalGuard guard;
      guard.Poll(&p, 1, SliceUntil(std::min(deadline, next_hook)));
    }
    return 0;
  }

  /// Waits up to the exit limit for the command to end, asking the hook.
  /// False when it did not end (failed_ is set when the hook cancelled).
  bool AwaitEnd() {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeouts_.exit_ms);
    auto next_hook = Clock::now() + kHookEvery;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
      if (Ended()) return true;
      const auto now = Clock::now();
      if (now >= next_hook) {
        if (!KeepWaiting()) {
          failed_ = kPrinterCancelled;
          return false;
        }
        next_hook = Clock::now() + kHookEvery;
      }
      if (now >= deadline) return false;
      StopSignalGuard guard;
      guard.Poll(
          nullptr, 0,
          std::min(SliceUntil(std::min(deadline, next_hook)), static_cast<int>(pause.count())));
      pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
  }

  int EndFailed() {
    CancelJob();
    fault_ = Fault::kCancelled;
    return kPrinterCancelled;
  }

  int EndTimedOut() {
    CancelJob();
    fault_ = Fault::kDidNotEnd;
    return dos::kDeviceFault;
  }

  /// Milliseconds from now until `when`, at least 1.
  static int SliceUntil(Clock::time_point when) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 1));
  }

  /// Whether the command has ended; if so it is reaped and its status kept.
  /// It is looked at without being reaped first, so that it is taken off the
  /// list of processes to kill while its pid is still its own.
  bool Ended() {
    if (pid_ < 0) return ended_;
    siginfo_t info{};
    int rc;
    while ((rc = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT)) <
               0 &&
           errno == EINTR) {
    }
    if (rc == 0 && info.si_pid == 0) return false;
    // Ended (or reaped by someone else already, which counts as a clean end).
    UnregisterKillOnStop(std::exchange(kill_handle_, -1));
    int status = 0;
    pid_t r;
    while ((r = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    end_status_ = r == pid_ ? status : 0;
    pid_ = -1;
    ended_ = true;
    return true;
  }

  /// What the end of the command means for the job, once it has ended.
  Fault FaultOfEnd(bool more_to_send) {
    if (WIFSIGNALED(end_status_)) {
      end_code_ = WTERMSIG(end_status_);
      return Fault::kSignal;
    }
    if (WIFEXITED(end_status_) && WEXITSTATUS(end_status_) != 0) {
      end_code_ = WEXITSTATUS(end_status_);
      return Fault::kStatus;
    }
    int unread = 0;
    if (more_to_send || ::ioctl(read_fd_, FIONREAD, &unread) != 0 || unread > 0) {
      return Fault::kStoppedEarly;
    }
    return Fault::kNone;
  }

  /// The command ended while the job still had bytes to come.
  int FailEnded() { return Fail(dos::kDeviceFault, FaultOfEnd(/*more_to_send=*/true)); }

  /// The job is lost: the command is stopped and every later Send of the
  /// job returns `code` at once.
  int Fail(int code, Fault fault) {
    Kill();
    CloseJob();
    failed_ = code;
    fault_ = fault;
    return code;
  }

  /// Kills a running command and reaps it.
  void Kill() {
    if (pid_ < 0) return;
    ::kill(-pid_, SIGKILL);  // the command's whole process group
    ::kill(pid_, SIGKILL);
    UnregisterKillOnStop(std::exchange(kill_handle_, -1));
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

  void CloseJob() {
    if (write_fd_ >= 0) ::close(std::exchange(write_fd_, -1));
    if (read_fd_ >= 0) ::close(std::exchange(read_fd_, -1));
    ended_ = false;
    job_open_ = false;
  }

  std::vector<std::string> argv_;
  PrinterTimeouts timeouts_;
  bool job_open_ = false;  // started, neither ended by EndJob nor failed
  pid_t pid_ = -1;         // the command, while it runs
  int kill_handle_ = -1;
  bool ended_ = false;  // the command has ended within the open job
  int end_status_ = 0;  // its waitpid status then
  int write_fd_ = -1;
  int read_fd_ = -1;  // our own copy of the command's input
  int failed_ = 0;    // what every Send of a failed job returns
  Fault fault_ = Fault::kNone;
  int start_error_ = 0;
  int end_code_ = 0;  // the exit status or signal of kStatus and kSignal
};

}  // namespace

std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env) {
  return MakeSystemPrinter(env, PrinterTimeouts{});
}

std::unique_ptr<Printer> MakeSystemPrinter(const EnvLookup& env, const PrinterTimeouts& timeouts) {
  IgnoreSigpipe();
  std::string setting = env ? env("ZOLP_PRINTER").value_or("") : "";
  if (setting.starts_with(kFilePrefix)) {
    return std::make_unique<FilePrinter>(setting.substr(kFilePrefix.size()));
  }
  std::vector<std::string> argv = SplitAtBlanks(setting);
  if (argv.empty()) argv.push_back(kDefaultCommand);
  return std::make_unique<CommandPrinter>(std::move(argv), timeouts);
}

}  // namespace zolp
