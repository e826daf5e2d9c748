/*
 * Parses the team file into a TeamTable and applies the league choice to it. ReadTeamFile splits
 * each line with SplitTeamLine, pads the name, and stores both items from place 1 on; only then
 * does it set the teams in play, since that depends on how many lines there were. TeamOfCode
 * searches those teams alone, while Name and Code reach every place held.
 */
#include "gamedata/team_file.h"

#include <algorithm>

#include "platform/text_lines.h"

namespace zolp {

namespace {

// Reads one item from `line` at `pos` and leaves `pos` after its comma (or at
// the end of the line).
std::string NextItem(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  std::string item;
  if (pos < line.size() && line[pos] == '"') {
    ++pos;
    while (pos < line.size()) {
      char c = line[pos++];
      if (c != '"') {
        item += c;
      } else if (pos < line.size() && line[pos] == '"') {
        // A doubled quote inside quotes gives one quote and the item goes on, so "The ""Big""
        // Team" reads as The "Big" Team. Without a closing quote the item runs to the end of the
        // line, commas included.
        item += '"';
        ++pos;
      } else {
        break;
      }
    }
    // Whatever stands between the closing quote and the comma is not part of
    // the item.
    std::size_t comma = line.find(',', pos);
    pos = comma == std::string_view::npos ? line.size() : comma + 1;
    return item;
  }
  std::size_t comma = line.find(',', pos);
  std::size_t end = comma == std::string_view::npos ? line.size() : comma;
  item = std::string(line.substr(pos, end - pos));
  while (!item.empty() && item.back() == ' ') item.pop_back();
  pos = comma == std::string_view::npos ? line.size() : comma + 1;
  return item;
}

}  // namespace

// The order of the two calls matters, as they share pos: the second starts where the first
// stopped. Anything after the second comma is ignored.
TeamLine SplitTeamLine(std::string_view line) {
  std::size_t pos = 0;
  TeamLine team;
  team.name = NextItem(line, pos);
  team.code = NextItem(line, pos);
  return team;
}

std::string PadTeamName(std::string_view name) {
  std::string padded(name);
  // The limit and the width differ: 19 characters become 24, but 20 stay 20.
  if (padded.size() < 20) padded.resize(24, ' ');
  return padded;
}

std::string_view TeamTable::Name(int team) const {
  return team >= 1 && team <= kMaxTeamLines ? std::string_view(name[team]) : std::string_view();
}

std::string_view TeamTable::Code(int team) const {
  return team >= 1 && team <= kMaxTeamLines ? std::string_view(code[team]) : std::string_view();
}

// The match is exact, case included. Under the American League choice a National League code gives
// 0, although its line is still in the table.
int TeamTable::TeamOfCode(std::string_view wanted) const {
  for (int t = 1; t <= teams_in_play; ++t) {
    if (code[t] == wanted) return t;
  }
  return 0;
}

void ReadTeamFile(std::string_view content, LeagueChoice choice, TeamTable& table) {
  // A table may be used again, so what an earlier, longer file left behind has to go first.
  for (int t = 0; t <= kMaxTeamLines; ++t) {
    table.name[t].clear();
    table.code[t].clear();
  }
  table.lines_read = 0;
  table.lines_dropped = 0;
  ForEachLine(content, [&table](std::string_view line) {
    if (table.lines_read == kMaxTeamLines) {
      ++table.lines_dropped;
      return;
    }
    TeamLine team = SplitTeamLine(line);
    // Counted before storing, so the first line lands in place 1 and place 0 stays empty.
    int k = ++table.lines_read;
    table.name[k] = PadTeamName(team.name);
    table.code[k] = std::move(team.code);
  });
  table.teams_in_play = table.lines_read;
  switch (choice) {
    case LeagueChoice::kBoth: break;
    case LeagueChoice::kAmerican:
      table.teams_in_play = std::min(kAmericanLeagueTeams, table.lines_read);
      break;
    case LeagueChoice::kNational: {
      // Every line after the American League moves down by 14, so a player's
      // team number minus 14 always names his team.
      for (int k = 1; k <= kMaxTeamLines; ++k) {
        int from = k + kAmericanLeagueTeams;
        table.name[k] = from <= kMaxTeamLines ? table.name[from] : std::string();
        table.code[k] = from <= kMaxTeamLines ? table.code[from] : std::string();
      }
      // 26 lines give 12 teams, 20 give 6, and 10 give -4, which is raised to 0. lines_read still
      // counts the lines of the file, not the moved ones.
      table.teams_in_play =
          std::clamp(table.lines_read - kAmericanLeagueTeams, 0, kNationalLeagueTeams);
      break;
    }
  }
}

}  // namespace zolp
