// How the scores-by-team report arranges the teams: two to four teams side by
// side in a band, bands one under the other in a block, and as many blocks
// (each starting a page) as it takes.
//
//   teams   per band  name width  team-name width  name columns     points columns
//   2       2         20          20               4, 42            28, 66
//   1, 3    teams     16          20               4, 28, 52        21, 45, 69
//   4       2         16          20               4, 28            21, 45
//   5, 6    3         16          20               4, 28, 52        21, 45, 69
//   7-16    4         11          17               4, 23, 42, 61    16, 35, 54, 73
//
// Bands per block and blocks: 1 and 1 for up to 3 teams, 2 and 1 for 4-8;
// for 9-12 teams 3 and 1 up to round 15, else 2 and 2; for 13-16 teams 4 and
// 1 up to round 10, else 2 and 2. A band needs about (last round + 5) lines:
// when (last round + 5) x bands + 5 is more than 65 and a block has more than
// one band, the blocks double and a block has one band less.
#pragma once

#include <array>

namespace zolp {

struct TeamLayout {
  int per_band = 2;     ///< teams side by side
  int name_width = 20;  ///< player names are cut to this
  int team_name_width = 20;
  std::array<int, 5> name_column{};    ///< [1]..[per_band]
  std::array<int, 5> points_column{};  ///< [1]..[per_band]
  int bands = 1;                       ///< bands per block
  int blocks = 1;
};

/// The layout for 1-16 teams whose last pick fell in `last_round`.
TeamLayout LayoutForTeams(int teams, int last_round);

/// The team in column `column` of band `band` of block `block` (all from 1):
/// the teams are numbered through the blocks band by band. A number above
/// the team count means an empty column.
int TeamInColumn(const TeamLayout& layout, int block, int band, int column);

}  // namespace zolp
