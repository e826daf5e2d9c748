// A whole machine for tests: the virtual terminal, a fresh directory as the
// current directory, a printer that keeps what it was sent, an instant clock.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/virtual_terminal.h"

namespace zolp::testing {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

/// Runs `action` in a child process whose address space may grow by at most
/// `room` bytes; the result is the child's exit status (-1 when it died).
inline int InChildWithRoom(std::size_t room, const std::function<int()>& action) {
  pid_t pid = ::fork();
  if (pid == 0) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max =
        pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + room;
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(99);
    ::_exit(action());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Runs `action` in a child process that the system kills as soon as it
/// writes a file past `limit` bytes (the file size limit): a write cut off in
/// the middle, as by a crash. Returns the child's pid when it was killed so,
/// or -1 when it ended by itself.
inline pid_t KilledMidWrite(std::size_t limit, const std::function<void()>& action) {
  pid_t pid = ::fork();
  if (pid == 0) {
    rlimit no_core{0, 0}, small{limit, limit};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::setrlimit(RLIMIT_FSIZE, &small);
    action();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? pid : -1;
}

/// A directory that lives as long as the object.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zolp-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

  /// Writes a file byte for byte.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

/// The bytes of a text file holding these lines, each ended by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

/// Row r of a screen image (as the user saw it), as UTF-8 without trailing blanks.
inline std::string RowOf(const ScreenImage& image, int r) {
  std::string bytes(kCols, ' ');
  for (int c = 0; c < kCols; ++c) bytes[c] = static_cast<char>(image.cells[(r - 1) * kCols + c].ch);
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return Cp437ToUtf8(bytes);
}

/// Rows first..last of a screen image, each as RowOf gives it, ended by a
/// line feed: a block of the screen to compare with one raw string literal.
inline std::string RowsOf(const ScreenImage& image, int first, int last) {
  std::string block;
  for (int r = first; r <= last; ++r) block += RowOf(image, r) + "\n";
  return block;
}

class RecordingPrinter : public Printer {
 public:
  int Send(std::string_view bytes) override {
    if (fail_sends > 0) {
      --fail_sends;
      return 25;
    }
    output.append(bytes);
    return 0;
  }
  int EndJob() override {
    ++jobs;
    return 0;
  }
  void CancelJob() override { ++cancelled; }
  std::string output;
  int jobs = 0;        ///< jobs ended, to be printed
  int cancelled = 0;   ///< jobs given up
  int fail_sends = 0;  ///< the next n sends fail as a printer fault
};

/// The virtual terminal that also keeps every screen presented, not only
/// those at a key: the progress of a load or of a report to a file shows
/// between keys.
struct FrameTerminal : VirtualTerminal {
  void Present(const ScreenImage& image) override {
    VirtualTerminal::Present(image);
    frames.push_back(image);
  }
  std::vector<ScreenImage> frames;
};

/// A whole machine for a test: the files in a fresh directory, an instant
/// clock, and a terminal and printer of the test's choosing (the virtual
/// terminal and the recording printer unless a test needs its own kind).
/// Everything a test reads goes through this one machine, so no part of it
/// can be left unused by mistake.
template <typename TerminalT = VirtualTerminal, typename PrinterT = RecordingPrinter>
struct BasicTestMachine {
  BasicTestMachine()
      : files(dir.path(),
              [this](const std::string& k) -> std::optional<std::string> {
                auto it = env.find(k);
                if (it == env.end()) return std::nullopt;
                return it->second;
              }),
        m{Screen{},
          term,
          files,
          printer,
          [] { return 1000.0; },
          [this](int ms) { slept_ms += ms; }} {}
  BasicTestMachine(const BasicTestMachine&) = delete;
  BasicTestMachine& operator=(const BasicTestMachine&) = delete;

  /// Row r of the screen model as UTF-8, 80 cells.
  std::string Row(int r) const { return Cp437ToUtf8(m.screen.RowBytes(r)); }
  /// The same without trailing blanks.
  std::string Text(int r) const { return RowOf(m.screen.image(), r); }
  /// Rows first..last of the screen model without trailing blanks, one line
  /// each, so a test can compare a block of the screen with one literal.
  std::string Rows(int first, int last) const { return RowsOf(m.screen.image(), first, last); }

  TempDir dir;
  std::map<std::string, std::string> env;
  TerminalT term;
  FileSystem files;
  PrinterT printer;
  int slept_ms = 0;  ///< pauses asked for, in milliseconds (they take no time)
  Machine m;
};

using TestMachine = BasicTestMachine<>;

/// Runs programs of the suite one after the other as their hand-overs say,
/// on one machine, starting with `first`: each entry of `programs` runs the
/// program of that name with the shared setup file name. Ends at a hand-over
/// to the shell (an empty program) or to a program not in the table, and
/// returns that hand-over; `trail` gets the names of the programs run.
using ProgramTable =
    std::map<std::string, std::function<HandOverRequest(Machine&, const std::string&)>>;
inline HandOverRequest FollowHandOvers(Machine& m, const ProgramTable& programs,
                                       HandOverRequest first,
                                       std::vector<std::string>* trail = nullptr) {
  HandOverRequest next = std::move(first);
  for (int step = 0; step < 100; ++step) {
    auto it = programs.find(next.program);
    if (it == programs.end()) return next;
    if (trail != nullptr) trail->push_back(next.program);
    next = it->second(m, next.setup_file_name);
  }
  throw std::runtime_error("more than 100 hand-overs: the programs hand over in a circle");
}

/// Fails each file operation of a scenario in turn. A dry run counts the
/// scenario's operations; then, for n = 1 .. that count, a fresh machine is
/// prepared, its n-th operation fails with `err`, and the scenario runs
/// (a DosError or the key script running out ends it quietly: what counts is
/// what the files hold afterwards), and `check(machine, n)` looks at it.
/// Returns the number of operations walked.
template <typename MachineT = TestMachine, typename Prepare, typename Scenario, typename Check>
int FailEachOperation(int err, Prepare&& prepare, Scenario&& scenario, Check&& check) {
  auto run = [&](MachineT& t) {
    try {
      scenario(t);
    } catch (const DosError&) {
    } catch (const KeysExhausted&) {
    }
  };
  int total = 0;
  {
    MachineT dry;
    prepare(dry);
    run(dry);
    total = dry.files.operations();
  }
  for (int n = 1; n <= total; ++n) {
    MachineT t;
    prepare(t);
    t.files.FailOperation(n, err);
    run(t);
    check(t, n);
  }
  return total;
}

}  // namespace zolp::testing
