#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/dos_pattern.h"
#include "platform/text_lines.h"

namespace zolp {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(int number, int where, std::string_view name, const std::string& why) {
  throw DosError(number, where, std::string(name) + ": " + why);
}

[[noreturn]] void FailErrno(int err, int where, std::string_view name) {
  Fail(DosErrorFromErrno(err), where, name, std::generic_category().message(err));
}

/// Owns one descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  bool ok() const { return fd_ >= 0; }
  /// Closes now; returns 0 or the errno of close.
  int Close() {
    int rc = ::close(std::exchange(fd_, -1));
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

Fd Open(const fs::path& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return Fd(fd);
}

[[noreturn]] void FailNotAFile(int where, std::string_view name) {
  Fail(dos::kNotAFile, where, name, "not a file (a directory, pipe or device)");
}

[[noreturn]] void FailWriteProtected(int where, std::string_view name) {
  Fail(dos::kPermissionDenied, where, name, "the file is write-protected");
}

/// A file without any write permission is write-protected, whoever asks: the
/// system would let root write it anyway.
bool IsWriteProtected(const struct stat& st) {
  return (st.st_mode & 0222) == 0;
}

enum class Access { kRead, kWrite };

/// A name taken apart: the directory it lives in, the DOS name as given
/// (drive removed), and the path of the file on disk. When the name was found
/// as given, `st` is what stat said of it then, so that it need not be asked
/// again before the file is opened.
struct Located {
  fs::path dir;
  std::string given;
  fs::path path;
  bool found_as_given = false;
  struct stat st {};
  /// Not there under any case: stat of the name as given said ENOENT and the
  /// listing held no other case of it.
  bool missing = false;
};

/// Refuses what stat said `st` of when it is not a regular file (75) or, for
/// writing, when it is write-protected (70).
void CheckKind(const struct stat& st, Access access, int where, std::string_view name) {
  if (!S_ISREG(st.st_mode)) FailNotAFile(where, name);
  if (access == Access::kWrite && IsWriteProtected(st)) FailWriteProtected(where, name);
}

/// The same of what is there under `path` now. A missing entry passes.
void CheckKind(const fs::path& path, Access access, int where, std::string_view name) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return;
  CheckKind(st, access, where, name);
}

/// CheckKind of what Locate found, by what stat said then when it found the
/// name as given.
void CheckKind(const Located& at, Access access, int where, std::string_view name) {
  if (at.found_as_given) {
    CheckKind(at.st, access, where, name);
  } else {
    CheckKind(at.path, access, where, name);
  }
}

/// Opens a regular file without ever waiting. The kind is looked at before
/// the open (opening a device may do something) and again on the descriptor,
/// which is opened non-blocking in case a pipe took the file's place between
/// the two: a pipe without a writer or reader never holds the program up.
/// `opened`, when given, gets what fstat said of the open file.
Fd OpenFile(const Located& at, int flags, mode_t mode, int where, std::string_view name,
            struct stat* opened = nullptr) {
  Access access = (flags & O_ACCMODE) == O_RDONLY ? Access::kRead : Access::kWrite;
  CheckKind(at, access, where, name);
  Fd fd = Open(at.path, flags | O_NONBLOCK, mode);
  if (!fd.ok()) {
    int err = errno;
    CheckKind(at.path, access, where, name);  // a pipe without a reader says ENXIO
    FailErrno(err, where, name);
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) FailErrno(errno, where, name);
  if (!S_ISREG(st.st_mode)) FailNotAFile(where, name);
  // A regular file is read the same with O_NONBLOCK as without, so a
  // descriptor for reading keeps it; one for writing is made blocking again.
  if (access == Access::kWrite) {
    int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
      FailErrno(errno, where, name);
    }
  }
  if (opened != nullptr) *opened = st;
  return fd;
}

/// Writes all bytes at the descriptor's offset; returns 0 or an errno. A
/// write that makes no progress is taken for a full disk.
int WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

/// The bytes at `offset`, up to `length` of them or the end of the file.
int PreadFully(int fd, std::uint64_t offset, std::size_t length, std::string& out) {
  out.assign(length, '\0');
  std::size_t got = 0;
  while (got < length) {
    ssize_t n = ::pread(fd, out.data() + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return 0;
}

/// `st` is what fstat said of the open file.
int ReadToEnd(int fd, const struct stat& st, std::string& out) {
  // Read straight into `out`, made as large as the file is now (and larger
  // should it grow meanwhile): a program's start reads the whole data base,
  // and passing it through a buffer on the stack costs as much again.
  std::size_t size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  out.assign(size + 1, '\0');  // one more byte shows the end without another read
  std::size_t got = 0;
  for (;;) {
    if (got == out.size()) out.resize(out.size() + 65536);
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.resize(got);
      return errno;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return 0;
}

/// The directory of a drive letter, from ZOLP_DRIVE_x. A drive without a
/// setting, or whose directory is missing, is not ready.
fs::path DriveDirectory(char letter, std::string_view shown, const fs::path& current,
                        const EnvLookup& env, int where) {
  std::string variable = std::string("ZOLP_DRIVE_") + letter;
  std::string drive = std::string(1, letter) + ":";
  std::optional<std::string> value = env ? env(variable) : std::nullopt;
  if (!value || value->empty()) {
    throw DosError(
        dos::kDiskNotReady, where,
        std::string(shown) + ": drive " + drive + " is not ready (" + variable + " is not set)",
        "Drive " + drive + " is not set up - set " + variable +
            " to the folder that stands for it");
  }
  fs::path dir = fs::path(*value).is_relative() ? current / *value : fs::path(*value);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    throw DosError(dos::kDiskNotReady, where,
                   std::string(shown) + ": drive " + drive + " is not ready (no directory " +
                       dir.string() + ")",
                   "The folder that " + variable + " names for drive " + drive + " is not there");
  }
  return dir;
}

/// The suite's current directory, when it is still there. Removed (or
/// renamed) while a program runs, it is gone as a drive's folder can be: not
/// ready (71), with a hint in plain words, and nothing is created anywhere.
const fs::path& CurrentDirectory(const fs::path& current, std::string_view shown, int where) {
  struct stat st;
  if (::stat(current.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    throw DosError(
        dos::kDiskNotReady, where,
        std::string(shown) + ": the folder " + current.string() + " is not there any more",
        std::string(kFolderGoneHint));
  }
  return current;
}

/// Takes an optional "X:" or "X:\" off the front of `text` and returns the
/// directory it names (the current one without a drive).
/// Without a drive, `check_current` says whether the current directory is
/// looked at now (else the caller does so when it needs to).
fs::path TakeDrive(std::string_view& text, std::string_view shown, const fs::path& current,
                   const EnvLookup& env, int where, bool check_current = true) {
  if (text.size() < 2 || text[1] != ':') {
    return check_current ? CurrentDirectory(current, shown, where) : current;
  }
  char letter = DosUpper(text.substr(0, 1))[0];
  if (letter < 'A' || letter > 'Z') Fail(dos::kBadFileName, where, shown, "bad drive letter");
  text.remove_prefix(2);
  // A drive is one flat directory: its root is the only place on it.
  if (!text.empty() && (text[0] == '\\' || text[0] == '/')) text.remove_prefix(1);
  return DriveDirectory(letter, shown, current, env, where);
}

/// The name of the entry of `dir` that is `name` without regard to case, for
/// a name not found as given: the first match in sorted order, or the name as
/// given when nothing matches (or when there is an entry of that very name
/// after all, such as a link that leads nowhere).
std::string FindByListing(const fs::path& dir, const std::string& name) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return name;
  std::string wanted = DosUpper(name), found;
  while (const dirent* entry = ::readdir(d)) {
    std::string_view candidate = entry->d_name;
    if (candidate == name) {
      found = name;
      break;
    }
    if (DosUpper(candidate) == wanted && (found.empty() || candidate < found)) {
      found = candidate;
    }
  }
  ::closedir(d);
  return found.empty() ? name : found;
}

/// The file a name stands for: the name as given when that is there (one
/// stat, whose answer the caller keeps), else the entry that matches it
/// without regard to case, looked for in a listing of the directory; the
/// name as given when nothing matches.
Located Locate(std::string_view name, const fs::path& current, const EnvLookup& env, int where) {
  if (name.empty()) Fail(dos::kBadFileName, where, name, "no file name");
  std::string_view rest = name;
  Located out;
  // The current directory is looked at only when the name is not found in
  // it: a file found there shows that it is still there.
  const bool on_drive = rest.size() >= 2 && rest[1] == ':';
  out.dir = TakeDrive(rest, name, current, env, where, /*check_current=*/false);
  if (!IsDosName(rest)) {
    if (!on_drive) CurrentDirectory(current, name, where);
    Fail(dos::kBadFileName, where, name, "bad file name");
  }
  // "NAME." is NAME, as in DOS.
  if (rest.back() == '.') rest.remove_suffix(1);
  out.given = std::string(rest);
  out.path = out.dir / out.given;
  if (::stat(out.path.c_str(), &out.st) == 0) {
    out.found_as_given = true;
    return out;
  }
  const bool no_entry = errno == ENOENT;
  if (!on_drive) CurrentDirectory(current, name, where);
  const std::string on_disk = FindByListing(out.dir, out.given);
  out.missing = no_entry && on_disk == out.given;
  out.path = out.dir / on_disk;
  return out;
}

std::vector<std::string> SplitLines(std::string_view content) {
  std::vector<std::string> lines;
  ForEachLine(content, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string ReadFile(const Located& at, std::string_view name, int where) {
  struct stat st;
  Fd fd = OpenFile(at, O_RDONLY, 0, where, name, &st);
  std::string content;
  if (int err = ReadToEnd(fd.get(), st, content)) FailErrno(err, where, name);
  return content;
}

/// Makes a completed rename durable. File systems that cannot sync a
/// directory say EINVAL; there is nothing more to do on them.
int SyncDirectory(const fs::path& dir) {
  Fd fd = Open(dir, O_RDONLY | O_DIRECTORY);
  if (!fd.ok()) return errno;
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno;
  return fd.Close();
}

/// This machine's name as it goes into a temporary file's name: letters,
/// digits and '-' only, at most 32 of them.
const std::string& HostTag() {
  static const std::string tag = [] {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return std::string("host");
    std::string out;
    for (const char* c = host; *c != '\0' && out.size() < 32; ++c) {
      bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
      out += plain || *c == '-' ? *c : '_';
    }
    return out;
  }();
  return tag;
}

constexpr std::string_view kTemporaryPrefix = ".zolp-", kTemporarySuffix = ".tmp";

/// The number that `digits` spells, when it is 1 to `max` without a leading 0.
std::optional<unsigned long long> Number(std::string_view digits, unsigned long long max) {
  if (digits.empty() || digits.size() > 19 || digits[0] == '0') return std::nullopt;
  unsigned long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<unsigned long long>(c - '0');
  }
  if (n > max) return std::nullopt;
  return n;
}

/// Creates a fresh temporary file in the target's directory.
Fd CreateTemporary(const Located& at, fs::path& temp) {
  static std::atomic<unsigned long> serial{0};
  for (int attempt = 0;; ++attempt) {
    temp = at.dir / ReplacementTemporaryName(::getpid(), ++serial);
    Fd fd = Open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd.ok() || errno != EEXIST || attempt == 100) return fd;
  }
}

/// Removes the temporary files in `dir` that a process of the suite on this
/// machine left behind when it was killed while replacing a file. A
/// temporary whose writer still runs (or cannot be told to be gone) stays, as
/// does anything that is not a regular file named as the suite's temporaries.
/// Nothing here is an error: the write that follows reports what matters.
void RemoveStaleTemporaries(const fs::path& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* entry = ::readdir(d)) {
    std::optional<long> writer = ReplacementTemporaryWriter(entry->d_name);
    if (!writer || ::kill(static_cast<pid_t>(*writer), 0) == 0 || errno != ESRCH) continue;
    struct stat st;
    if (::fstatat(::dirfd(d), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode)) {
      ::unlinkat(::dirfd(d), entry->d_name, 0);
    }
  }
  ::closedir(d);
}

void CheckRecordNumber(std::uint64_t n, std::size_t length, std::string_view name, int where) {
  constexpr auto kMaxOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  if (n == 0 || (length != 0 && n - 1 > kMaxOffset / length)) {
    Fail(dos::kBadRecordNumber, where, name, "bad record number " + std::to_string(n));
  }
}

}  // namespace

std::string ReplacementTemporaryName(long pid, unsigned long serial) {
  return std::string(kTemporaryPrefix) + HostTag() + "-" + std::to_string(pid) + "-" +
         std::to_string(serial) + std::string(kTemporarySuffix);
}

std::optional<long> ReplacementTemporaryWriter(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
    return std::nullopt;
  }
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  // host-pid-serial, taken apart from the end: the host may hold a '-'.
  std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || !Number(name.substr(dash + 1), ULONG_MAX)) {
    return std::nullopt;
  }
  name = name.substr(0, dash);
  dash = name.rfind('-');
  if (dash == std::string_view::npos || name.substr(0, dash) != HostTag()) return std::nullopt;
  std::optional<unsigned long long> pid =
      Number(name.substr(dash + 1), std::numeric_limits<pid_t>::max());
  if (!pid) return std::nullopt;
  return static_cast<long>(*pid);
}

EnvLookup ProcessEnvironment() {
  return [](const std::string& variable) -> std::optional<std::string> {
    const char* value = std::getenv(variable.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

FileSystem::FileSystem(fs::path current, EnvLookup env)
    : current_(std::move(current)), env_(std::move(env)) {}

int FileSystem::CountDeferred() const {
  ++operations_;
  if (fail_countdown_ > 0 && --fail_countdown_ == 0) return fail_errno_;
  return 0;
}

void FileSystem::Count(int where, std::string_view name) const {
  if (int err = CountDeferred()) FailErrno(err, where, name);
}

fs::path FileSystem::Resolve(std::string_view name) const {
  return Locate(name, current_, env_, kWhereResolve).path;
}

bool FileSystem::Exists(std::string_view name) const {
  Count(kWhereExists, name);
  Located at = Locate(name, current_, env_, kWhereExists);
  if (at.found_as_given) return S_ISREG(at.st.st_mode);
  struct stat st;
  if (::stat(at.path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  if (errno == ENOENT || errno == ENOTDIR) return false;
  FailErrno(errno, kWhereExists, name);
}

std::string FileSystem::ReadAll(std::string_view name) {
  Count(kWhereReadAll, name);
  return ReadFile(Locate(name, current_, env_, kWhereReadAll), name, kWhereReadAll);
}

std::optional<std::string> FileSystem::ReadAllIfThere(std::string_view name) {
  Count(kWhereReadAll, name);
  Located at = Locate(name, current_, env_, kWhereReadAll);
  if (at.missing) return std::nullopt;
  return ReadFile(at, name, kWhereReadAll);
}

std::vector<std::string> FileSystem::ReadLines(std::string_view name) {
  Count(kWhereReadLines, name);
  return SplitLines(ReadFile(Locate(name, current_, env_, kWhereReadLines), name, kWhereReadLines));
}

void FileSystem::WriteAll(std::string_view name, std::string_view content) {
  Replace(name, content, CountDeferred(), kWhereWriteAll);
}

void FileSystem::WriteLines(std::string_view name, const std::vector<std::string>& lines) {
  int fault = CountDeferred();
  std::string content;
  for (const std::string& line : lines) {
    content += line;
    content += "\r\n";
  }
  Replace(name, content, fault, kWhereWriteLines);
}

// The old file stays whole until the new content is complete on the disk:
// write a temporary file beside it, sync it, rename it over the old one and
// sync the directory. Whatever fails, the temporary file is removed.
void FileSystem::Replace(std::string_view name, std::string_view content, int fault, int where) {
  Located at = Locate(name, current_, env_, where);
  CheckKind(at, Access::kWrite, where, name);
  RemoveStaleTemporaries(at.dir);
  fs::path temp;
  Fd fd = CreateTemporary(at, temp);
  if (!fd.ok()) FailErrno(errno, where, name);
  struct stat old;
  if (::stat(at.path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd.get(), old.st_mode & 07777);  // keep the old file's permissions
  }
  int err = fault != 0 ? fault : WriteFully(fd.get(), content);
  if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
  if (int close_err = fd.Close(); err == 0) err = close_err;
  if (err == 0 && ::rename(temp.c_str(), at.path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    FailErrno(err, where, name);
  }
  if (int sync_err = SyncDirectory(at.dir)) FailErrno(sync_err, where, name);
}

void FileSystem::AppendLine(std::string_view name, std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  AppendAt(name, bytes, kWhereAppendLine);
}

void FileSystem::Append(std::string_view name, std::string_view bytes) {
  AppendAt(name, bytes, kWhereAppend);
}

void FileSystem::AppendAt(std::string_view name, std::string_view bytes, int where) {
  Count(where, name);
  Located at = Locate(name, current_, env_, where);
  RemoveStaleTemporaries(at.dir);
  Fd fd = OpenFile(at, O_WRONLY | O_APPEND | O_CREAT, 0666, where, name);
  if (bytes.empty()) return;
  // One write, so that a line is either wholly in the file or not at all.
  ssize_t n;
  do {
    n = ::write(fd.get(), bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) FailErrno(errno, where, name);
  if (static_cast<std::size_t>(n) < bytes.size()) {
    off_t end = ::lseek(fd.get(), 0, SEEK_CUR);
    if (end >= n) {
      // Take the piece back off; a half line would spoil the file. If that
      // fails too there is nothing better to do than to report the full disk.
      [[maybe_unused]] int rc = ::ftruncate(fd.get(), end - n);
    }
    Fail(dos::kDiskFull, where, name, "the disk took only part of the line");
  }
  // A confirmed pick must outlive a power cut: on the disk before the
  // program goes on.
  if (::fdatasync(fd.get()) != 0) FailErrno(errno, where, name);
  if (int err = fd.Close()) FailErrno(err, where, name);
}

std::uint64_t FileSystem::Length(std::string_view name) {
  Count(kWhereLength, name);
  Located at = Locate(name, current_, env_, kWhereLength);
  struct stat st = at.st;
  if (!at.found_as_given && ::stat(at.path.c_str(), &st) != 0) {
    FailErrno(errno, kWhereLength, name);
  }
  if (!S_ISREG(st.st_mode)) FailNotAFile(kWhereLength, name);
  return static_cast<std::uint64_t>(st.st_size);
}

std::string FileSystem::ReadRecord(std::string_view name, std::uint64_t n, std::size_t length) {
  Count(kWhereReadRecord, name);
  CheckRecordNumber(n, length, name, kWhereReadRecord);
  Located at = Locate(name, current_, env_, kWhereReadRecord);
  Fd fd = OpenFile(at, O_RDONLY, 0, kWhereReadRecord, name);
  std::string record;
  if (int err = PreadFully(fd.get(), (n - 1) * length, length, record)) {
    FailErrno(err, kWhereReadRecord, name);
  }
  return record;
}

void FileSystem::WriteRecord(std::string_view name, std::uint64_t n, std::string_view bytes) {
  Count(kWhereWriteRecord, name);
  CheckRecordNumber(n, bytes.size(), name, kWhereWriteRecord);
  Located at = Locate(name, current_, env_, kWhereWriteRecord);
  // No O_APPEND (it would send every write to the end) and no O_CREAT: a
  // record is rewritten in a file that is there.
  Fd fd = OpenFile(at, O_WRONLY, 0, kWhereWriteRecord, name);
  std::uint64_t offset = (n - 1) * bytes.size();
  while (!bytes.empty()) {
    ssize_t w = ::pwrite(fd.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) FailErrno(errno, kWhereWriteRecord, name);
    if (w == 0) FailErrno(ENOSPC, kWhereWriteRecord, name);
    bytes.remove_prefix(static_cast<std::size_t>(w));
    offset += static_cast<std::uint64_t>(w);
  }
  // The record is on the disk before the caller goes on. File systems that
  // cannot sync say EINVAL; there is nothing more to do on them.
  if (::fdatasync(fd.get()) != 0 && errno != EINVAL) FailErrno(errno, kWhereWriteRecord, name);
  if (int err = fd.Close()) FailErrno(err, kWhereWriteRecord, name);
}

void FileSystem::OpenForUpdate(std::string_view name) {
  Count(kWhereOpenForUpdate, name);
  Located at = Locate(name, current_, env_, kWhereOpenForUpdate);
  Fd fd = OpenFile(at, O_WRONLY, 0, kWhereOpenForUpdate, name);
  if (int err = fd.Close()) FailErrno(err, kWhereOpenForUpdate, name);
}

void FileSystem::Remove(std::string_view name) {
  Count(kWhereRemove, name);
  Located at = Locate(name, current_, env_, kWhereRemove);
  CheckKind(at, Access::kWrite, kWhereRemove, name);
  if (::unlink(at.path.c_str()) != 0) FailErrno(errno, kWhereRemove, name);
}

void FileSystem::Rename(std::string_view from, std::string_view to) {
  Count(kWhereRename, from);
  Located source = Locate(from, current_, env_, kWhereRename);
  Located target = Locate(to, current_, env_, kWhereRename);
  struct stat source_st, target_st;
  if (::lstat(source.path.c_str(), &source_st) != 0) FailErrno(errno, kWhereRename, from);
  CheckKind(source.path, Access::kRead, kWhereRename, from);
  if (::lstat(target.path.c_str(), &target_st) == 0) {
    bool same_file = source_st.st_dev == target_st.st_dev && source_st.st_ino == target_st.st_ino;
    if (!same_file) {
      CheckKind(target.path, Access::kWrite, kWhereRename, to);
      FailErrno(EEXIST, kWhereRename, to);
    }
    // Only the case changes: the file takes the name as given.
    target.path = target.dir / target.given;
  }
  if (::rename(source.path.c_str(), target.path.c_str()) != 0) FailErrno(errno, kWhereRename, from);
}

LineReader FileSystem::OpenLines(std::string_view name) {
  Count(kWhereOpenLines, name);
  Located at = Locate(name, current_, env_, kWhereOpenLines);
  Fd fd = OpenFile(at, O_RDONLY, 0, kWhereOpenLines, name);
  return LineReader(fd.release(), std::string(name), this, kWhereNextLine);
}

std::optional<std::string> FileSystem::FirstLine(std::string_view name) {
  Count(kWhereFirstLine, name);
  Located at = Locate(name, current_, env_, kWhereFirstLine);
  Fd fd = OpenFile(at, O_RDONLY, 0, kWhereFirstLine, name);
  // A probe wants the first line of what may be the whole data base: it is
  // read in small chunks, so that only a page or so of it is read.
  LineReader reader(fd.release(), std::string(name), nullptr, kWhereFirstLine,
                    LineReader::kFirstLineChunkSize);
  std::string line;
  if (!reader.Next(line)) return std::nullopt;
  return line;
}

LineReader::LineReader(int fd, std::string name, const FileSystem* files, int where,
                       std::size_t chunk_size)
    : fd_(fd),
      name_(std::move(name)),
      files_(files),
      where_(where),
      chunk_size_(chunk_size),
      buffer_(std::make_unique_for_overwrite<char[]>(chunk_size + 1)) {}

LineReader::LineReader(LineReader&& other) noexcept {
  *this = std::move(other);
}

LineReader& LineReader::operator=(LineReader&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
    files_ = other.files_;
    where_ = other.where_;
    chunk_size_ = other.chunk_size_;
    buffer_ = std::move(other.buffer_);
    pos_ = std::exchange(other.pos_, 0);
    end_ = std::exchange(other.end_, 0);
    mark_held_ = std::exchange(other.mark_held_, false);
    partial_ = std::move(other.partial_);
    partial_started_ = std::exchange(other.partial_started_, false);
    partial_skipped_ = std::exchange(other.partial_skipped_, false);
    at_end_ = std::exchange(other.at_end_, true);
    cut_ = std::exchange(other.cut_, false);
  }
  return *this;
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineReader::Fill() {
  if (at_end_ || fd_ < 0) return false;
  if (files_ != nullptr) {
    if (int err = files_->CountDeferred()) FailErrno(err, where_, name_);
  }
  ssize_t n;
  do {
    n = ::read(fd_, buffer_.get() + 1, chunk_size_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) FailErrno(errno, where_, name_);
  if (n == 0) {
    // A mark held back was the last byte of the file: it is dropped.
    at_end_ = true;
    pos_ = end_ = 0;
    return false;
  }
  pos_ = mark_held_ ? 0 : 1;
  buffer_[0] = kEndOfFileMark;
  end_ = 1 + static_cast<std::size_t>(n);
  mark_held_ = buffer_[end_ - 1] == kEndOfFileMark;
  if (mark_held_) --end_;
  return true;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  cut_ = false;
  // The line grows in partial_, so that a read that throws loses nothing.
  bool ended = false;  // an LF ended the line
  while (!ended) {
    if (pos_ == end_ && !Fill()) break;
    const char* begin = buffer_.get() + pos_;
    std::size_t avail = end_ - pos_;
    const void* lf = std::memchr(begin, '\n', avail);
    std::size_t take = lf != nullptr ? static_cast<const char*>(lf) - begin : avail;
    // One byte more than is kept, so that a CR before the LF can be told.
    std::size_t room = kMaxLineLength + 1 - partial_.size();
    partial_.append(begin, std::min(take, room));
    partial_skipped_ = partial_skipped_ || take > room;
    partial_started_ = partial_started_ || take > 0;
    pos_ += take;
    if (lf != nullptr) {
      ++pos_;
      ended = true;
    }
  }
  if (!ended && !partial_started_) return false;
  line.swap(partial_);
  if (!partial_skipped_ && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLineLength) {
    line.resize(kMaxLineLength);
    cut_ = true;
  }
  partial_.clear();
  partial_started_ = partial_skipped_ = false;
  return true;
}

DirListing FileSystem::List(std::string_view pattern) {
  Count(kWhereList, pattern);
  std::string_view rest = pattern;
  fs::path dir = TakeDrive(rest, pattern, current_, env_, kWhereList);
  if (!rest.empty() && !IsDosPattern(rest)) {
    Fail(dos::kBadFileName, kWhereList, pattern, "bad file pattern");
  }
  DirListing listing;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) FailErrno(errno, kWhereList, pattern);
  while (const dirent* entry = ::readdir(d)) {
    std::string_view name = entry->d_name;
    if (!IsDosName(name) || (!rest.empty() && !DosPatternMatches(rest, name))) continue;
    struct stat st;
    if (::fstatat(::dirfd(d), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) {
      listing.names.emplace_back(name);
    }
  }
  ::closedir(d);
  std::sort(listing.names.begin(), listing.names.end(),
            [](const std::string& a, const std::string& b) {
              std::string ua = DosUpper(a), ub = DosUpper(b);
              return ua != ub ? ua < ub : a < b;
            });
  struct statvfs vfs;
  if (::statvfs(dir.c_str(), &vfs) != 0) FailErrno(errno, kWhereList, pattern);
  listing.free_bytes = static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  return listing;
}

}  // namespace zolp
