/*
 * Checks the layout rules from two sides. One test compares widths and column positions for chosen
 * team counts; the other compares bands and blocks, then walks the grid as the report does and
 * compares the teams met. The walk joins both functions under test, so a layout with too little
 * room or a wrong numbering shows up as missing or misplaced teams.
 */
#include "tallyman/team_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace zolp {
namespace {

// The teams of each block, band by band, as the report shows them: a band
// ends early at the last team, and the report stops after the band that
// holds the last team.
std::vector<std::vector<std::vector<int>>> Blocks(int teams, int last_round) {
  const TeamLayout l = LayoutForTeams(teams, last_round);
  std::vector<std::vector<std::vector<int>>> blocks;
  for (int b = 1; b <= l.blocks; ++b) {
    blocks.emplace_back();
    for (int c = 1; c <= l.bands; ++c) {
      std::vector<int> band;
      for (int e = 1; e <= l.per_band; ++e) {
        // Numbers above the team count are empty columns: with 9 teams, block 2 band 1 covers 9 to
        // 12 and keeps only 9.
        if (int team = TeamInColumn(l, b, c, e); team <= teams) band.push_back(team);
      }
      blocks.back().push_back(band);
      // The test uses the number of the band's last column, even if that column is empty. For 9
      // teams at round 20 it is 12, so block 2 ends without its second band.
      if (TeamInColumn(l, b, c, l.per_band) >= teams) return blocks;
    }
  }
  // Reached only when the grid runs out before the last team; the result then lacks teams and the
  // comparison with the expected ones fails.
  return blocks;
}

using B = std::vector<std::vector<std::vector<int>>>;

TEST(TeamLayoutTest, ColumnsByTeamCount) {
  struct Row {
    int teams;
    int per_band, name_width, team_name_width;
    std::vector<int> names, points;
  } rows[] = {
      {1, 1, 16, 20, {4}, {21}},
      {2, 2, 20, 20, {4, 42}, {28, 66}},
      {3, 3, 16, 20, {4, 28, 52}, {21, 45, 69}},
      {4, 2, 16, 20, {4, 28}, {21, 45}},
      {5, 3, 16, 20, {4, 28, 52}, {21, 45, 69}},
      {6, 3, 16, 20, {4, 28, 52}, {21, 45, 69}},
      {7, 4, 11, 17, {4, 23, 42, 61}, {16, 35, 54, 73}},
      {16, 4, 11, 17, {4, 23, 42, 61}, {16, 35, 54, 73}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.teams);
    // The last round affects only bands and blocks, so one value serves all rows here.
    const TeamLayout l = LayoutForTeams(row.teams, 60);
    EXPECT_EQ(l.per_band, row.per_band);
    EXPECT_EQ(l.name_width, row.name_width);
    EXPECT_EQ(l.team_name_width, row.team_name_width);
    for (int e = 1; e <= l.per_band; ++e) {
      // The layout arrays count from 1 and leave element 0 unused, while the expected lists count
      // from 0.
      EXPECT_EQ(l.name_column[e], row.names[static_cast<std::size_t>(e - 1)]);
      EXPECT_EQ(l.points_column[e], row.points[static_cast<std::size_t>(e - 1)]);
    }
  }
}

// Several rows sit at the edge of a rule. Four teams at round 25 need 30 x 2 + 5 = 65 lines, which
// still fits; 12 teams at round 15 and 16 at round 10 also come to exactly 65, and one round more
// moves them to two bands in two blocks.
TEST(TeamLayoutTest, BandsAndBlocksWithTheFitRule) {
  struct Row {
    const char* name;
    int teams, last_round;
    int bands, blocks;
    B shown;
  } rows[] = {
      {"one team", 1, 60, 1, 1, {{{1}}}},
      {"two teams, one block", 2, 60, 1, 1, {{{1, 2}}}},
      {"three teams", 3, 60, 1, 1, {{{1, 2, 3}}}},
      {"four teams, 60 rounds: two blocks", 4, 60, 1, 2, {{{1, 2}}, {{3, 4}}}},
      {"four teams, 25 rounds still fit", 4, 25, 2, 1, {{{1, 2}, {3, 4}}}},
      {"five teams, 30 rounds", 5, 30, 1, 2, {{{1, 2, 3}}, {{4, 5}}}},
      {"six teams, 30 rounds", 6, 30, 1, 2, {{{1, 2, 3}}, {{4, 5, 6}}}},
      {"six teams, 10 rounds", 6, 10, 2, 1, {{{1, 2, 3}, {4, 5, 6}}}},
      {"eight teams, 60 rounds", 8, 60, 1, 2, {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}}},
      {"twelve teams, 15 rounds", 12, 15, 3, 1, {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}}},
      {"twelve teams, 16 rounds", 12, 16, 2, 2, {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{9, 10, 11, 12}}}},
      {"twelve teams, 60 rounds",
       12,
       60,
       1,
       4,
       {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}, {{9, 10, 11, 12}}}},
      {"nine teams, 20 rounds", 9, 20, 2, 2, {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{9}}}},
      {"sixteen teams, 10 rounds",
       16,
       10,
       4,
       1,
       {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}}},
      {"sixteen teams, 11 rounds",
       16,
       11,
       2,
       2,
       {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{9, 10, 11, 12}, {13, 14, 15, 16}}}},
      {"sixteen teams, 30 rounds",
       16,
       30,
       1,
       4,
       {{{1, 2, 3, 4}}, {{5, 6, 7, 8}}, {{9, 10, 11, 12}}, {{13, 14, 15, 16}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TeamLayout l = LayoutForTeams(row.teams, row.last_round);
    EXPECT_EQ(l.bands, row.bands);
    EXPECT_EQ(l.blocks, row.blocks);
    EXPECT_EQ(Blocks(row.teams, row.last_round), row.shown);
  }
}

}  // namespace
}  // namespace zolp
