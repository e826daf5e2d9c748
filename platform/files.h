// The file layer: every file the suite touches goes through here.
//
// Names are DOS names (8 characters, a point, 3 characters), used without
// regard to case: an existing file is found whatever case it has on disk, a
// new one is created under the name as given. A name may start with a drive
// letter ("B:NAME.EXT"); drives map to directories through ZOLP_DRIVE_A ...
// ZOLP_DRIVE_Z, and a mapped name never climbs out of its directory.
//
// Text files are lines ended by CR LF on write; CR LF or LF are accepted on
// read. Whole-file replacements go through a temporary file in the same
// directory and a rename, so the old content stays whole until the new one is
// complete. Failures throw DosError with the suite's error numbers; a current
// directory that has gone while a program runs is a drive that is not ready
// (71), for every operation, so that nothing is taken for a missing file.
//
// Only regular files are files: a directory, pipe, socket or device under a
// file's name is never opened for reading or writing (it could make the
// program wait for ever), does not exist for Exists and List, and any other
// operation on it is 75 (dos::kNotAFile). A file without any write permission
// bit is write-protected for everyone, root too: every operation that would
// change or remove it is 70.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

namespace zolp {

/// Looks up an environment setting; the real one reads the process
/// environment, tests pass a table.
using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;
EnvLookup ProcessEnvironment();

/// The name of the temporary file a whole-file replacement writes beside its
/// target: ".zolp-HOST-PID-SERIAL.tmp", HOST being this machine's name (letters,
/// digits and '-'; anything else '_'), PID the writing process and SERIAL a
/// count within it. It starts with a point, so it is hidden and never a legal
/// DOS name: no listing shows it. Before the suite writes into a directory it
/// removes the temporaries there whose writer on this machine is gone (killed
/// in the middle of a replacement), so that they do not fill small disks.
std::string ReplacementTemporaryName(long pid, unsigned long serial);
/// The writing process of a temporary named by ReplacementTemporaryName on
/// this machine; nothing for any other name (another machine's temporaries
/// on a shared disk are none of ours).
std::optional<long> ReplacementTemporaryWriter(std::string_view name);

struct DirListing {
  std::vector<std::string> names;  ///< matching file names as on disk, sorted
  std::uint64_t free_bytes = 0;    ///< free space of the disk holding them
};

/// The hint of the notice when the folder of the suite's files has gone
/// from under a running program (removed or renamed): its operations then
/// fail as on a drive that is not ready (71), with this line beside.
inline constexpr std::string_view kFolderGoneHint =
    "The folder that holds the suite's files is gone: it was removed or renamed";

class FileSystem;

/// One line after another from a text file, read in chunks, so that memory
/// stays the same whatever the size of the file or of its lines. Lines follow
/// the suite's one rule (platform/text_lines.h), as ReadLines does, except
/// that a line longer than kMaxLineLength keeps only its first kMaxLineLength
/// bytes: the rest of it is skipped and last_line_cut() tells so.
///
/// Move-only; owns its descriptor. Each read of a chunk from the file (the
/// read that finds the end too) is one operation of the test seam of the
/// FileSystem that opened the reader, which must outlive it and stay where it
/// is.
class LineReader {
 public:
  static constexpr std::size_t kChunkSize = 64 * 1024;
  /// The chunk of FirstLine, which seldom needs more than one.
  static constexpr std::size_t kFirstLineChunkSize = 4096;
  static constexpr std::size_t kMaxLineLength = 4096;

  /// A reader with nothing to read.
  LineReader() = default;
  LineReader(LineReader&& other) noexcept;
  LineReader& operator=(LineReader&& other) noexcept;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  /// Puts the next line, without its end, into `line`; false (and `line`
  /// empty) when there is none left. A failing read throws DosError (72 for
  /// a media error, ...); nothing is lost by it, so Next may be called again.
  bool Next(std::string& line);
  /// Whether the line Next gave last was longer than kMaxLineLength.
  bool last_line_cut() const { return cut_; }

 private:
  friend class FileSystem;
  LineReader(int fd, std::string name, const FileSystem* files, int where,
             std::size_t chunk_size = kChunkSize);
  /// Reads the next chunk; false at the end of the file.
  bool Fill();

  int fd_ = -1;
  std::string name_;
  const FileSystem* files_ = nullptr;  ///< whose seam counts the reads; none for FirstLine
  int where_ = kWhereNextLine;
  std::size_t chunk_size_ = kChunkSize;
  /// buffer_[0] holds back an end-of-file mark that ended the chunk before,
  /// until the next read tells whether it was the last byte of the file.
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  bool mark_held_ = false;
  /// The line being read: its first kMaxLineLength + 1 bytes, whether it has
  /// any byte yet, and whether bytes past those were skipped.
  std::string partial_;
  bool partial_started_ = false, partial_skipped_ = false;
  bool at_end_ = false;
  bool cut_ = false;
};

class FileSystem {
 public:
  /// `current` is the suite's current directory.
  FileSystem(std::filesystem::path current, EnvLookup env);

  /// The path a DOS name stands for (existing file found without regard to
  /// case). Throws 64 for an illegal name, 71 for an unmapped or missing drive.
  /// A name is one DOS name (see dos_pattern.h), optionally after "X:" or
  /// "X:\"; any other directory part is illegal. A relative ZOLP_DRIVE_x is
  /// relative to `current`. Resolve is not an operation of the test seam.
  std::filesystem::path Resolve(std::string_view name) const;

  /// Whether the name stands for an existing regular file (a directory, pipe
  /// or device does not count, so it is taken for a missing file). A missing
  /// file is simply false; an illegal name (64), a drive that is not ready
  /// (71) or an unreadable directory still throw, as a probe of the file
  /// would. Nothing is opened.
  bool Exists(std::string_view name) const;
  /// Whole content; throws 53 when missing.
  std::string ReadAll(std::string_view name);
  /// ReadAll for a file that is often not there (the colour file): nothing
  /// when it is missing, instead of the error, which costs a program's start
  /// more than the read. Every other failure throws as ReadAll does; one
  /// operation, counted as a ReadAll.
  std::optional<std::string> ReadAllIfThere(std::string_view name);
  /// Lines without their CR LF / LF ends, by the rule of text_lines.h: a last
  /// line without an end is a line; a Ctrl-Z as the very last byte (a DOS
  /// end-of-file mark) is dropped. Reads the file whole; OpenLines does not.
  std::vector<std::string> ReadLines(std::string_view name);
  /// A reader of the file's lines (see LineReader), for files of any size.
  /// Opening reads nothing and is one operation. Missing file: 53.
  LineReader OpenLines(std::string_view name);
  /// The file's first line (cut at LineReader::kMaxLineLength), or nothing
  /// when the file holds no line: a probe that a file opens and has a first
  /// item, reading only up to the end of that line. One operation; missing
  /// file: 53.
  std::optional<std::string> FirstLine(std::string_view name);
  /// Replaces (or creates) the file with exactly these bytes, atomically.
  void WriteAll(std::string_view name, std::string_view content);
  /// Replaces the file with these lines, each ended by CR LF.
  void WriteLines(std::string_view name, const std::vector<std::string>& lines);
  /// Appends one line and its CR LF in a single write; creates the file when
  /// it is missing. A write that the disk cuts short is undone and is 61.
  /// Every append, record write and whole-file replacement is on the disk
  /// (synced) before it returns.
  void AppendLine(std::string_view name, std::string_view line);
  /// Appends raw bytes (a report written line by line), like AppendLine.
  void Append(std::string_view name, std::string_view bytes);
  std::uint64_t Length(std::string_view name);
  /// Record access with a fixed record length; records are numbered from 1.
  /// A record past the end of the file reads as empty, a last record that is
  /// cut short as the bytes that are there: callers check the size. Record 0
  /// is 63. Missing file: 53.
  std::string ReadRecord(std::string_view name, std::uint64_t n, std::size_t length);
  /// Writes record n in place, the record length being bytes.size(), and
  /// syncs it to the disk before it returns; the file must exist (53
  /// otherwise).
  void WriteRecord(std::string_view name, std::uint64_t n, std::string_view bytes);
  /// Opens the file for writing and closes it again, changing nothing, so
  /// that a file its records will be written into is known to take them
  /// before the user changes anything: write-protected 70, missing 53, not
  /// a file 75, as a write would find.
  void OpenForUpdate(std::string_view name);
  /// Removes a file; 70 when it is write-protected.
  void Remove(std::string_view name);
  /// Renames a file; as in DOS an existing target is not replaced (58, or 70
  /// when it is write-protected), but a change of case only is allowed.
  void Rename(std::string_view from, std::string_view to);
  /// Files matching a DOS pattern (* and ?, optional drive); an empty pattern
  /// means all files. Throws 71 for a drive that is not ready, 64 for an
  /// illegal pattern. Only regular files with legal DOS names are listed
  /// (no directories, no dot files), sorted by their upper-case names.
  DirListing List(std::string_view pattern);

  const std::filesystem::path& current() const { return current_; }

  /// Test seam: the n-th file operation from now (1 = the next one) fails
  /// with errno `err`. Every public operation above counts as one, and so
  /// does each read of a chunk by a LineReader from OpenLines. Most fail
  /// before they touch anything; WriteAll and WriteLines fail at the write of
  /// their temporary file, so that its clean-up is exercised. n = 0 disarms.
  /// Removing stale temporaries is no operation.
  void FailOperation(int n, int err) {
    fail_countdown_ = n;
    fail_errno_ = err;
  }
  /// Number of operations done so far.
  int operations() const { return operations_; }

 private:
  friend class LineReader;
  // Count throws the seam's error when its turn comes; CountDeferred hands its
  // errno back instead (0 when it is not its turn).
  void Count(int where, std::string_view name) const;
  int CountDeferred() const;
  void Replace(std::string_view name, std::string_view content, int fault, int where);
  void AppendAt(std::string_view name, std::string_view bytes, int where);

  std::filesystem::path current_;
  EnvLookup env_;
  mutable int operations_ = 0;
  mutable int fail_countdown_ = 0;
  int fail_errno_ = 0;
};

}  // namespace zolp
