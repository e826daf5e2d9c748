/*
 * Runs a program in a pane of a private tmux server, sends it keys and signals, and reads its
 * screen back as text. A WorkDir gives the program a scratch directory and environment, and a
 * TmuxSession starts the server, whose commands go through Tmux() and from there through
 * RunCommand(), which captures output under a deadline. The program's process id and exit status
 * come back through files beside its working directory, so they can be read without tmux. Screens
 * are polled: the wait methods capture again and again until a condition holds, and throw
 * HarnessError with the last screen at the deadline.
 */
#include "tests/e2e/tmux_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace zolp::e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The pause between two looks at the screen or at a status file. A look at the screen also runs at
// least one tmux process, so the real interval there is longer.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// Changes single bytes. The detour through unsigned char is needed because toupper is undefined
// for negative values other than EOF.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// An unset variable and an empty one look the same to the caller.
std::string Getenv(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Empty lines in the middle are kept, so that the index of a line still gives its screen row,
// while the final line feed adds no extra one: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Number of characters (not bytes) in a UTF-8 text.
int CharCount(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters: "║MY" has 5 bytes, two of them continuation bytes, and gives 3.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Whether a delivered file belongs in a user's data directory (the same
// choice ./zolp makes).
bool IsDataFile(const fs::directory_entry& entry) {
  if (!entry.is_regular_file()) return false;
  const std::string name = entry.path().filename().string();
  return !name.starts_with('.') && !name.starts_with("README") && !name.ends_with(".md") &&
         name != "CMakeLists.txt";
}

// Reads both pipes until the child closes them or the deadline passes.
bool Drain(int out_fd, int err_fd, std::string& out, std::string& err, Clock::time_point deadline) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open = 2;
  while (open > 0) {
    // The time left is worked out anew in each round, so a child that keeps writing cannot push
    // the deadline back. Less than a whole millisecond rounds down to 0 and counts as passed.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    const int ready = poll(fds, 2, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    // Zero means that poll ran into the deadline, a negative value that it failed. Both report
    // false, and the output read so far stays in out and err.
    if (ready <= 0) return false;
    for (int i = 0; i < 2; ++i) {
      // poll also reports a hang-up, which was not asked for in events; the read below then
      // returns the remaining bytes or 0 for the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // poll skips entries with a negative descriptor, so the finished pipe no longer wakes it.
        // The descriptor itself stays open for the caller to close.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  return true;
}

// The environment of the tmux commands: this one without the variables
// that would tie them to a tmux server the tests run in, in a UTF-8 locale.
std::vector<std::string> TmuxEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("TMUX=") || entry.starts_with("LANG=") || entry.starts_with("LC_")) {
      continue;
    }
    env.emplace_back(entry);
  }
  // The loop has dropped the inherited LANG and LC_ variables, so these two are the sole locale
  // settings and not duplicates of earlier ones.
  env.emplace_back("LANG=C.UTF-8");
  env.emplace_back("LC_ALL=C.UTF-8");
  return env;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged. The
// null at the end is what the spawn functions need to find the end of the list.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const auto& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// Starts the watchdog of a tmux server and returns the end of a pipe that
// only this process holds: once that end is closed, by the destructor or by
// the kernel when this process dies however it dies (SIGKILL included), the
// watchdog kills the server and removes its socket, whose path is the first
// line sent down the pipe (tmux leaves it behind). The watchdog is a shell
// left to run in the background by a shell that ends at once, so that it is
// no longer in this process's tree: a kill of the test and its children
// (ctest's at a timeout) does not reach it.
int StartWatchdog(const std::string& socket) {
  int fds[2];
  // Close-on-exec keeps the write end out of the processes started from here, the watchdog
  // included. If one of them held a copy, the watchdog's cat would not see the end of the pipe
  // when this process dies.
  if (pipe2(fds, O_CLOEXEC) != 0) throw HarnessError("pipe: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The copy made by dup2 does not carry the close-on-exec flag, so the shell gets the read end as
  // descriptor 3.
  posix_spawn_file_actions_adddup2(&actions, fds[0], 3);
  // In the script $0 is the tmux binary and $1 the socket name. read takes the socket's path, cat
  // then blocks until the pipe is closed, and only after that is the server killed. If the pipe
  // closes before a path was sent, the variable is empty and the rm is skipped.
  const std::vector<std::string> argv = {
      "/bin/sh", "-c",
      "(read -r socket <&3; cat <&3; \"$0\" -L \"$1\" kill-server; "
      "[ -z \"$socket\" ] || rm -f \"$socket\") &",
      ZOLP_TMUX_BINARY, socket};
  const std::vector<std::string> env = TmuxEnvironment();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, "/bin/sh", &actions, nullptr, Pointers(argv).data(), Pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (spawned != 0) {
    close(fds[1]);
    throw HarnessError("cannot start the tmux server's watchdog: " +
                       std::string(std::strerror(spawned)));
  }
  // Collects the outer shell, which ends as soon as it has put the watchdog in the background, so
  // that no zombie is left.
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return fds[1];
}

}  // namespace

// ---------------------------------------------------------------------------
// Capture

const std::string& Capture::Row(int n) const {
  // Rows count from 1. A row outside the capture reads as empty, and the static string gives the
  // returned reference something to refer to; for other rows it is valid only as long as the
  // capture.
  static const std::string kEmpty;
  return n >= 1 && n <= static_cast<int>(rows.size()) ? rows[n - 1] : kEmpty;
}

bool Capture::Contains(std::string_view text) const {
  return Find(text) != 0;
}

// Returns the first row that holds the text, counted from 1, which leaves 0 free for "not found".
// Text that runs over from one row into the next is not found.
int Capture::Find(std::string_view text) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
  }
  return 0;
}

int Capture::Column(int n, std::string_view text) const {
  const std::string& row = Row(n);
  const auto at = row.find(text);
  if (at == std::string::npos) return 0;
  // The match position is in bytes, the result in characters from 1: in "║MY" the text "MY" starts
  // at byte 3, after one character, which gives column 2. Not found gives 0, as does row 0, so a
  // failed Find can be passed straight in.
  return CharCount(std::string_view(row).substr(0, at)) + 1;
}

std::string Capture::Show() const {
  std::string out = "    +" + std::string(80, '-') + "+\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    out += std::string(3 - std::min<std::size_t>(number.size(), 3), ' ') + number + " |" + rows[i] +
           "\n";
  }
  return out + "    +" + std::string(80, '-') + "+\n";
}

std::string Centred(std::string_view text) {
  // The length is in bytes, so the result is centred only for ASCII text.
  const int room = 80 - static_cast<int>(text.size());
  int start = room / 2;  // (80 - L) / 2 rounded: for an odd room take the even neighbour
  // start is a column counted from 1, hence one blank fewer below. A text of 39 has room 41 and
  // start 20, already even, and gets 19 blanks; one of 37 has room 43 and start 21, which becomes
  // 22, and gets 21 blanks. From a length of 79 on, the max keeps the count of blanks from going
  // negative.
  if (room % 2 != 0 && start % 2 != 0) ++start;
  return std::string(static_cast<std::size_t>(std::max(start - 1, 0)), ' ') + std::string(text);
}

std::string TrimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? "" : std::string(text.substr(0, end + 1));
}

// ---------------------------------------------------------------------------
// WorkDir

WorkDir::WorkDir() {
  // mkdtemp replaces the X characters in place, so it needs a string of its own that it can write
  // to.
  std::string pattern = (fs::temp_directory_path() / "zolp-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw HarnessError("cannot create a temporary directory");
  root_ = pattern;
  // The program runs one level below the root. Status files, process ids and copied programs go
  // beside this directory, so they do not show up when a test lists the files the program made.
  dir_ = root_ / "run";
  fs::create_directory(dir_);
  const fs::path data = ZOLP_DATA_DIR;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(data, ec)) {
    if (IsDataFile(entry)) fs::copy_file(entry.path(), dir_ / entry.path().filename());
  }
}

WorkDir::~WorkDir() {
  std::error_code ec;
  // The sanitizers append a process id to their log path, so the reports are found by prefix. This
  // comes before the check for failure below: a report makes the test fail, and so its files are
  // kept.
  for (const auto& entry : fs::directory_iterator(root_, ec)) {
    if (entry.path().filename().string().starts_with("sanitizer")) {
      std::ifstream in(entry.path());
      std::stringstream report;
      report << in.rdbuf();
      ADD_FAILURE() << "sanitizer report " << entry.path() << ":\n" << report.str();
    }
  }
  // There is no current test when the object is destroyed outside a running one; the files are
  // then removed.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  if (test && test->result()->Failed()) {
    std::fprintf(stderr, "kept the test's files in %s\n", dir_.c_str());
    return;
  }
  fs::remove_all(root_, ec);
}

// Compares names without regard to case, so "sample.crl" finds SAMPLE.CRL. An empty path means
// that there is no such file.
fs::path WorkDir::Find(std::string_view name) const {
  const std::string wanted = Upper(name);
  for (const auto& entry : fs::directory_iterator(dir_)) {
    if (Upper(entry.path().filename().string()) == wanted) return entry.path();
  }
  return {};
}

std::string WorkDir::Read(std::string_view name) const {
  const fs::path path = Find(name);
  if (path.empty()) throw HarnessError("no file " + std::string(name) + " in " + dir_.string());
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

void WorkDir::Remove(std::string_view name) const {
  const fs::path path = Find(name);
  if (!path.empty()) fs::remove(path);
}

fs::path WorkDir::InstallAlone(const fs::path& program) const {
  const fs::path bin = root_ / "bin";
  fs::create_directories(bin);
  const fs::path copy = bin / program.filename();
  // Overwriting lets a test install the same program twice. The permissions set next replace those
  // copied along with the file.
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  return copy;
}

std::vector<std::string> WorkDir::ProgramEnvironment() const {
  const std::string log = SanitizerLog().string();
  std::string asan = Getenv("ASAN_OPTIONS");
  std::string ubsan = Getenv("UBSAN_OPTIONS");
  if (ubsan.empty()) ubsan = "print_stacktrace=1:halt_on_error=1";
  // log_path comes last because the sanitizers let a later option override an earlier one.
  // ASAN_OPTIONS of "a=1" becomes "a=1:log_path=...", and an empty one gets no leading colon.
  return {
      "HOME=" + root_.string(),
      "PATH=" + Getenv("PATH"),
      "LANG=C.UTF-8",
      "LC_ALL=C.UTF-8",
      "TERM=tmux-256color",
      "ASAN_OPTIONS=" + (asan.empty() ? "" : asan + ":") + "log_path=" + log,
      "UBSAN_OPTIONS=" + ubsan + ":log_path=" + log,
  };
}

// ---------------------------------------------------------------------------
// RunCommand

CommandResult RunCommand(const std::vector<std::string>& argv, const fs::path& cwd,
                         const std::vector<std::string>& env) {
  int out_pipe[2], err_pipe[2];
  // Both pipes are close-on-exec, so the child keeps only the copies made as its descriptors 1 and
  // 2.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw HarnessError("pipe: " + std::string(std::strerror(errno)));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());

  std::vector<char*> args = Pointers(argv);
  std::vector<char*> envp = Pointers(env);

  pid_t pid = 0;
  // The program is looked up in the PATH of this process, not in the one passed in env. Failure
  // comes back as the return value and not in errno.
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write ends, or Drain would never see the end of the output.
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    throw HarnessError("cannot start " + argv[0] + ": " + std::strerror(spawned));
  }

  CommandResult result;
  const auto deadline = Clock::now() + kWaitTimeout;
  bool finished = Drain(out_pipe[0], err_pipe[0], result.out, result.err, deadline);
  close(out_pipe[0]);
  close(err_pipe[0]);
  // A program may close its output and still run: the deadline holds for
  // its end too.
  int status = 0;
  // Stays 0 while the child has not been collected, also when Drain gave up and the loop below is
  // never entered.
  pid_t ended = 0;
  while (finished && (ended = waitpid(pid, &status, WNOHANG)) == 0) {
    if (Clock::now() >= deadline) {
      finished = false;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (ended <= 0) {
    // A child that overran the deadline is killed and then collected before the exception is
    // thrown, so it does not outlive the call.
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (!finished) {
    throw HarnessError(argv[0] + " did not end within 10 s; output so far:\n" + result.out +
                       result.err);
  }
  // A death by signal is reported as a shell does it: SIGTERM, number 15, gives 143.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// ---------------------------------------------------------------------------
// TmuxSession

TmuxSession::TmuxSession(const Options& options) {
  static std::atomic<int> sessions{0};
  const int number = ++sessions;
  // The process id keeps test programs running side by side apart, the number the sessions within
  // one of them.
  socket_ = "zolp-e2e-" + std::to_string(getpid()) + "-" + std::to_string(number);
  if (!options.work) throw HarnessError("TmuxSession needs a WorkDir");
  status_file_ = options.work->dir().parent_path() / ("exit-status-" + std::to_string(number));
  pid_file_ = options.work->dir().parent_path() / ("pid-" + std::to_string(number));

  // tmux does not always collect the exit status of a pane's program, so a
  // shell runs the program and leaves its status in a file; it prints nothing.
  // It ignores the hang-up of a closed terminal until the program has ended.
  // An inner shell notes its process id, which the program then takes over.
  const auto written = [](const std::filesystem::path& file) {
    // The text goes to a second file that is then renamed. A rename within a directory is atomic,
    // so ExitStatus() and ProgramPid() see either no file or a complete one, never a half-written
    // number.
    return " >\"" + file.string() + ".new\" && mv \"" + file.string() + ".new\" \"" +
           file.string() + "\"";
  };
  // The signal is caught with an empty command rather than ignored with an empty string: an
  // ignored signal stays ignored across exec, whereas a caught one goes back to its default, so
  // the program still receives its own SIGHUP.
  std::string run = "trap : HUP; ";
  if (!options.before.empty()) run += options.before + "; ";
  // The outer $0 and $@ are the program and its arguments, passed on to the inner shell under the
  // same names, so they need no quoting here. exec keeps the process id that $$ has just written.
  // The $? is the program's status, 128 plus the number after a signal.
  run += "/bin/sh -c 'echo $$" + written(pid_file_) +
         "; exec \"$0\" \"$@\"' \"$0\" \"$@\"; echo $?" + written(status_file_);
  // Runs after the status file is in place, so WaitForExit() may return before any output of this
  // command is on the screen.
  if (!options.after.empty()) run += "; " + options.after;
  watchdog_ = StartWatchdog(socket_);
  // The pane must stay once the program ends, and that has to be set before
  // the program starts: it may end at once.
  std::vector<std::string> args = {"-f", "/dev/null", "start-server"};
  // tmux takes a lone ";" argument as the separator between commands, so one call starts the
  // server, sets the options and opens the session, in that order.
  const auto then = [&](std::initializer_list<std::string> command) {
    args.push_back(";");
    args.insert(args.end(), command);
  };
  then({"set-option", "-g", "remain-on-exit", "on"});
  // An empty format keeps tmux from writing its own notice about the dead pane over the program's
  // last screen.
  then({"set-option", "-gw", "remain-on-exit-format", ""});
  then({"new-session", "-d", "-x", std::to_string(options.width), "-y",
        std::to_string(options.height), "-c", options.work->dir().string(), "--", "env", "-i"});
  for (const auto& e : options.work->ProgramEnvironment()) args.push_back(e);
  // env lets a later assignment win, so an extra "TERM=vt100" replaces the TERM set by
  // ProgramEnvironment().
  for (const auto& e : options.extra_env) args.push_back(e);
  args.insert(args.end(), {"/bin/sh", "-c", run});
  for (const auto& a : options.command) args.push_back(a);
  try {
    Tmux(args);
    socket_path_ = Display("#{socket_path}");
  } catch (const HarnessError&) {
    close(watchdog_);  // no destructor: the watchdog kills whatever started
    throw;
  }
  // The line feed ends the watchdog's read; from then on it waits in cat for the pipe to close.
  const std::string line = socket_path_ + "\n";
  if (write(watchdog_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    close(watchdog_);
    throw HarnessError("cannot tell the tmux server's watchdog its socket");
  }
}

TmuxSession::~TmuxSession() {
  // A destructor must not throw, and the server may have ended by itself, for example after
  // CloseTerminal() took its only pane.
  try {
    Tmux({"kill-server"});
  } catch (const HarnessError&) {
    // Already gone.
  }
  std::error_code ec;
  if (!socket_path_.empty()) fs::remove(socket_path_, ec);
  close(watchdog_);  // its kill-server then finds nothing left
}

std::string TmuxSession::Tmux(const std::vector<std::string>& args) {
  // The socket name ties each command to this session's own server, apart from any the user runs.
  std::vector<std::string> argv = {ZOLP_TMUX_BINARY, "-L", socket_};
  argv.insert(argv.end(), args.begin(), args.end());
  CommandResult result;
  try {
    result = RunCommand(argv, {}, TmuxEnvironment());
  } catch (const HarnessError& e) {
    throw HarnessError(std::string(e.what()) + "\n(tmux is needed; ./run-tests installs it)");
  }
  if (result.exit_status != 0) {
    std::string command = "tmux";
    for (const auto& a : args) command += " " + a;
    throw HarnessError(command + "\nfailed (status " + std::to_string(result.exit_status) +
                       "): " + result.err);
  }
  return result.out;
}

Capture TmuxSession::Screen() {
  Capture capture;
  // Without -N tmux leaves out the blanks at the end of a row, which is why expected rows go
  // through TrimRight() before they are compared.
  capture.rows = SplitLines(Tmux({"capture-pane", "-p"}));
  return capture;
}

std::string TmuxSession::Snapshot() {
  // With -e the colours and attributes are part of the text, and the cursor is added, so a change
  // in any of them makes two snapshots differ. The parts come from two commands, so a redraw can
  // fall between them; StableSnapshot() and WaitForSnapshot() therefore look repeatedly.
  return Tmux({"capture-pane", "-p", "-e"}) +
         Tmux({"display-message", "-p", "cursor #{cursor_x},#{cursor_y} shown #{cursor_flag}"});
}

void TmuxSession::Type(std::string_view text) {
  // With -l the text is typed letter by letter, so "Down" gives four letters and not the arrow
  // key. The "--" lets the text begin with a dash.
  Tmux({"send-keys", "-l", "--", std::string(text)});
}

void TmuxSession::Press(std::string_view key) {
  Tmux({"send-keys", "--", std::string(key)});
}

void TmuxSession::PressEscape() {
  // Taken before the key is sent, or a quick reaction would already be part of it. Waiting for a
  // change matters because a key sent right after Escape could be read together with it as one
  // sequence. An Escape that changes nothing ends in a timeout.
  const std::string before = Snapshot();
  Press("Escape");
  const auto deadline = Clock::now() + kWaitTimeout;
  while (Clock::now() < deadline) {
    if (Ended() || Snapshot() != before) return;
    std::this_thread::sleep_for(kPollInterval);
  }
  Fail("timed out waiting for the screen to change after Escape", Screen().Show());
}

bool TmuxSession::Ended() {
  return !ExitStatus().empty();
}

int TmuxSession::RunningProgramPid() {
  const std::string shell = TrimRight(Tmux({"display-message", "-p", "#{pane_pid}"}));
  const std::string pid = shell.substr(0, shell.find('\n'));
  std::ifstream children("/proc/" + pid + "/task/" + pid + "/children");
  // The pane's own process is the outer shell, so the program is looked for among its children.
  // With no child, or no such file, nothing is read and the result stays 0.
  int child = 0;
  children >> child;
  return child;
}

std::string TmuxSession::ExitStatus() {
  std::ifstream in(status_file_);
  std::string status;
  std::getline(in, status);
  return status;
}

Capture TmuxSession::WaitUntil(std::string_view what,
                               const std::function<bool(const Capture&)>& done) {
  const auto deadline = Clock::now() + kWaitTimeout;
  for (;;) {
    // Look at "ended" first: a screen read after it is the final one.
    const bool ended = Ended();
    Capture capture = Screen();
    // Asked before the program's end is acted on, so a condition that the final screen meets still
    // succeeds.
    if (done(capture)) return capture;
    if (ended) {
      Fail("the program ended (status " + ExitStatus() + ") before " + std::string(what),
           capture.Show());
    }
    if (Clock::now() >= deadline)
      Fail("timed out waiting for " + std::string(what), capture.Show());
    std::this_thread::sleep_for(kPollInterval);
  }
}

Capture TmuxSession::WaitForText(std::string_view text) {
  return WaitUntil("\"" + std::string(text) + "\" on the screen",
                   [&](const Capture& c) { return c.Contains(text); });
}

Capture TmuxSession::WaitForRow(int n, std::string_view text) {
  const std::string wanted = TrimRight(text);
  return WaitUntil("row " + std::to_string(n) + " to read \"" + wanted + "\"",
                   [&](const Capture& c) { return c.Row(n) == wanted; });
}

Capture TmuxSession::WaitForRows(const std::vector<std::pair<int, std::string>>& rows) {
  std::string what = "rows";
  for (const auto& [n, text] : rows) what += " " + std::to_string(n);
  const auto matches = [&](const Capture& c) {
    // All rows must match in one and the same capture; separate calls of WaitForRow() could each
    // be met by a different screen.
    return std::all_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return c.Row(row.first) == TrimRight(row.second); });
  };
  try {
    return WaitUntil(what, matches);
  } catch (const HarnessError& e) {
    std::string detail = e.what();
    // The screen is read again for the message, which lists only the rows that still differ.
    const Capture last = Screen();
    for (const auto& [n, text] : rows) {
      if (last.Row(n) != TrimRight(text)) {
        detail += "row " + std::to_string(n) + " should read \"" + TrimRight(text) + "\"\n";
      }
    }
    throw HarnessError(detail);
  }
}

void TmuxSession::WaitForSnapshot(const std::string& before) {
  const auto deadline = Clock::now() + kWaitTimeout;
  std::string now;
  while (Clock::now() < deadline) {
    now = Snapshot();
    if (now == before) return;
    std::this_thread::sleep_for(kPollInterval);
  }
  Fail("timed out waiting for the earlier screen to come back",
       "expected (with attributes):\n" + before + "\nbut the screen is:\n" + now);
}

int TmuxSession::WaitForExit() {
  const auto deadline = Clock::now() + kWaitTimeout;
  for (;;) {
    const std::string status = ExitStatus();
    // Needs nothing but the status file, so it also works after CloseTerminal(), when there is no
    // pane left to ask.
    if (!status.empty()) return std::stoi(status);
    if (Clock::now() >= deadline) Fail("timed out waiting for the program to end", Screen().Show());
    std::this_thread::sleep_for(kPollInterval);
  }
}

void TmuxSession::Resize(int width, int height) {
  // Returns without waiting for the program to redraw; callers wait for the new screen themselves.
  Tmux({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
}

pid_t TmuxSession::ProgramPid() {
  const auto deadline = Clock::now() + kWaitTimeout;
  for (;;) {
    std::ifstream in(pid_file_);
    pid_t pid = 0;
    // The file does not exist until the inner shell has run, and a failed read just means another
    // try.
    if (in >> pid && pid > 0) return pid;
    if (Clock::now() >= deadline)
      Fail("timed out waiting for the program to start", Screen().Show());
    std::this_thread::sleep_for(kPollInterval);
  }
}

void TmuxSession::Signal(int sig) {
  // Once the program has ended its process id may belong to another one.
  if (Ended()) throw HarnessError("cannot signal the program: it has ended");
  // A positive process id reaches that process alone, so the shell around it lives on to record
  // the exit status.
  if (kill(ProgramPid(), sig) != 0) {
    throw HarnessError("cannot signal the program: " + std::string(std::strerror(errno)));
  }
}

void TmuxSession::CloseTerminal() {
  // The program loses its terminal as if the window had been closed. The outer shell survives the
  // hang-up through its trap and still writes the status.
  Tmux({"kill-pane"});
}

std::string TmuxSession::Display(std::string_view format) {
  std::string out = Tmux({"display-message", "-p", std::string(format)});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

Capture TmuxSession::ScreenAndHistory() {
  Capture capture;
  // "-S -" starts at the top of the history, so row numbers here are not screen rows once
  // something has scrolled off.
  capture.rows = SplitLines(Tmux({"capture-pane", "-p", "-S", "-"}));
  return capture;
}

std::string TmuxSession::AttributedScreen() {
  return Tmux({"capture-pane", "-p", "-e"});
}

void TmuxSession::Fail(std::string_view headline, const std::string& last) {
  // Leaves by throwing in each case, which is why the loops and functions that end in a call of it
  // need no return value after it.
  throw HarnessError(std::string(headline) + "\nlast screen:\n" + last);
}

std::string TmuxSession::StableSnapshot() {
  std::string last = Snapshot();
  for (const auto deadline = Clock::now() + kWaitTimeout; Clock::now() < deadline;) {
    std::this_thread::sleep_for(kPollInterval);
    std::string now = Snapshot();
    // Settled means that two snapshots taken at least one poll interval apart are equal. Call it
    // after waiting for a known text, since a screen on which nothing has been drawn yet is stable
    // too.
    if (now == last) return now;
    last = std::move(now);
  }
  Fail("timed out waiting for the screen to settle", Screen().Show());
}

}  // namespace zolp::e2e
