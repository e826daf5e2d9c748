// Tests only: a data base of four players and drafts of two or three teams
// drawn from it.
#pragma once

#include <string>
#include <vector>

#include "gamedata/draft_file.h"
#include "gamedata/player_record.h"

namespace zolp::testing_export {

struct Player {
  std::string name;
  int position = 0;
  int points = 0;
  std::array<int, kCategoryCount> category{};
  std::string bid;  ///< columns 6-9 as written, a fraction allowed
};

/// The data base: two pitchers, then a catcher with a code page 437 letter
/// (164, n with a tilde) and an outfielder with quotes in his name.
inline const std::vector<Player> kPlayers = {
    {"Stewart, Dave", 1, 123, {294, 155, 21, 0, 0}, "  30"},
    {"Eckersley, Dennis", 2, 140, {156, 55, 4, 33, 0}, "12.5"},
    {"Pe\xa4"
     "a, Tony",
     3,
     111,
     {259, 42, 125, 37, 1},
     "   8"},
    {"Smith, \"Lonnie\"", 8, 222, {315, 113, 152, 79, 66}, "  41"},
};

inline std::string PlayerBaseContent() {
  std::string content;
  for (const Player& player : kPlayers) {
    PlayerRecord record;
    record.name = player.name;
    record.position = player.position;
    record.real_team = 17;  // never what a draft shows: it shows the pick line's code
    record.draft_tier = 1;
    record.points = player.points;
    record.category = player.category;
    std::string line = FormatPlayerRecord(record);
    line.replace(5, 4, player.bid);
    content += line + "\r\n";
  }
  return content;
}

struct Pick {
  int entry;
  std::string name;
  std::string position_code;
  std::string team_code;
};

/// The picks of a finished draft of two teams in three rounds, serpentine:
/// four players of the data base, a free agent beyond it (entry 5) and a
/// pick whose entry number holds another player.
inline const std::vector<Pick> kPicks = {
    {1, "Stewart, Dave", "SP", "OAK"},
    {2, "Eckersley, Dennis", "RP", "OAK"},
    {4, "Smith, \"Lonnie\"", "OF", "ATL"},
    {3,
     "Pe\xa4"
     "a, Tony",
     "C ", "TOR"},
    {5, "Newman, Al", "2B", "MIN"},
    {3, "Gedman, Rich", "C ", "BOS"},
};

/// A draft file's lines: the header of `teams` teams, `order` and `rounds`,
/// then the first `picks` of kPicks (repeated when more are asked for).
inline std::vector<std::string> DraftLines(int teams, char order, int rounds, int picks) {
  DraftHeader header;
  header.teams = teams;
  header.order_code = order;
  header.planned_rounds = rounds;
  header.per_position = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  std::vector<std::string> lines{FormatDraftHeader(header)};
  for (int k = 0; k < picks; ++k) {
    const Pick& pick = kPicks[static_cast<std::size_t>(k) % kPicks.size()];
    lines.push_back(FormatPickLine(pick.entry, pick.name, pick.position_code, pick.team_code));
  }
  return lines;
}

inline std::string FileContent(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return content;
}

}  // namespace zolp::testing_export
