// The setup file NAME.CRL, the entry form of a pool: exactly 14 lines, each
// ended by CR LF.
//   line 1      base name of the team file ("BASEBALL": BASEBALL.TEM)
//   line 2      the user's fantasy team name (at most 10 characters are used)
//   lines 3-14  owner, address (2 lines), city, state, country code, zip,
//               phone, four comment lines
// Every value is kept as edited, without trailing blanks. HOMEBASE writes it;
// every program reads it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolp {

class FileSystem;

inline constexpr const char* kSetupExtension = ".CRL";
inline constexpr int kSetupLines = 14;
inline constexpr int kTeamNameWidth = 10;
inline constexpr const char* kDefaultTeamFileBase = "BASEBALL";

struct SetupRecord {
  /// line[1]..line[14]; line[0] unused.
  std::array<std::string, kSetupLines + 1> line{"", kDefaultTeamFileBase};

  const std::string& team_file_base() const { return line[1]; }
  /// The user's fantasy team name as the programs use it: the first 10
  /// characters of line 2.
  std::string team_name() const { return line[2].substr(0, kTeamNameWidth); }
};

/// A setup name: 1 to 8 letters or digits.
bool IsSetupName(std::string_view name);
/// A setup file name: a setup name and ".CRL" (in either case).
bool IsSetupFileName(std::string_view file_name);

/// The setup name of a pool and the file that holds it, as a program takes
/// them from the shared setup file name it was handed or from the name typed
/// at its setup prompt.
struct SetupName {
  std::string base;  ///< MYPOOL: shown to the user, the start of the names made from it
  std::string file;  ///< MYPOOL.CRL: the file read
  bool operator==(const SetupName&) const = default;
};
/// A handed-over name: with a point, the base is the text before the first
/// one and the file is the text as it is; without one, the base is the whole
/// text and the file is it + ".CRL". Nothing is checked: see
/// IsUsableSetupName.
SetupName ParseSetupName(std::string_view text);
/// A name typed at a setup prompt (trimmed) is the base as it is, and the
/// file is it + ".CRL".
SetupName TypedSetupName(std::string_view typed);
/// The base is a setup name (1 to 8 letters or digits) and the file a legal
/// file name, so that the file can be looked for.
bool IsUsableSetupName(const SetupName& name);

/// The record that a setup file's lines (as FileSystem::ReadLines gives
/// them) hold: nothing when there are fewer than 14; lines after the 14th are
/// not part of it.
std::optional<SetupRecord> SetupRecordFromLines(std::vector<std::string> lines);
/// Reads NAME.CRL. A file of fewer than 14 lines is 62 (input past end);
/// lines after the 14th are not part of the record.
SetupRecord ReadSetupRecord(FileSystem& files, std::string_view name);
/// Replaces NAME.CRL with the 14 lines.
void WriteSetupRecord(FileSystem& files, std::string_view name, const SetupRecord& record);

}  // namespace zolp
