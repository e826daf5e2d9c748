/*
 * Carries a setup record between a text file and memory, one line per array element; a file with
 * too few lines throws before anything is taken from it.
 */
#include "pickshop/gamedata/setup_record.h"

#include <vector>

#include "platform/files.h"

namespace zolp {

SetupRecord ReadSetupRecord(FileSystem& files, std::string_view name) {
  std::vector<std::string> lines = files.ReadLines(name);
  if (lines.size() < kSetupLines) {
    throw DosError(dos::kInputPastEnd, 0, std::string(name) + " has fewer than 14 lines");
  }
  SetupRecord record;
  for (int k = 1; k <= kSetupLines; ++k) record.line[k] = std::move(lines[k - 1]);
  return record;
}

void WriteSetupRecord(FileSystem& files, std::string_view name, const SetupRecord& record) {
  std::vector<std::string> lines(record.line.begin() + 1, record.line.end());
  files.WriteLines(name, lines);
}

}  // namespace zolp
