/*
 * Checks and builds setup names, and moves the 14 lines of a setup file between disk and
 * SetupRecord. Parsing a name never refuses it; a caller that needs a legal one asks
 * IsUsableSetupName afterwards. Reading goes through SetupRecordFromLines, which reports a short
 * file as nothing, and ReadSetupRecord turns that into a DosError.
 */
#include "gamedata/setup_record.h"

#include "platform/dos_pattern.h"
#include "platform/files.h"

namespace zolp {

bool IsSetupName(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  for (char c : name) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
      return false;
    }
  }
  return true;
}

bool IsSetupFileName(std::string_view file_name) {
  const std::size_t dot = file_name.find('.');
  // The first point decides, so A.B.CRL has the extension .B.CRL, six characters long, and is
  // refused below.
  if (dot == std::string_view::npos || !IsSetupName(file_name.substr(0, dot))) return false;
  std::string_view ext = file_name.substr(dot);
  return ext.size() == 4 && (ext[1] == 'C' || ext[1] == 'c') && (ext[2] == 'R' || ext[2] == 'r') &&
         (ext[3] == 'L' || ext[3] == 'l');
}

SetupName ParseSetupName(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    return SetupName{std::string(text), std::string(text) + kSetupExtension};
  }
  return SetupName{std::string(text.substr(0, point)), std::string(text)};
}

SetupName TypedSetupName(std::string_view typed) {
  return SetupName{std::string(typed), std::string(typed) + kSetupExtension};
}

bool IsUsableSetupName(const SetupName& name) {
  return IsSetupName(name.base) && IsDosName(name.file);
}

std::optional<SetupRecord> SetupRecordFromLines(std::vector<std::string> lines) {
  if (lines.size() < kSetupLines) return std::nullopt;
  SetupRecord record;
  // The vector counts from 0 and the record from 1. Each line replaces what was there, so an empty
  // first line also replaces the default BASEBALL.
  for (int k = 1; k <= kSetupLines; ++k) record.line[k] = std::move(lines[k - 1]);
  return record;
}

SetupRecord ReadSetupRecord(FileSystem& files, std::string_view name) {
  std::optional<SetupRecord> record = SetupRecordFromLines(files.ReadLines(name));
  if (!record) {
    throw DosError(dos::kInputPastEnd, kWhereShortFile,
                   std::string(name) + " has fewer than 14 lines");
  }
  return *std::move(record);
}

void WriteSetupRecord(FileSystem& files, std::string_view name, const SetupRecord& record) {
  // Skips the unused line[0]; writing it too would push every value down one line on the next
  // read.
  std::vector<std::string> lines(record.line.begin() + 1, record.line.end());
  files.WriteLines(name, lines);
}

}  // namespace zolp
