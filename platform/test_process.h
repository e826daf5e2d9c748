// Child processes for the tests of what a whole process does: signals, exit
// statuses and the real terminal on a pseudo-terminal. The child runs a
// function and exits with what it returns, so the test process itself never
// takes the terminal or a signal.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/program_main.h"

namespace zolp::testing {

/// Runs a program of the suite as main() would, named "zolptest" on the
/// command line and in its messages.
inline int RunTestProgram(std::function<HandOverRequest(Machine&, const std::string&)> run) {
  ProgramSpec spec{"zolptest", "ZOLPTEST", "a program of the tests", std::move(run), nullptr};
  char name[] = "zolptest";
  char* argv[] = {name, nullptr};
  return ProgramMain(1, argv, spec);
}

/// Writes a file when it goes out of scope: shows that a program's stack was
/// unwound, and not left behind by an exit in the middle.
class UnwindMark {
 public:
  explicit UnwindMark(std::string path) : path_(std::move(path)) {}
  ~UnwindMark() { std::ofstream(path_) << "unwound"; }
  UnwindMark(const UnwindMark&) = delete;
  UnwindMark& operator=(const UnwindMark&) = delete;

 private:
  std::string path_;
};

/// The exit code of a waitpid status, or 128 + the signal that ended it.
inline int ExitStatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

/// Runs `body` in a child process and returns its exit status. An exception
/// that escapes `body` is status 99.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return ExitStatusOf(status);
}

/// Waits until a process that is not our child has ended: it is gone, or it
/// is a zombie waiting for its parent. False when it still runs after `within`.
inline bool ProcessEnded(pid_t pid, std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  for (;;) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t paren = text.rfind(')');
    if (!stat.is_open() || text.empty() || paren == std::string::npos || paren + 2 >= text.size())
      return true;
    const char state = text[paren + 2];
    if (state == 'Z' || state == 'X') return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

/// A child process whose standard input and output are a pseudo-terminal of
/// its own, with standard error captured. The pseudo-terminal is not the
/// child's controlling terminal, so closing it is seen only as a hang-up of
/// its input (no SIGHUP).
class PtyChild {
 public:
  struct Options {
    std::vector<std::string> env = {"TERM=xterm"};  ///< VAR=value settings
    int rows = 25;
    int cols = 80;
    /// Holds the child's terminal open in the test as well, so that its
    /// modes can be read after the child has ended (Modes()).
    bool watch_modes = false;
  };

  PtyChild(const std::function<int()>& body, const Options& options) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) std::abort();
    const std::string slave = ::ptsname(master_);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.cols);
    ::ioctl(master_, TIOCSWINSZ, &size);
    if (options.watch_modes) {
      watcher_ = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
      if (watcher_ < 0) std::abort();
    }
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) std::abort();

    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      ::close(master_);
      if (watcher_ >= 0) ::close(watcher_);
      ::close(err[0]);
      const int fd = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
      if (fd < 0) ::_exit(98);
      ::dup2(fd, STDIN_FILENO);
      ::dup2(fd, STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      if (fd > STDERR_FILENO) ::close(fd);
      for (const char* name : {"ZOLP_PRINTER", "NO_COLOR", "ESCDELAY", "LINES", "COLUMNS"}) {
        ::unsetenv(name);
      }
      for (const std::string& setting : options.env) {
        const std::size_t eq = setting.find('=');
        ::setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
      }
      int code = 99;
      try {
        code = body();
      } catch (...) {
      }
      ::_exit(code);
    }
    ::close(err[1]);
    err_ = err[0];
  }

  ~PtyChild() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (err_ >= 0) ::close(err_);
    if (watcher_ >= 0) ::close(watcher_);
  }
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  pid_t pid() const { return pid_; }
  /// Everything the child has written to the terminal so far.
  const std::string& output() const { return output_; }
  /// Everything the child has written to standard error so far.
  const std::string& errors() const { return errors_; }

  /// Reads the child's output until `text` has appeared in it.
  bool WaitForOutput(std::string_view text,
                     std::chrono::milliseconds within = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() >= deadline || !ReadSome(50)) return false;
    }
    return true;
  }

  /// Types bytes at the child's terminal.
  void Type(std::string_view bytes) {
    if (::write(master_, bytes.data(), bytes.size()) < 0) std::abort();
  }
  void Signal(int sig) { ::kill(pid_, sig); }
  /// The terminal's modes as they are now (with Options::watch_modes).
  termios Modes() const {
    termios modes{};
    if (watcher_ < 0 || ::tcgetattr(watcher_, &modes) != 0) std::abort();
    return modes;
  }
  /// Closes the terminal, as closing the window does.
  void CloseTerminal() {
    ::close(master_);
    master_ = -1;
  }

  /// Waits for the child to end, reading its output meanwhile; returns its
  /// exit status, or -1 when it is still running after `within` (it is then
  /// killed).
  int Wait(std::chrono::milliseconds within = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (status_ < 0) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = ExitStatusOf(status);
        break;
      }
      if (std::chrono::steady_clock::now() >= deadline) return -1;
      if (!ReadSome(20)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    while (ReadSome(0)) {
    }
    return status_;
  }

 private:
  /// Reads what there is within `wait_ms`; false when nothing more can come
  /// right now (nothing ready, or both ends closed).
  bool ReadSome(int wait_ms) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (::poll(fds, 2, wait_ms) <= 0) return false;
    bool got = false;
    char buf[4096];
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? output_ : errors_).append(buf, static_cast<std::size_t>(n));
        got = true;
      } else if (i == 0) {
        // The child's side of the terminal is closed everywhere.
        ::close(master_);
        master_ = -1;
      } else {
        ::close(err_);
        err_ = -1;
      }
    }
    return got;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int err_ = -1;
  int watcher_ = -1;
  int status_ = -1;
  std::string output_;
  std::string errors_;
};

}  // namespace zolp::testing
