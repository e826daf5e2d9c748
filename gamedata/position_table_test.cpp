/*
 * Checks the position table and the stat labels after SetUpPositionTable has filled them,
 * including the answers for numbers outside the tables. Each test sets up its own table, so none
 * depends on another.
 */
#include "gamedata/position_table.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

// Only the name of position 8 may vary with the league; position 1 is checked beside it as one
// that stays the same.
TEST(PositionTableTest, OutfieldNameFollowsTheLeagues) {
  struct Case {
    const char* name;
    LeagueChoice league;
    std::string_view outfield;
  } cases[] = {
      {"both leagues", LeagueChoice::kBoth, "Outfield/DH"},
      {"American League", LeagueChoice::kAmerican, "Outfield/DH"},
      {"National League", LeagueChoice::kNational, "Outfielder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PositionTable table;
    SetUpPositionTable(c.league, table);
    EXPECT_EQ(table.LongName(8), c.outfield);
    EXPECT_EQ(table.LongName(1), "Starting Pitcher");
  }
}

TEST(PositionTableTest, CodesAndQuotasMakeATeamOfSixty) {
  PositionTable table;
  SetUpPositionTable(LeagueChoice::kBoth, table);
  EXPECT_EQ(table.positions, 8);
  std::string codes;
  int total = 0;
  for (int p = 1; p <= 8; ++p) {
    codes += table.Code(p);
    total += table.PlayersPer(p);
  }
  // Catcher contributes "C " with its blank, so the eight codes join to 16 characters.
  EXPECT_EQ(codes, "SPRPC 1B2B3BSSOF");
  EXPECT_EQ(total, 60);
  EXPECT_EQ(table.PlayersPer(1), 10);
  EXPECT_EQ(table.PlayersPer(8), 20);
  EXPECT_EQ(table.PositionOfCode("C "), 3);
  // The comparison is exact, so the code without its trailing blank finds nothing.
  EXPECT_EQ(table.PositionOfCode("C"), 0);
  // Numbers outside 1-8 name nothing.
  EXPECT_EQ(table.LongName(0), "");
  EXPECT_EQ(table.Code(9), "");
  EXPECT_EQ(table.PlayersPer(-1), 0);
}

TEST(PositionTableTest, StatLabelsByKindAndCategory) {
  PositionTable table;
  StatLabels labels;
  SetUpPositionTable(LeagueChoice::kNational, table, &labels);
  EXPECT_EQ(labels.Label(StatKind(1), 1), " ERA -");
  EXPECT_EQ(labels.Label(StatKind(2), 4), "SAVEs-");
  // A hitter's category 2 is his runs, category 3 his hits.
  EXPECT_EQ(labels.Label(StatKind(3), 2), " RUNs-");
  EXPECT_EQ(labels.Label(StatKind(8), 3), " HITs-");
  EXPECT_EQ(labels.Label(2, 5), " SBs -");
  // A pitcher has four categories; the fifth cell exists in the array but is empty.
  EXPECT_EQ(labels.Label(1, 5), "");
  EXPECT_EQ(labels.Label(3, 1), "");
  for (int kind = 1; kind <= 2; ++kind) {
    // Equal widths keep the figures printed after the labels in line.
    for (int k = 1; k <= (kind == 1 ? 4 : 5); ++k) EXPECT_EQ(labels.Label(kind, k).size(), 6u);
  }
}

}  // namespace
}  // namespace zolp
