/*
 * Picks column positions and name widths from the team count, then bands and blocks from the team
 * count and last round, and numbers the teams through that grid.
 */
#include "tallyman/team_layout.h"

namespace zolp {

TeamLayout LayoutForTeams(int teams, int last_round) {
  TeamLayout l;
  if (teams == 2) {
    l.per_band = 2;
    l.name_width = 20;
    l.team_name_width = 20;
    l.name_column = {0, 4, 42};
    l.points_column = {0, 28, 66};
  } else if (teams >= 7) {
    l.per_band = 4;
    l.name_width = 11;
    l.team_name_width = 17;
    l.name_column = {0, 4, 23, 42, 61};
    l.points_column = {0, 16, 35, 54, 73};
  } else {
    l.per_band = teams == 4 ? 2 : teams <= 3 ? (teams < 1 ? 1 : teams) : 3;
    l.name_width = 16;
    l.team_name_width = 20;
    l.name_column = {0, 4, 28, 52};
    l.points_column = {0, 21, 45, 69};
  }

  if (teams <= 3) {
    l.bands = 1;
    l.blocks = 1;
  } else if (teams <= 8) {
    l.bands = 2;
    l.blocks = 1;
  } else if (teams <= 12) {
    l.bands = last_round <= 15 ? 3 : 2;
    l.blocks = last_round <= 15 ? 1 : 2;
  } else {
    l.bands = last_round <= 10 ? 4 : 2;
    l.blocks = last_round <= 10 ? 1 : 2;
  }
  // Only two-band layouts get here over the limit, so bands times blocks stays the same: 4 teams
  // at round 60 give 65 x 2 + 5 = 135, turning 2 and 1 into 1 and 2.
  if ((last_round + 5) * l.bands + 5 > 65 && l.bands != 1) {
    l.blocks *= 2;
    --l.bands;
  }
  return l;
}

int TeamInColumn(const TeamLayout& layout, int block, int band, int column) {
  const int t = layout.per_band;
  return (block - 1) * layout.bands * t + (band - 1) * t + column;
}

}  // namespace zolp
