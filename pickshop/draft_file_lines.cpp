// The file-reading end of the draft file dialog: the lines of a draft file
// through the file layer, so that the rest of it works on lines alone.
#include "pickshop/prior_picks.h"
#include "platform/files.h"

namespace zolp {

std::vector<std::string> ReadDraftLines(FileSystem& files, std::string_view name) {
  std::vector<std::string> lines;
  LineReader reader = files.OpenLines(name);
  std::string line;
  while (static_cast<int>(lines.size()) < kMaxDraftFileLines && reader.Next(line)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zolp
