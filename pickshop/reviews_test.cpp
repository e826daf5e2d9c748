/*
 * Compares slot texts, the function-key bar, the last season box, the scoring rules and the
 * printout menu with the exact text expected. Slot texts are plain return values; the other tests
 * draw on a TestMachine and read back its screen or printer output. Where a call waits for keys,
 * they are typed ahead of it, and the screens it showed are looked up afterwards, because later
 * output replaces them. Tables of rows hold the variants, each traced by its name.
 */
#include "pickshop/reviews.h"

#include <gtest/gtest.h>

#include <memory>

#include "pickshop/draft_fixture.h"
#include "pickshop/pickshop.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::RowOf;
using testing::TestMachine;
using testing_review::DraftOf;
using testing_review::Figures;

// Each row sets the first two switches, codes and points, in that order; the others keep their
// defaults, so prices stay off. The expected strings are 20 characters long, which shows that an
// overlay replaces letters and does not lengthen the text.
TEST(SlotTextTest, TheSwitchesAndTheReviewByPositionOverlayTheName) {
  // Entries are numbered from 1 in the order listed. The first name fills all 20 columns, so a
  // misplaced overlay would show; the second has team 3, whose code A3 is one letter short of the
  // overlay.
  auto draft = DraftOf(LeagueChoice::kBoth,
                       {{"Abcdefghijklmnopqrst", 1, 10, 392}, {"Shortcode, Team", 8, 3, 85}});
  const int free_agent = AddFreeAgentEntry(draft->pool, "newman, free", 3, 1);
  struct Row {
    const char* name;
    int entry;
    DisplaySwitches display;
    bool by_position;
    const char* expected;
  } rows[] = {
      {"neither switch", 1, {false, false}, false, "Abcdefghijklmnopqrst"},
      {"real-team codes (the start)", 1, {true, false}, false, "Abcdefghijklmnop-A10"},
      {"last year's points", 1, {false, true}, false, "Abcdefghijklmnop-392"},
      {"both: the code moves to 13-16", 1, {true, true}, false, "Abcdefghijkl-A10-392"},
      {"by position, neither switch", 1, {false, false}, true, "Abcdefghijklm-SPqrst"},
      {"by position with codes", 1, {true, false}, true, "Abcdefghijklm-SP-A10"},
      {"by position with points", 1, {false, true}, true, "Abcdefghijklm-SP-392"},
      {"by position with both: the position moves to 10-12",
       1,
       {true, true},
       true,
       "Abcdefghi-SP-A10-392"},
      {"a two-letter team code leaves a blank", 2, {true, false}, false, "Shortcode, Team -A3 "},
      {"a free agent has no points", free_agent, {false, true}, false, "newman, free    -   "},
      {"a catcher's code ends in a blank",
       free_agent,
       {false, false},
       true,
       "newman, free -C     "},
      {"no entry", 0, {true, true}, true, "                    "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SlotText(*draft, row.display, row.entry, row.by_position), row.expected);
  }
}

// Keys reach the bar through `pressed_keys`, which ShowDraftKeyBar uses up: 7, 8 and 10 flip a
// switch, 9 turns the drafter's aid off, and 4 changes none of them.
TEST(FunctionKeyBarTest, FlipsTheSwitchesPressedTurnsTheAidOffAndForgetsTheRest) {
  TestMachine t;
  auto ps = std::make_unique<Pickshop>(t.m);
  Ui& ui = ps->ui;
  DisplaySwitches& display = ps->display;
  ps->draft.drafters_aid = true;
  // Starts on the bar's own row, so that the check for 24 below proves the call moved it.
  ui.message_row = 25;
  ui.pressed_keys = {4, 8, 10};
  ShowDraftKeyBar(*ps);
  EXPECT_TRUE(display.real_team_codes);
  EXPECT_TRUE(display.points);
  EXPECT_TRUE(display.statistics);
  EXPECT_TRUE(ps->draft.drafters_aid);
  EXPECT_EQ(ui.pressed_keys, FunctionKeys{});
  EXPECT_EQ(t.Text(25),
            " F1-Help  F2-Pick by Team  F3-Free Agent  Review: F4-by Round  F5-by Position");
  EXPECT_EQ(ui.message_row, 24);

  // Changed from outside between two calls: the next call must keep this value, as 10 is not among
  // its keys.
  display.statistics = false;  // F10 in a player list
  ui.pressed_keys = {7, 9};
  ShowDraftKeyBar(*ps);
  EXPECT_FALSE(display.real_team_codes);
  EXPECT_TRUE(display.points);
  EXPECT_FALSE(display.statistics);
  EXPECT_FALSE(ps->draft.drafters_aid);

  // The set was emptied by the call before. Were 7 still in it, the codes would flip back to true
  // here.
  ShowDraftKeyBar(*ps);
  EXPECT_FALSE(display.real_team_codes) << "nothing pressed since";
  EXPECT_TRUE(display.points);
}

TEST(LastSeasonBoxTest, ShowsTheFiguresOfAPitcherAHitterAndAFreeAgent) {
  // The category figures follow the box from top to bottom. A pitcher's are ERA, strikeouts, wins
  // and saves, with the fifth unused; 264 stands for an ERA of 2.64, and 362 for a hitter's
  // average of .362.
  auto draft = DraftOf(LeagueChoice::kBoth, {{"Kranz, Rodolfo", 1, 3, 769, {264, 193, 24, 0, 0}},
                                             {"Pelke, Hugo", 8, 5, 766, {362, 128, 215, 59, 2}}});
  const int free_agent = AddFreeAgentEntry(draft->pool, "newman, free agent", 7, 1);
  struct Row {
    const char* name;
    int entry;
    const char* expected;
  } rows[] = {
      {"a pitcher: four categories and a blank line", 1,
       "Kranz, Rodo\n"
       "╔═════════╗\n"
       "║LAST YEAR║\n"
       "║---------║\n"
       "║ ERA -264║\n"
       "║  Ks -193║\n"
       "║ WINs- 24║\n"
       "║SAVEs-  0║\n"
       "║TOTAL-769║\n"
       "║         ║\n"
       "╚═════════╝\n"},
      {"a hitter: category 2 runs, category 3 hits", 2,
       "Pelke, Hugo\n"
       "╔═════════╗\n"
       "║LAST YEAR║\n"
       "║---------║\n"
       "║ AVE.-362║\n"
       "║ RUNs-128║\n"
       "║ HITs-215║\n"
       "║ RBIs- 59║\n"
       "║ SBs -  2║\n"
       "║TOTAL-766║\n"
       "╚═════════╝\n"},
      {"a free agent: zero figures and no total", free_agent,
       "newman, fre\n"
       "╔═════════╗\n"
       "║LAST YEAR║\n"
       "║---------║\n"
       "║ AVE.-  0║\n"
       "║ RUNs-  0║\n"
       "║ HITs-  0║\n"
       "║ RBIs-  0║\n"
       "║ SBs -  0║\n"
       "║TOTAL-   ║\n"
       "╚═════════╝\n"},
  };
  TestMachine t;
  Ui ui(t.m);
  // The screen is not cleared between rows, so each box must cover the one before: the hitter's
  // total lands on the pitcher's blank line, and the free agent's blank total must wipe out 766.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShowLastSeasonBox(ui, *draft, row.entry);  // over the box before
    EXPECT_EQ(t.Rows(12, 22), row.expected);
  }
}

TEST(ScoringRulesTest, ShowsTheRulesWithTheInningsTheDataBaseUses) {
  TestMachine t;
  Ui ui(t.m);
  // Left over from an earlier screen; row 23 is blank in the expected text, which proves that the
  // rules screen clears before it draws.
  t.m.screen.PutText(23, 1, "draft screen", kNormal);
  t.term.Type(" ");
  ShowScoringRules(ui);
  // The screen as it stood when the first key was read; by now the call has cleared the live one.
  const ScreenImage& shown = t.term.ScreenAtKey(0);
  EXPECT_EQ(testing::RowsOf(shown, 1, 24),
            "Here is a review of the scoring system used for baseball.\n"
            "\n"
            "The scoring rules are:\n"
            "\n"
            "   Pitchers - 10 points for each win\n"
            "               5 points for each save\n"
            "               1 point for each strikeout\n"
            "               1 point for each .01 ERA below 6.00 (3.55 ERA=245 points)(*)\n"
            "                 (*) minimum 54 innings or 20 appearances\n"
            "\n"
            "   For Example - Kranz (24 W, 193 Ks, 2.64 ERA) = 240+193+336= 769 points\n"
            "\n"
            "\n"
            "   Hitters  -  1 point for each run scored\n"
            "               1 point for each hit\n"
            "               1 point for each run batted in\n"
            "               1 point for each stolen base\n"
            "               1 point for every .001 of average (*)\n"
            "                 (*) minimum 100 at bats\n"
            "\n"
            "   For Example - Pelke (128/215/59/2/.362) = 128+215+59+2+362= 766 points\n"
            "\n"
            "\n"
            "                           Hit any key to continue\n");
  EXPECT_EQ(t.Rows(1, 25), std::string(25, '\n')) << "cleared for the draft screen";
}

// Each row types a whole session in advance and then checks which questions and reviews appeared.
// In "Sp  y\x1b", S picks the screen, p the review by position, the two blanks pass its two sides,
// y asks for another, and Escape ends at the output question.
TEST(PrintoutMenuTest, OffersReviewsUntilTheUserWantsNoMore) {
  constexpr const char* kQuestion = "Do you want a printout by (R)ound or (P)osition";
  struct Row {
    const char* name;
    const char* keys;
    bool asked;        // the round-or-position question
    bool by_round;     // the review by round on the screen
    bool by_position;  // the review by position
    bool printed;
  } rows[] = {
      {"the printer: by round without a question", "P  n", false, false, false, true},
      {"the screen, R: by round", "Sr N", true, true, false, false},
      {"the screen, p: by position; another, then Escape at the output question", "Sp  y\x1b", true,
       false, true, false},
      {"Escape at the question", "S\x1b", true, false, false, false},
      {"Escape at the output question", "\x1b", false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    auto draft = DraftOf(LeagueChoice::kBoth, {{"Abbott, Jim", 1, 3}, {"Boggs, Wade", 6, 2}});
    // Indexed by team, then round: entry 1 is team 1's pick of round 1 and entry 2 is team 2's,
    // which matches the last round of 1 passed below.
    draft->pick[1][1] = 1;
    draft->pick[2][1] = 2;
    t.term.Type(row.keys);
    PrintoutMenu(ui, *draft, DisplaySwitches{}, "Sluggers", 1);
    // No key may be left over: a menu that ended too early would leave some unread.
    EXPECT_EQ(t.term.pending(), 0u);
    EXPECT_EQ(t.term.Seen(24, kQuestion), row.asked);
    EXPECT_EQ(t.term.Seen(3, "Round Sluggers"), row.by_round);
    EXPECT_EQ(t.term.Seen(24, "This shows my picks by position"), row.by_position);
    // Position 0 means the heading opens the printer output; with nothing printed, find gives npos
    // and the comparison is false.
    EXPECT_EQ(t.printer.output.find("Round Sluggers") == 0, row.printed);
  }
}

}  // namespace
}  // namespace zolp
