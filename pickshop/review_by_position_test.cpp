/*
 * Runs the review by position on a test machine and compares what the screen held when each key
 * was read. A draft is built by hand, the keys are typed ahead, and the review runs to its end
 * before anything is checked. It waits for one key after the user's team and one after the
 * computer's, so screen 0 shows the user's slots and screen 1 the computer's.
 */
#include <gtest/gtest.h>

#include "pickshop/draft_fixture.h"
#include "pickshop/reviews.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::RowOf;
using testing::TestMachine;
using testing_review::DraftOf;

// The `width` characters of a row from column `col`, as they were seen.
std::string Cells(const ScreenImage& image, int row, int col, int width) {
  std::string text;
  for (int c = col; c < col + width; ++c) {
    // Rows and columns count from 1 while the cells are one flat array from 0: row 3, column 13 is
    // cell 2 * kCols + 12. Blanks are kept, so an empty slot reads as 21 spaces.
    text += static_cast<char>(image.cells[static_cast<std::size_t>((row - 1) * kCols + c - 1)].ch);
  }
  return text;
}

TEST(ReviewByPositionTest, EachSidesPicksFillTheRunsOfTheirPositions) {
  auto draft = DraftOf(LeagueChoice::kBoth, {
                                                {"Abbott, Jim", 1, 3},
                                                {"Carter, Gary", 3, 4},
                                                {"Boggs, Wade", 6, 2},
                                                {"Puckett, Kirby", 8, 9},
                                                {"Henderson, Rick", 8, 11},
                                                {"Saberhagen, Bret", 1, 7},
                                                {"Eckersley, Dennis", 2, 11},
                                                {"Gruber, Kelly", 6, 14},
                                            });
  // Index n is round n and index 0 is a filler; the values are places in the list above, counted
  // from 1. Round 6 holds Saberhagen, a second starter who would land in slot 2.
  draft->pick[1] = {0, 1, 2, 3, 4, 5, 6};
  // The 0 is a round without a pick, which is passed over without ending the search: Gruber in
  // round 3 is still placed.
  draft->pick[2] = {0, 7, 0, 8};
  TestMachine t;
  Ui ui(t.m);
  t.term.Type("  ");
  ReviewByPosition(ui, *draft, DisplaySwitches{}, 5);  // the sixth round is not covered
  ASSERT_EQ(t.term.pending(), 0u);

  const ScreenImage& yours = t.term.ScreenAtKey(0);
  struct Slot {
    int row, col;
    const char* text;
  };
  // Slot k stands in row 3 + (k - 1) % 20 of box (k - 1) / 20, so slot 31 is row 13 of the second
  // box. The blank slot 2 proves that round 6 was left out.
  const Slot your_slots[] = {
      {3, 13, " Abbott, Jim  -SP-A3 "},  // slot 1: the first starting pitcher
      {4, 13, "                     "},
      {18, 13, " Carter, Gary -C -A4 "},  // slot 16: the first catcher
      {13, 36, " Boggs, Wade  -3B-A2 "},  // slot 31: the first third baseman
      {3, 59, " Puckett, Kirb-OF-A9 "},   // slots 41 and 42: the outfielders
      {4, 59, " Henderson, Ri-OF-A11"},
  };
  for (const Slot& slot : your_slots) {
    SCOPED_TRACE(slot.text);
    EXPECT_EQ(Cells(yours, slot.row, slot.col, 21), slot.text);
  }
  EXPECT_EQ(RowOf(yours, 24),
            "           This shows your picks by position - hit a key to continue");

  const ScreenImage& mine = t.term.ScreenAtKey(1);
  EXPECT_EQ(Cells(mine, 13, 13, 21), " Eckersley, De-RP-A11");  // slot 11: the first reliever
  EXPECT_EQ(Cells(mine, 13, 36, 21), " Gruber, Kelly-3B-A14");
  // The second team is drawn over the first without clearing the screen; blank slots are written
  // as spaces, which is what wipes the user's names.
  EXPECT_EQ(Cells(mine, 3, 13, 21), std::string(21, ' ')) << "your picks are gone";
  EXPECT_EQ(Cells(mine, 3, 59, 21), std::string(21, ' '));
  EXPECT_EQ(RowOf(mine, 24), "           This shows my picks by position - hit a key to continue");
}

TEST(ReviewByPositionTest, TheRunsAreAsLongAsThePlayersPerPositionOfTheDraftFile) {
  // A draft file of 11 starting pitchers and 19 outfielders a team: the
  // eleventh starter has a slot, and the relievers begin after him.
  std::vector<testing_review::Figures> players;
  for (int i = 1; i <= 11; ++i) players.push_back({"Starter " + std::to_string(i), 1, 3});
  players.push_back({"Eckersley, Dennis", 2, 11});
  auto draft = DraftOf(LeagueChoice::kBoth, players);
  // The lengths still add up to 60: 11 + 6 * 5 + 19. With a run of 10 the eleventh starter would
  // be dropped and Eckersley would take slot 11.
  draft->header.per_position = {0, 11, 5, 5, 5, 5, 5, 5, 19};
  for (int round = 1; round <= 12; ++round) draft->pick[1][static_cast<std::size_t>(round)] = round;
  TestMachine t;
  Ui ui(t.m);
  t.term.Type("  ");
  ReviewByPosition(ui, *draft, DisplaySwitches{}, 12);
  const ScreenImage& yours = t.term.ScreenAtKey(0);
  EXPECT_EQ(Cells(yours, 13, 13, 21), " Starter 11   -SP-A3 ");  // slot 11
  EXPECT_EQ(Cells(yours, 14, 13, 21), " Eckersley, De-RP-A11");  // slot 12
}

TEST(ReviewByPositionTest, TheOutfieldersShareTheirBoxWithTheDesignatedHittersOfTheAmericanLeague) {
  struct Row {
    LeagueChoice league;
    const char* third_heading;
  } rows[] = {
      {LeagueChoice::kBoth, "Outfielders/DHs"},
      {LeagueChoice::kAmerican, "Outfielders/DHs"},
      {LeagueChoice::kNational, "Outfielders"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.third_heading);
    auto draft = DraftOf(row.league, {{"Abbott, Jim", 1, 3}});
    TestMachine t;
    Ui ui(t.m);
    // Column 2 lies left of the cleared stretch, columns 13-78, and must survive; "old" in columns
    // 76-78 lies inside it, beyond the end of the longest heading, so only the clearing can remove
    // it.
    t.m.screen.PutText(1, 2, "Sluggers", kNormal);
    t.m.screen.PutText(1, 76, "old", kNormal);
    t.term.Type("  ");
    // With a last round of 0 no pick is placed, which leaves the headings and frames to be
    // checked.
    ReviewByPosition(ui, *draft, DisplaySwitches{}, 0);
    EXPECT_EQ(RowOf(t.term.ScreenAtKey(0), 1), " Sluggers   Pitchers and Catchers  Infielders" +
                                                   std::string(13, ' ') + row.third_heading);
    // The frame lies one cell outside the list: the first list starts in column 13, its corner
    // stands in column 12.
    EXPECT_EQ(RowOf(t.term.ScreenAtKey(0), 2),
              "           ╔═════════════════════╗╔═════════════════════╗╔═════════════════════╗");
  }
}

}  // namespace
}  // namespace zolp
