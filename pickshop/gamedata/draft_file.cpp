/*
 * Turns the header and pick lines of a draft file into structs and back, and works out which team
 * makes a given pick. The parsers take their columns through one helper that tolerates short
 * lines, while the formatters pad or cut fields to keep the later columns in place. Nothing here
 * touches a file; callers pass and receive lines without their CR LF.
 */
#include "pickshop/gamedata/draft_file.h"

#include "common/number_text.h"

namespace zolp {
namespace {

// Columns past the end give an empty part, where substr alone would throw for a start beyond the
// line; a part cut by the end keeps what is there.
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
  // Set before the loop, so positions the line does not reach keep the caller's values.
  header.per_position = per_position;
  for (int p = 1; p <= kPositionCount; ++p) {
    // Position 1 starts at offset 21 and position 8 at 35.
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

std::string FormatPickLine(int entry, std::string_view name, std::string_view position_code,
                           std::string_view team_code) {
  // Entry 7 gives " 7 " and is padded to five columns; 600 gives " 600 " and fills them exactly.
  std::string line = NumberText(entry) + " ";
  line.resize(5, ' ');
  std::string field(name.substr(0, 20));
  field.resize(20, ' ');
  line += field;
  std::string code(position_code.substr(0, 2));
  code.resize(2, ' ');
  line += code;
  line += ' ';
  line += team_code.substr(0, 3);
  return line;
}

PickLine ParsePickLine(std::string_view line) {
  PickLine pick;
  pick.entry = static_cast<int>(ReadNumber(Part(line, 0, 4)));
  pick.name = std::string(Part(line, 5, 20));
  pick.position_code = std::string(Part(line, 25, 2));
  std::string team(Part(line, 28, 3));
  // For an all-blank code the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  team.erase(team.find_last_not_of(' ') + 1);
  pick.team_code = team;
  return pick;
}

PickPlace PlaceOfPick(int k, int teams, char order_code) {
  PickPlace place;
  if (k < 1 || teams < 1) return place;
  // Pick 5 of 4 teams: round 4 / 4 + 1 = 2, turn 5 - 4 = 1, and with order code S the team is 4 +
  // 1 - 1 = 4.
  place.round = (k - 1) / teams + 1;
  place.turn = k - (place.round - 1) * teams;
  place.team = order_code == 'S' && place.round % 2 == 0 ? teams + 1 - place.turn : place.turn;
  return place;
}

int RoundsCompleted(int picks, int teams) {
  return teams < 1 ? 0 : picks / teams;
}

}  // namespace zolp
