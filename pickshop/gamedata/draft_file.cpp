#include "pickshop/gamedata/draft_file.h"

#include "common/number_text.h"

namespace zolp {
namespace {

std::string_view Part(std::string_view line, std::size_t first, std::size_t width) {
  if (first >= line.size()) return {};
  return line.substr(first, width);
}

}  // namespace

DraftHeader NewDraftHeader(const PositionTable& positions) {
  DraftHeader header;
  for (int p = 1; p <= kPositionCount; ++p) header.per_position[p] = positions.PlayersPer(p);
  return header;
}

DraftHeader ParseDraftHeader(std::string_view line,
                             const std::array<int, kPositionCount + 1>& per_position) {
  DraftHeader header;
  header.teams = static_cast<int>(ReadNumber(Part(line, 0, 2)));
  std::string_view order = Part(line, 2, 1);
  header.order_code = order.empty() ? ' ' : order[0];
  header.planned_rounds = static_cast<int>(ReadNumber(Part(line, 3, 2)));
  header.computer_flags = std::string(Part(line, 5, kMaxTeams));
  header.computer_flags.resize(kMaxTeams, ' ');
  header.per_position = per_position;
  for (int p = 1; p <= kPositionCount; ++p) {
    std::string_view pair = Part(line, 21 + 2 * static_cast<std::size_t>(p - 1), 2);
    if (pair.empty()) break;
    header.per_position[p] = static_cast<int>(ReadNumber(pair));
  }
  return header;
}

std::string FormatDraftHeader(const DraftHeader& header) {
  std::string line = RightAligned(NumberText(header.teams), 2);
  line += header.order_code;
  line += RightAligned(NumberText(header.planned_rounds), 2);
  std::string flags = header.computer_flags;
  flags.resize(kMaxTeams, ' ');
  line += flags;
  for (int p = 1; p <= kPositionCount; ++p) {
    line += RightAligned(NumberText(header.per_position[p]), 2);
  }
  return line;
}

}  // namespace zolp
