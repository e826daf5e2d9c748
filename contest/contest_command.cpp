/*
 * Checks contest submissions in parallel and writes the standings. The calling thread reads the
 * arguments, loads the season and lists folders into a bounded queue. Worker threads take folders
 * from it and put results into tallies of their own. Once the queue is closed and the workers are
 * joined, the tallies are merged and the four outputs are written as a set. That order matters:
 * workers must run before the listing starts, and the tallies carry no lock, so they may be read
 * together only after the join.
 */
#include "contest/contest_command.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "contest/delivered_season.h"
#include "contest/season.h"
#include "contest/standings.h"
#include "contest/standings_page.h"
#include "contest/standings_report.h"
#include "contest/submission.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: zolp-contest [--season YEAR] [-o OUTDIR] [--data DIR] [--jobs N] FOLDER...";
// When this many folders wait, the listing pauses until a worker takes one, which bounds the
// memory used for a very large contest.
constexpr std::size_t kQueueLength = 1024;
constexpr int kMostJobs = 256;

void PrintHelp(std::ostream& out) {
  out << "zolp-contest (ZOLP): checks and ranks the submissions of a contest of the ZOLP\n"
         "fantasy-baseball draft suite\n"
      << kUsage
      << "\n"
         "\n"
         "Each FOLDER holds one submission as the submission diskette writes it\n"
         "(SERIALNU.MBR, the setup file NAME.CRL, MASTER.S90 and the draft NAME.90B), or\n"
         "is a folder of such folders. Every entry is scored by the delivered data: its\n"
         "team by the points its players made in the season as it was played, beside\n"
         "those of the season before; a submission's own data base is never used.\n"
         "\n"
         "Options:\n"
         "  --season YEAR      the contest season, 1978-1992 (default: 1990)\n"
         "  -o, --output DIR   the folder for the standings (default: the current folder)\n"
         "  --data DIR         the delivered data: MASTER.Syy and the season's results\n"
         "                     PLAYED.Syy, in DIR for 1990 and in DIR/seasons/YEAR for the\n"
         "                     other seasons (default: the suite's data folder)\n"
         "  --jobs N           check with N threads (default: one per core)\n"
         "  --help             show this text and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "Written into the output folder, each replaced whole:\n"
         "  standings.txt      the standings as an 80-column report\n"
         "  standings.csv      Rank,Serial,Team,Owner,Points,Points last season,Margin\n"
         "  rejected.csv       Folder,Serial,Reason: each rejected submission and why\n"
         "  standings.html     one page: a chart of the points, each position's best\n"
         "                     picks, the standings and the rejected submissions\n"
         "\n"
         "Exit status: 0 the standings were written (rejected submissions are no error);\n"
         "1 the delivered data is missing or an output could not be written; 2 a wrong\n"
         "command line.\n";
}

// Defaults hold until an option replaces them. Two are settled later in RunContestCommand: jobs 0
// becomes one thread per core, and an unset data means the folder passed in by the caller.
struct Options {
  int season = kDefaultContestSeason;
  std::string output = ".";
  std::optional<std::string> data;
  int jobs = 0;
  std::vector<std::string> folders;
};

// Returns an exit status when the run ends here, for help, version or a wrong command line, and
// nothing when it should go on. Arguments are taken from left to right, so an unknown option
// before --help is reported and the help is not shown. An option given twice keeps its last value.
std::optional<int> ParseArguments(const std::vector<std::string>& args, Options& options,
                                  std::ostream& out, std::ostream& err) {
  auto bad = [&err](const std::string& what) {
    err << "zolp-contest: " << what << "\n" << kUsage << " (or --help)\n";
    return kContestBadCommand;
  };
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" or an empty argument counts as a folder, and so does whatever follows "--", even
    // if it starts with a dash.
    if (options_done || arg.size() < 2 || arg[0] != '-') {
      options.folders.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_done = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      PrintHelp(out);
      return kContestDone;
    }
    if (arg == "--version") {
      out << "zolp-contest (ZOLP) " << ZOLP_VERSION << "\n";
      return kContestDone;
    }
    const std::size_t eq = arg.find('=');
    // Without an equals sign eq is npos and substr takes the whole argument; "--season=1985" gives
    // "--season" here and "1985" as the value below.
    const std::string option = arg.substr(0, eq);
    if (option != "--season" && option != "--output" && option != "-o" && option != "--data" &&
        option != "--jobs") {
      return bad("unknown option " + arg);
    }
    // The short form takes its value from the next argument, so "-o=DIR" is refused while
    // "--output=DIR" is accepted.
    if (eq != std::string::npos && option == "-o") return bad("unknown option " + arg);
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is consumed whatever it looks like: "-o --jobs" names an output folder
      // called "--jobs".
      value = args[++i];
    } else {
      return bad(option + " needs a value");
    }
    if (value.empty()) return bad(option + " needs a value");
    if (option == "--season") {
      std::optional<int> season = ContestSeasonOf(value);
      if (!season) {
        return bad("--season " + value + " is not a contest season (" +
                   std::to_string(kFirstContestSeason) + "-" + std::to_string(kLastContestSeason) +
                   ")");
      }
      options.season = *season;
    } else if (option == "--jobs") {
      int jobs = 0;
      for (char c : value) {
        // The limit is tested before each further digit, so the number cannot overflow: at most
        // 256 is multiplied, giving 2569, which the check after the loop refuses.
        if (c < '0' || c > '9' || jobs > kMostJobs) return bad("--jobs " + value + " is not 1-256");
        jobs = jobs * 10 + (c - '0');
      }
      if (jobs < 1 || jobs > kMostJobs) return bad("--jobs " + value + " is not 1-256");
      options.jobs = jobs;
    } else if (option == "--data") {
      options.data = value;
    } else {
      options.output = value;
    }
  }
  if (options.folders.empty()) return bad("name the folders of the submissions");
  return std::nullopt;
}

/// The submissions' folders between the listing and the threads.
class FolderQueue {
 public:
  // Waits while the queue is full. Something must already be taking folders, or this would never
  // return.
  void Push(std::string folder) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return folders_.size() < kQueueLength; });
    folders_.push_back(std::move(folder));
    ready_.notify_one();
  }
  // Called after the last Push. It wakes all waiting workers, since each one has to see that
  // nothing more will come.
  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    ready_.notify_all();
  }
  // Gives nothing only when the queue is both closed and empty, so folders queued before Close are
  // still handed out.
  std::optional<std::string> Pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !folders_.empty() || closed_; });
    if (folders_.empty()) return std::nullopt;
    std::string folder = std::move(folders_.front());
    folders_.pop_front();
    room_.notify_one();
    return folder;
  }

 private:
  // Guards folders_ and closed_. Workers wait on ready_ for a folder or the close; Push waits on
  // room_ for a free place.
  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::deque<std::string> folders_;
  bool closed_ = false;
};

// Avoids a doubled slash: "subs/" and "A" give "subs/A", as do "subs" and "A".
std::string Joined(const std::string& folder, const char* name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// closedir also closes the descriptor given to fdopendir, so ListFolder and RemoveLeftTemporaries
// do not close it themselves once the DIR exists.
struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

/// A folder as the file system knows it: two names of one folder are one.
using FolderId = std::pair<dev_t, ino_t>;

/// What the listing has seen: the output folder, never a submission, and
/// the submissions' folders queued so far, so that a folder named twice (by
/// itself and again through the folder above it) is checked once.
struct Listing {
  // Left empty when the folder's identity cannot be read; no submission folder then compares equal
  // to it.
  std::optional<FolderId> output;
  std::set<FolderId> queued;
};

/// Lists a FOLDER of the command line: itself when it holds a submission's
/// files (or nothing else), otherwise each folder in it. A folder that
/// cannot be listed is rejected here.
void ListFolder(const std::string& folder, const fs::path& current, FolderQueue& queue,
                ContestTally& walker, Listing& listing) {
  // A relative folder is resolved against current, while an absolute one replaces it. The path is
  // used for opening, and the folder as typed is what the reports show.
  const fs::path path = current / folder;
  // The walker tally belongs to the listing thread alone while the workers run, so a rejection is
  // added without a lock.
  auto reject = [&](const std::string& why) { walker.rejected.push_back({folder, "", why}); };
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return reject("there is no such folder");
    if (errno == ENOTDIR) return reject("it is not a folder");
    return reject(std::string("the folder cannot be read (") + std::strerror(errno) + ")");
  }
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
  if (!dir) {
    ::close(fd);
    return reject(std::string("the folder cannot be read (") + std::strerror(errno) + ")");
  }
  struct stat self {};
  const bool known = ::fstat(fd, &self) == 0;
  // Queues the folder itself; false when it was queued already.
  auto push_self = [&] {
    // If fstat failed there is no identity to compare, and the folder is queued without the check
    // for duplicates.
    if (known && !listing.queued.insert({self.st_dev, self.st_ino}).second) return;
    // An item carries the path to open and the name to show, parted by a newline: with current
    // "/c" and folder "subs" it is "/c/subs", newline, "subs". The worker splits it at the first
    // newline.
    queue.Push(path.string() + '\n' + folder);
  };
  errno = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    // One matching name is enough to take the folder as a submission, and its subfolders are then
    // not listed.
    if (IsSubmissionFileName(entry->d_name)) return push_self();
  }
  ::rewinddir(dir.get());
  bool any = false;
  while (const dirent* entry = ::readdir(dir.get())) {
    // Leaves out "." and "..", which would queue this folder and its parent, and hidden entries
    // too.
    if (entry->d_name[0] == '.') continue;
    // Saves a stat for entries known not to be folders. Links and unknown types go on to fstatat,
    // which follows links, so a link to a folder counts as a folder.
    if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK) {
      continue;
    }
    struct stat st {};
    if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) != 0 || !S_ISDIR(st.st_mode)) {
      continue;
    }
    // Set before the next test on purpose: a folder whose subfolders were all queued already, or
    // that holds just the output folder, is not itself a submission.
    any = true;
    const FolderId id{st.st_dev, st.st_ino};
    if (listing.output == id || !listing.queued.insert(id).second) continue;
    queue.Push(Joined(path.string(), entry->d_name) + '\n' + Joined(folder, entry->d_name));
  }
  // With no submission file and no subfolder the folder is still queued, so CheckSubmission gets
  // to judge it and it does not vanish from the results.
  if (!any) push_self();
}

/// The temporary name of an output while it is written: ".NAME.PID.tmp".
std::string TemporaryName(const std::string& name, long pid) {
  // For "standings.csv" and process 4711 this gives ".standings.csv.4711.tmp". The process number
  // keeps two runs in one folder apart and lets RemoveLeftTemporaries tell whose file it is.
  return "." + name + "." + std::to_string(pid) + ".tmp";
}

/// Removes what a run killed outright may have left in the output folder:
/// the temporaries of the outputs `names` (".NAME.PID.tmp", PID digits) of
/// processes no longer there. Nothing else there is touched.
void RemoveLeftTemporaries(const fs::path& folder, const std::vector<std::string>& names) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
  if (!dir) {
    ::close(fd);
    return;
  }
  // Names are gathered first and removed after the loop, so the folder does not change while
  // readdir is going through it.
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view file = entry->d_name;
    for (const std::string& name : names) {
      const std::string prefix = "." + name + ".";
      // The 4 is the length of ".tmp"; a name no longer than prefix and ending has no process
      // number between them and is passed over.
      if (file.size() <= prefix.size() + 4 || !file.starts_with(prefix) ||
          !file.ends_with(".tmp")) {
        continue;
      }
      // In ".standings.csv.4711.tmp" the prefix is 15 characters of 23, so 23 - 15 - 4 leaves the
      // four digits "4711".
      const std::string_view pid = file.substr(prefix.size(), file.size() - prefix.size() - 4);
      // Nine digits at most fit an int, so neither the conversion nor the cast to pid_t below can
      // overflow.
      if (pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string_view::npos) {
        continue;
      }
      // A run still writing into the same folder keeps its temporaries.
      const long number = std::stol(std::string(pid));
      // Signal 0 sends nothing and just asks whether the process exists; EPERM means it does but
      // belongs to another user. The test for a number above 0 comes first because kill with 0
      // addresses the caller's own process group.
      if (number > 0 && (::kill(static_cast<pid_t>(number), 0) == 0 || errno == EPERM)) continue;
      left.emplace_back(file);
    }
  }
  for (const std::string& file : left) {
    struct stat st {};
    // The entry is looked at without following links, so a link or a folder that happens to bear
    // such a name stays.
    if (::fstatat(::dirfd(dir.get()), file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode)) {
      ::unlinkat(::dirfd(dir.get()), file.c_str(), 0);
    }
  }
}

/// Holds off the signals that stop a run while the outputs are replaced; a
/// signal that comes meanwhile ends the run when they are all in place.
class StopSignalsHeld {
 public:
  // The mask is changed for the calling thread. RunContestCommand joins its workers before it gets
  // here, so none of them is left to take a signal in its place.
  StopSignalsHeld() {
    sigset_t held;
    ::sigemptyset(&held);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGALRM,
                       SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE}) {
      ::sigaddset(&held, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  // Puts the earlier mask back instead of unblocking the list, so a signal the caller had blocked
  // stays blocked.
  ~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Holds the one hook of the process and returns it by reference, so the setter can replace it and
// WriteOutputs can call it. It is empty at first, which means no call.
std::function<void(const std::string&)>& RenameHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

/// Writes the four outputs under temporary names, then renames them into
/// place; the message when that fails (nothing is replaced then).
///
/// The stop signals are held from before the first temporary is made until
/// the last rename is synced, so a run that is stopped leaves the old set of
/// outputs or the new one, never a mix, and no temporaries. Only SIGKILL
/// between two renames (a matter of microseconds) can still leave a mix; the
/// temporaries it may leave are cleared by the next run.
using Output = std::pair<std::string, std::function<void(OutputText&)>>;

std::optional<std::string> WriteOutputs(const fs::path& folder, const std::vector<Output>& files) {
  // Declared first and so destroyed last: the signals stay held through the removal of temporaries
  // on a failure as well.
  const StopSignalsHeld held;
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) {
    return "cannot write into " + folder.string() + ": " + std::strerror(errno);
  }
  std::vector<std::string> temporaries;
  auto fail = [&](const std::string& what) {
    // The message is built before the unlink and close calls, since either may change errno.
    const std::string why = what + ": " + std::strerror(errno);
    for (const std::string& name : temporaries) ::unlinkat(dir_fd, name.c_str(), 0);
    ::close(dir_fd);
    return std::optional<std::string>(why);
  };
  for (const auto& [name, write] : files) {
    const std::string temporary = TemporaryName(name, ::getpid());
    // O_NOFOLLOW makes the open fail if a link stands under the temporary name, so the text cannot
    // land in the file the link points to.
    const int fd = ::openat(dir_fd, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return fail("cannot write " + (folder / name).string());
    // Listed once the file is open, so that a failure from here on removes it.
    temporaries.push_back(temporary);
    int write_errno = 0;
    // The callback has no way to return an error, so the first one is kept in write_errno and
    // later pieces are dropped. A short write goes on from where it stopped: if 4 of 10 bytes went
    // out, the next call offers the other 6.
    OutputText text([fd, &write_errno](std::string_view piece) {
      std::size_t done = 0;
      while (write_errno == 0 && done < piece.size()) {
        const ssize_t n = ::write(fd, piece.data() + done, piece.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes is treated as a full disk; otherwise the loop would repeat
        // it without end.
        if (n <= 0) write_errno = n == 0 ? ENOSPC : errno;
        if (n > 0) done += static_cast<std::size_t>(n);
      }
    });
    write(text);
    // Text may still be held back until now, so write_errno is tested after the flush, not before
    // it.
    text.Flush();
    if (write_errno != 0) {
      ::close(fd);
      // Closing the file may have changed errno, and fail builds its message from it.
      errno = write_errno;
      return fail("cannot write " + (folder / name).string());
    }
    // The content is synced before any rename, so an output name is not given to a file whose data
    // has not been written through.
    if (::fsync(fd) != 0 || ::close(fd) != 0)
      return fail("cannot write " + (folder / name).string());
  }
  // A folder in an output's place would stop a rename half-way through the
  // four: it is found before any is replaced.
  for (const auto& [name, write] : files) {
    struct stat st {};
    // A link is not followed here: it is no folder itself, and the rename replaces the link, not
    // its target.
    if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return fail("cannot replace " + (folder / name).string());
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Temporaries were added in the order of files, so index i names the same output in both
    // lists.
    if (::renameat(dir_fd, temporaries[i].c_str(), dir_fd, files[i].first.c_str()) != 0) {
      // Those before i have been renamed and no longer exist under their temporary names; with i
      // at 2 the first two entries are dropped and fail removes the rest.
      temporaries.erase(temporaries.begin(), temporaries.begin() + static_cast<long>(i));
      return fail("cannot replace " + (folder / files[i].first).string());
    }
    if (RenameHook()) RenameHook()(files[i].first);
  }
  ::fsync(dir_fd);
  ::close(dir_fd);
  return std::nullopt;
}

}  // namespace

// The hook runs after each successful rename with the output's name, while the stop signals are
// still held. An empty function turns it off.
void SetContestRenameHookForTesting(std::function<void(const std::string& output)> hook) {
  RenameHook() = std::move(hook);
}

// Looks for a data folder two levels above the executable's own: "/a/build/bin/zolp-contest" leads
// to "/a/data". It is taken if MASTER.S90 is a regular file there. A lookup error counts as not
// found, because the error_code form does not throw, and built_in is returned.
fs::path DefaultDataFolder(const fs::path& executable, const fs::path& built_in) {
  std::error_code ec;
  const fs::path beside = executable.parent_path() / ".." / ".." / "data";
  if (fs::is_regular_file(beside / "MASTER.S90", ec)) return beside.lexically_normal();
  return built_in;
}

// Runs the whole command and returns its exit status. Results go to out and error messages to err;
// relative folders are resolved against current, and data is used when --data is not given.
int RunContestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const fs::path& current, const fs::path& data) {
  Options options;
  if (std::optional<int> status = ParseArguments(args, options, out, err)) return *status;

  const fs::path data_folder = options.data ? current / *options.data : data;
  DeliveredSeason delivered;
  // Loaded before the output folder is made, so a run without usable data leaves no new folder
  // behind.
  if (std::optional<std::string> why =
          LoadDeliveredSeason(data_folder, options.season, delivered)) {
    err << "zolp-contest: " << *why << " (name the data folder with --data)\n";
    return kContestFailed;
  }
  const fs::path output = current / options.output;
  std::error_code ec;
  // A folder that is not there yet is made (with the folders above it); a
  // file in its place is not replaced.
  if (!fs::exists(fs::symlink_status(output, ec))) fs::create_directories(output, ec);
  // Also catches a failed create_directories, whose error code is not looked at by itself.
  if (!fs::is_directory(output, ec)) {
    err << "zolp-contest: cannot write the standings into " << options.output
        << ": it is not a folder\n";
    return kContestFailed;
  }
  struct stat output_stat {};
  Listing listing;
  // Read after the folder has been made, since a new folder has no identity before that.
  // ListFolder uses it to pass over an output folder that lies among the submissions.
  if (::stat(output.c_str(), &output_stat) == 0) {
    listing.output = FolderId{output_stat.st_dev, output_stat.st_ino};
  }
  RemoveLeftTemporaries(output,
                        {"standings.txt", "standings.csv", "rejected.csv", "standings.html"});

  const int jobs = options.jobs > 0
                       ? options.jobs
                       : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // One tally for each worker and a last one for the listing. The vector gets its full size before
  // the threads start and is not resized while they run, so their references stay valid.
  std::vector<ContestTally> tallies(static_cast<std::size_t>(jobs) + 1);
  FolderQueue queue;
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) {
    threads.emplace_back([&queue, &delivered, &tally = tallies[static_cast<std::size_t>(j)]] {
      // Each worker has its own comparisons object, so CheckSubmission is not handed one that
      // another thread is using.
      BaseComparisons comparisons;
      while (std::optional<std::string> item = queue.Pop()) {
        const std::size_t cut = item->find('\n');
        const std::string shown = item->substr(cut + 1);
        // An exception leaving a thread's function would end the whole program, so it becomes a
        // rejection of this one folder.
        try {
          tally.Add(CheckSubmission(item->substr(0, cut), shown, delivered, comparisons));
        } catch (const std::exception& e) {
          // Only the memory running out gets here: that submission is told,
          // the others are still checked.
          tally.rejected.push_back(
              {shown, "", std::string("it could not be checked: ") + e.what()});
        }
      }
    });
  }
  // Begins after the workers have started: Push waits when the queue is full, and they are what
  // makes room.
  for (const std::string& folder : options.folders) {
    ListFolder(folder, current, queue, tallies.back(), listing);
  }
  // Without the close, workers would wait in Pop for ever and the joins below would not return.
  queue.Close();
  for (std::thread& thread : threads) thread.join();

  BaseComparisons recheck_comparisons;
  // The callback lets FinishStandings check a folder again from its shown name, which joined to
  // current leads back to the folder. It runs after the join and uses a comparisons object apart
  // from the workers' own.
  const Standings standings = FinishStandings(tallies, delivered, [&](const std::string& folder) {
    return CheckSubmission((current / folder).string(), folder, delivered, recheck_comparisons);
  });
  if (std::optional<std::string> why = WriteOutputs(
          output,
          {{"standings.txt", [&](OutputText& text) { WriteStandingsText(standings, text); }},
           {"standings.csv", [&](OutputText& text) { WriteStandingsCsv(standings, text); }},
           {"rejected.csv", [&](OutputText& text) { WriteRejectedCsv(standings, text); }},
           {"standings.html", [&](OutputText& text) { WriteStandingsPage(standings, text); }}})) {
    err << "zolp-contest: " << *why << "\n";
    return kContestFailed;
  }
  // Reached when the outputs are in place. Rejected submissions are counted here but do not change
  // the status.
  out << "zolp-contest: " << standings.entries.size()
      << (standings.entries.size() == 1 ? " entry" : " entries") << " ranked, "
      << standings.rejected.size()
      << (standings.rejected.size() == 1 ? " submission" : " submissions")
      << " rejected; the standings are in " << options.output << "\n";
  return kContestDone;
}

}  // namespace zolp
