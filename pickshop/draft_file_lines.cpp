// The file-reading end of the draft file dialog: the lines of a draft file
// through the file layer, so that the rest of it works on lines alone.
#include "pickshop/prior_picks.h"
#include "platform/files.h"

namespace zolp {

std::vector<std::string> ReadDraftLines(FileSystem& files, std::string_view name) {
  std::vector<std::string> lines;
  ForEachDraftLine(files, name, [&lines](std::string_view line) {
    lines.emplace_back(line);
    return static_cast<int>(lines.size()) < kMaxDraftFileLines;
  });
  return lines;
}

std::string DraftBackupName(std::string_view draft_file, const Season& season) {
  const std::size_t point = draft_file.rfind('.');
  const std::string_view base = draft_file.substr(0, point);
  const std::string_view extension =
      point == std::string_view::npos ? std::string_view{} : draft_file.substr(point + 1);
  // The league letter comes first, then the season's digits.
  const char letter = extension.size() == 3 ? extension[2] : LeagueLetter(LeagueChoice::kBoth);
  return std::string(base) + season.BackupExtension(letter);
}

}  // namespace zolp
