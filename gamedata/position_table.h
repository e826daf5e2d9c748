// The eight fantasy positions, the same in all four programs, and the
// labels PICKSHOP shows before each statistical category.
//
//   number  long name           code  players per position
//   1       Starting Pitcher    SP    10
//   2       Relief Pitcher      RP     5
//   3       Catcher             "C "   5
//   4       First Base          1B     5
//   5       Second Base         2B     5
//   6       Third Base          3B     5
//   7       Shortstop           SS     5
//   8       Outfielder          OF    20   ("Outfield/DH" when the American
//                                          League is drafted, alone or with
//                                          the National)
//
// The players per position add up to 60, the size of a fantasy team.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gamedata/season.h"

namespace zolp {

inline constexpr int kPositionCount = 8;
inline constexpr int kPlayersPerTeam = 60;

/// The position table. Entries are numbered 1-8; the accessors give an
/// empty text or 0 for any other number.
struct PositionTable {
  int positions = kPositionCount;
  std::array<std::string, kPositionCount + 1> long_name;  ///< [1]..[8]
  std::array<std::string, kPositionCount + 1> code;       ///< [1]..[8], two characters each
  std::array<int, kPositionCount + 1> players_per_position{};

  std::string_view LongName(int position) const;
  std::string_view Code(int position) const;
  int PlayersPer(int position) const;
  /// The position whose code is `code` (compared as two characters), or 0.
  int PositionOfCode(std::string_view code) const;
};

/// The six-character labels before each category figure, by kind (1
/// pitcher, 2 hitter) and category 1-5; empty outside the table.
struct StatLabels {
  std::array<std::array<std::string, 6>, 3> text;  ///< [kind][category]
  std::string_view Label(int kind, int category) const;
};

/// Kind of a position for the stat labels: 1 for pitchers, 2 for hitters.
constexpr int StatKind(int position) {
  return position == 1 || position == 2 ? 1 : 2;
}

/// True when a draft of this league choice includes the American League,
/// whose outfielders share position 8 with the designated hitters: both
/// leagues or the American alone.
constexpr bool DraftIncludesAmericanLeague(LeagueChoice league) {
  return league != LeagueChoice::kNational;
}

/// Fills the position table for a draft of this league choice and, for
/// PICKSHOP, the stat labels.
void SetUpPositionTable(LeagueChoice league, PositionTable& table, StatLabels* labels = nullptr);

}  // namespace zolp
