/*
 * Holds the fixed data of the eight positions and copies it into a caller's PositionTable, with
 * the outfield name adjusted to the leagues drafted. SetUpPositionTable has to run first: until
 * then the lookups find only empty texts and zeros. The texts handed out are views into the table
 * or labels, so they last only as long as those strings stay unchanged.
 */
#include "gamedata/position_table.h"

namespace zolp {

namespace {

bool InTable(int position) {
  return position >= 1 && position <= kPositionCount;
}

struct PositionRow {
  const char* long_name;
  const char* code;
  int players;
};

// Row 0 is a filler that lets a position number serve directly as the index.
constexpr std::array<PositionRow, kPositionCount + 1> kPositions{{
    {"", "", 0},
    {"Starting Pitcher", "SP", 10},
    {"Relief Pitcher", "RP", 5},
    {"Catcher", "C ", 5},
    {"First Base", "1B", 5},
    {"Second Base", "2B", 5},
    {"Third Base", "3B", 5},
    {"Shortstop", "SS", 5},
    {"Outfielder", "OF", 20},
}};

}  // namespace

std::string_view PositionTable::LongName(int position) const {
  return InTable(position) ? std::string_view(long_name[position]) : std::string_view();
}

std::string_view PositionTable::Code(int position) const {
  return InTable(position) ? std::string_view(code[position]) : std::string_view();
}

int PositionTable::PlayersPer(int position) const {
  return InTable(position) ? players_per_position[position] : 0;
}

int PositionTable::PositionOfCode(std::string_view wanted) const {
  for (int p = 1; p <= kPositionCount; ++p) {
    // Without the test for empty, an empty text would match position 1 in a table not yet set up.
    if (!code[p].empty() && wanted == code[p]) return p;
  }
  return 0;
}

std::string_view StatLabels::Label(int kind, int category) const {
  if (kind < 1 || kind > 2 || category < 1 || category > 5) return {};
  return text[kind][category];
}

void SetUpPositionTable(LeagueChoice league, PositionTable& table, StatLabels* labels) {
  table.positions = kPositionCount;
  for (int p = 1; p <= kPositionCount; ++p) {
    table.long_name[p] = kPositions[p].long_name;
    table.code[p] = kPositions[p].code;
    table.players_per_position[p] = kPositions[p].players;
  }
  // Must follow the loop, which writes the plain name into entry 8.
  if (DraftIncludesAmericanLeague(league)) table.long_name[8] = "Outfield/DH";
  if (labels != nullptr) {
    labels->text[1] = {"", " ERA -", "  Ks -", " WINs-", "SAVEs-", ""};
    // In the order of the record's categories: a hitter's runs come before
    // his hits (player_record.h).
    labels->text[2] = {"", " AVE.-", " RUNs-", " HITs-", " RBIs-", " SBs -"};
  }
}

}  // namespace zolp
