#include "platform/program_main.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/curses_terminal.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/stop_signal.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

void PrintHelp(const ProgramSpec& spec) {
  std::printf(
      "%s (%s): %s\n"
      "usage: %s [SETUP-FILE-NAME]\n"
      "\n"
      "The suite is normally started with ./zolp, which starts homebase; the programs\n"
      "homebase, pickshop, poolfix and tallyman then start one another and pass on the\n"
      "name of the setup file in use (for example MYPOOL.CRL). They need a terminal of\n"
      "at least 80 columns and 25 rows.\n"
      "\n"
      "Options:\n"
      "  --help            show this text and exit\n"
      "  --version         show the version and exit\n"
      "\n"
      "Environment:\n"
      "  ZOLP_PRINTER      the printer LPT1: a command fed the printout on its standard\n"
      "                    input (default: lp), or file:PATH to append it to a file\n"
      "  ZOLP_DRIVE_A..Z   the directory that stands for drive A: .. Z:\n"
      "  ESCDELAY          milliseconds to wait for the rest of a key after Escape\n"
      "                    (default 25)\n"
      "  NO_COLOR          when set and not empty, draw without colours\n"
      "  ZOLP_SEED         a number (or any text) that fixes the computer drafter's\n"
      "                    draws, so that a draft can be played again (default: the\n"
      "                    clock)\n",
      spec.name, spec.title, spec.summary, spec.name);
}

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

/// A program name of the suite is letters and digits; anything else could climb
/// out of the suite's directory.
bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

/// The running executable as the system names it (empty when it cannot
/// say). The system keeps naming the file that was started, also once it
/// has been renamed, or replaced or removed (the name then ends in
/// " (deleted)", in the same folder), so it is asked at a hand-over, the one
/// thing that needs it: at the start the C library has just asked the same.
std::string ExecutablePath() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

/// The directory of the running executable, where its siblings live. Worked
/// out at a hand-over, the one thing that needs it, since making the paths
/// costs a start more than all the rest of the command line. `current` is
/// the directory the program was started in, which a relative argv[0] (when
/// the system cannot name the executable) starts from.
fs::path ProgramDirectory(const fs::path& current, const char* argv0) {
  if (const std::string executable = ExecutablePath(); !executable.empty()) {
    return fs::path(executable).parent_path();
  }
  const fs::path p = current / (argv0 != nullptr ? argv0 : "");
  return p.parent_path();
}

/// The folder a process works in that has been removed: the system still
/// names it, marked deleted. Empty when it cannot say.
std::string RemovedFolderName() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/cwd", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string name(buf, static_cast<std::size_t>(n));
  constexpr std::string_view kDeleted = " (deleted)";
  if (name.ends_with(kDeleted)) name.resize(name.size() - kDeleted.size());
  return name;
}

/// Once the suite has ended and the terminal is back, started by ./zolp
/// (ZOLP_TELL_FOLDER set), the user is told where the files are: no screen
/// of the suite names the folder. Not when the folder has gone since.
void TellTheFolder(const EnvLookup& env, const fs::path& current) {
  const std::optional<std::string> tell = env("ZOLP_TELL_FOLDER");
  if (!tell || tell->empty()) return;
  std::error_code ec;
  if (!fs::is_directory(current, ec)) return;
  std::fprintf(stderr, "zolp: your files (setups, drafts, reports) are in %s\n", current.c_str());
}

void SleepMs(int ms) {
  if (ms <= 0) return;
  timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1'000'000L};
  while (::nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

double ClockSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

/// The signals whose handling this process changes for the whole run and
/// gives back at a hand-over: SIGPIPE (the printer ignores it) and SIGXFSZ.
constexpr int kSignalsSetForTheRun[] = {SIGPIPE, SIGXFSZ};

/// How those signals were handled when the process started.
struct SignalsAtStart {
  struct sigaction actions[std::size(kSignalsSetForTheRun)] = {};
};

/// A file that grows past the limit of file sizes (ulimit -f) must not end
/// the program without a word, the terminal left raw, as SIGXFSZ would: with
/// it ignored, the write fails with EFBIG, which the file layer reports as a
/// full disk.
void IgnoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

/// Replaces this process with the program at `path`. Returns (the errno
/// value) only when it could not be started; the signal state is then as
/// before.
int StartInstead(const fs::path& path, const std::string& setup_file_name,
                 const SignalsAtStart& at_start) {
  // The next program starts with no signal blocked and with SIGPIPE and
  // SIGXFSZ as this one found them. Caught signals return to their defaults
  // by themselves.
  sigset_t none, old_mask;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, &old_mask);
  SignalsAtStart now;
  for (std::size_t i = 0; i < std::size(kSignalsSetForTheRun); ++i) {
    ::sigaction(kSignalsSetForTheRun[i], &at_start.actions[i], &now.actions[i]);
  }

  std::string program = path.string();
  std::string setup = setup_file_name;
  std::string end_of_options = "--";
  std::vector<char*> args{program.data()};
  if (!setup.empty()) {
    if (setup[0] == '-') args.push_back(end_of_options.data());
    args.push_back(setup.data());
  }
  args.push_back(nullptr);
  ::execv(program.c_str(), args.data());

  const int err = errno;
  for (std::size_t i = 0; i < std::size(kSignalsSetForTheRun); ++i) {
    ::sigaction(kSignalsSetForTheRun[i], &now.actions[i], nullptr);
  }
  ::sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  return err;
}

}  // namespace

int ProgramMain(int argc, char** argv, const ProgramSpec& spec) {
  const char* name = spec.name;
  std::string setup;
  bool have_setup = false;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_done && arg == "--help") {
      PrintHelp(spec);
      return 0;
    }
    if (!options_done && arg == "--version") {
      std::printf("%s (ZOLP) %s\n", name, ZOLP_VERSION);
      return 0;
    }
    if (!options_done && arg == "--") {
      options_done = true;
      continue;
    }
    if (!options_done && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "%s: unknown option %s\nusage: %s [SETUP-FILE-NAME] (or --help)\n", name,
                   argv[i], name);
      return 2;
    }
    if (have_setup) {
      std::fprintf(stderr, "%s: too many arguments\nusage: %s [SETUP-FILE-NAME] (or --help)\n",
                   name, name);
      return 2;
    }
    setup = arg;
    have_setup = true;
  }

  for (auto [fd, what] : {std::pair{STDIN_FILENO, "input"}, std::pair{STDOUT_FILENO, "output"}}) {
    if (!::isatty(fd)) {
      std::fprintf(stderr,
                   "%s: standard %s is not a terminal; start the suite from a terminal window "
                   "(80 x 25 or larger)\n",
                   name, what);
      return 2;
    }
  }

  // The folder of the suite's files, removed while the program before this
  // one ran: nothing can be read or saved there, and the program before has
  // told so on its screen. Said in one line, without taking the terminal.
  std::error_code cwd_error;
  const fs::path current = fs::current_path(cwd_error);
  if (cwd_error) {
    const std::string folder = RemovedFolderName();
    const std::string named = folder.empty() ? "" : ", " + folder + ",";
    std::fprintf(stderr,
                 "%s: the folder of the suite's files%s has been removed.\n"
                 "Nothing can be read or saved there: put it back, or start again with ./zolp.\n",
                 name, named.c_str());
    return 1;
  }

  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  SignalsAtStart signals_at_start;
  for (std::size_t i = 0; i < std::size(kSignalsSetForTheRun); ++i) {
    ::sigaction(kSignalsSetForTheRun[i], nullptr, &signals_at_start.actions[i]);
  }
  IgnoreFileSizeSignal();

  std::optional<CursesTerminal> terminal;
  try {
    terminal.emplace(name);
    const EnvLookup env = ProcessEnvironment();
    FileSystem files(current, env);
    const std::unique_ptr<Printer> printer = MakeSystemPrinter(env);
    Machine machine{Screen{}, *terminal, files, *printer, ClockSeconds, SleepMs};

    try {
      HandOverRequest request = spec.run(machine, setup);
      for (;;) {
        if (request.program.empty()) {
          terminal->Finish(machine.screen.image());
          TellTheFolder(env, current);
          return request.exit_status;
        }
        const std::string next = Lower(request.program);
        const fs::path path = ProgramDirectory(current, argv0) / next;
        // A job left open is not known to be whole: it must not print when
        // the command's input closes with this process.
        printer->CancelJob();
        terminal->Suspend();
        // From here on nothing reads keys: a stop signal ends the process at
        // once, and one that came just before is acted on here.
        SetStopEndsAtOnce(true);
        if (PendingStopSignal() != 0) {
          SetStopEndsAtOnce(false);
          ThrowIfStopSignal();
        }
        const int err = PlainName(next)
                            ? StartInstead(path, request.setup_file_name, signals_at_start)
                            : ENOENT;
        SetStopEndsAtOnce(false);
        // Still here: the program could not be started.
        if (next == "homebase" || !spec.start_failed) {
          terminal->Finish(machine.screen.image());
          std::fprintf(stderr, "%s: cannot start %s (%s): %s\n", name, next.c_str(), path.c_str(),
                       std::strerror(err));
          return 1;
        }
        terminal->Resume();
        request = spec.start_failed(machine, request);
      }
    } catch (const StopSignal& stop) {
      // Stopped from outside: ended as a normal end is, with the last screen
      // left readable, and nothing left half done on the printer or the disk.
      printer->CancelJob();
      terminal->Finish(machine.screen.image());
      RemoveRegisteredFiles();
      // A closed window (SIGHUP) leaves nobody to read the line.
      if (stop.signal != SIGHUP) TellTheFolder(env, current);
      return 128 + stop.signal;
    }
  } catch (const StopSignal& stop) {
    if (terminal) terminal->Suspend();
    RemoveRegisteredFiles();
    return 128 + stop.signal;
  } catch (const TerminalGone& gone) {
    if (terminal) terminal->Suspend();
    RemoveRegisteredFiles();
    std::fprintf(stderr, "%s: %s\n", name, gone.message.c_str());
    return gone.exit_status;
  } catch (const std::exception& e) {
    if (terminal) terminal->Suspend();
    RemoveRegisteredFiles();
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  } catch (...) {
    if (terminal) terminal->Suspend();
    RemoveRegisteredFiles();
    std::fprintf(stderr, "%s: stopped by an unexpected failure\n", name);
    return 1;
  }
}

}  // namespace zolp
