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
// complete. Failures throw DosError with the suite's error numbers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

struct DirListing {
  std::vector<std::string> names;  ///< matching file names as on disk, sorted
  std::uint64_t free_bytes = 0;    ///< free space of the disk holding them
};

class FileSystem {
 public:
  /// `current` is the suite's current directory.
  FileSystem(std::filesystem::path current, EnvLookup env);

  /// The path a DOS name stands for (existing file found without regard to
  /// case). Throws 64 for an illegal name, 71 for an unmapped or missing drive.
  std::filesystem::path Resolve(std::string_view name) const;

  bool Exists(std::string_view name) const;
  /// Whole content; throws 53 when missing.
  std::string ReadAll(std::string_view name);
  /// Lines without their CR LF / LF ends.
  std::vector<std::string> ReadLines(std::string_view name);
  /// Replaces (or creates) the file with exactly these bytes, atomically.
  void WriteAll(std::string_view name, std::string_view content);
  /// Replaces the file with these lines, each ended by CR LF.
  void WriteLines(std::string_view name, const std::vector<std::string>& lines);
  /// Appends one line and its CR LF in a single write.
  void AppendLine(std::string_view name, std::string_view line);
  /// Appends raw bytes (a report written line by line).
  void Append(std::string_view name, std::string_view bytes);
  std::uint64_t Length(std::string_view name);
  /// Record access with a fixed record length; records are numbered from 1.
  std::string ReadRecord(std::string_view name, std::uint64_t n, std::size_t length);
  void WriteRecord(std::string_view name, std::uint64_t n, std::string_view bytes);
  void Remove(std::string_view name);
  void Rename(std::string_view from, std::string_view to);
  /// Files matching a DOS pattern (* and ?, optional drive); an empty pattern
  /// means all files. Throws 71 for a drive that is not ready.
  DirListing List(std::string_view pattern);

  const std::filesystem::path& current() const { return current_; }

  /// Test seam: the n-th file operation from now (1 = the next one) fails
  /// with errno `err`. Every public operation above counts as one.
  void FailOperation(int n, int err) {
    fail_countdown_ = n;
    fail_errno_ = err;
  }
  /// Number of operations done so far.
  int operations() const { return operations_; }

 private:
  void Count(int where);  // throws the seam's error when its turn comes

  std::filesystem::path current_;
  EnvLookup env_;
  int operations_ = 0;
  int fail_countdown_ = 0;
  int fail_errno_ = 0;
};

}  // namespace zolp
