#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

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
    if (bytes.empty()) return 0;
    if (fd_ < 0 && !Open()) return dos::kDeviceFault;
    while (!bytes.empty()) {
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        EndJob();
        return dos::kDeviceFault;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
  }

  int EndJob() override {
    if (fd_ < 0) return 0;
    return ::close(std::exchange(fd_, -1)) == 0 ? 0 : dos::kDeviceFault;
  }

 private:
  bool Open() {
    // O_NONBLOCK only for the open itself: a FIFO without a reader must not
    // stop the program.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) return false;
    int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
  }

  std::string path_;
  int fd_ = -1;
};

/// A command fed on its standard input through a pipe, run without a shell.
class CommandPrinter : public Printer {
 public:
  CommandPrinter(std::vector<std::string> argv, PrinterTimeouts timeouts)
      : argv_(std::move(argv)), timeouts_(timeouts) {}
  ~CommandPrinter() override { EndJob(); }

  int Send(std::string_view bytes) override {
    if (bytes.empty()) return 0;
    if (pid_ < 0 && !Start()) return dos::kDeviceFault;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeouts_.write_ms);
    while (!bytes.empty()) {
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
        deadline = Clock::now() + std::chrono::milliseconds(timeouts_.write_ms);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        // EPIPE and the like: the command has stopped reading.
        Stop(false);
        return dos::kDeviceFault;
      }
      // The pipe is full: wait until the command takes more, within the limit.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        Stop(true);
        return dos::kDeviceTimeout;
      }
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, static_cast<int>(left.count()) + 1);
    }
    return 0;
  }

  int EndJob() override {
    if (pid_ < 0) return 0;
    return Stop(false) ? 0 : dos::kDeviceFault;
  }

 private:
  bool Start() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    // Only our end is non-blocking; the command reads its input as usual.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, pipe_signal;
    sigemptyset(&none);
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &pipe_signal);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    for (std::string& word : argv_) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
      ::close(fds[1]);
      return false;
    }
    pid_ = pid;
    fd_ = fds[1];
    return true;
  }

  /// Closes the command's input and reaps it: at once when `kill` is set,
  /// otherwise after it has ended by itself within the limit. True when it
  /// exited with status 0.
  bool Stop(bool kill) {
    ::close(std::exchange(fd_, -1));
    pid_t pid = std::exchange(pid_, -1);
    int status = 0;
    if (!kill && WaitFor(pid, status)) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
  }

  /// Waits up to the exit limit for the command to end. A child that is
  /// already gone (someone else reaped it) counts as a clean end.
  bool WaitFor(pid_t pid, int& status) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeouts_.exit_ms);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
      pid_t r = ::waitpid(pid, &status, WNOHANG);
      if (r == pid) return true;
      if (r < 0 && errno == ECHILD) {
        status = 0;
        return true;
      }
      if (r < 0 && errno != EINTR) return false;
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
  }

  std::vector<std::string> argv_;
  PrinterTimeouts timeouts_;
  pid_t pid_ = -1;
  int fd_ = -1;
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
