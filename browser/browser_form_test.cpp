/*
 * Checks the layout rules of the browser without a screen or keys. Most tests walk a table of
 * named cases, and SCOPED_TRACE puts the case's name into a failure message. Whole layouts are
 * compared with ==, so a change to a field such as an origin shows up even if the menu does not
 * use it.
 */
#include "browser/browser_form.h"

#include <gtest/gtest.h>

#include "browser/browser_fixture.h"

namespace zolp {
namespace {

// The defaults of BrowserForm are POOLFIX's list settings; the team menu stays empty, which
// ShapeOf does not read.
BrowserForm Poolfix() {
  return BrowserForm{};
}

BrowserForm Pickshop() {
  return testing_browser::PickshopSettings();
}

TEST(BrowserFormTest, ShapeFollowsTheLineCountAndTheForm) {
  struct Case {
    const char* name;
    BrowserForm form;
    int lines;
    // The expected shape in the order single column, columns, titles; {false, 3, 2} is a
    // three-column grid with two titles.
    BrowseShape shape;
  } cases[] = {
      {"POOLFIX, empty list", Poolfix(), 0, {true, 1, 1}},
      {"POOLFIX, 20 lines in one column", Poolfix(), 20, {true, 1, 1}},
      {"POOLFIX, 21 lines in two grid columns", Poolfix(), 21, {false, 2, 2}},
      {"POOLFIX, 40 lines", Poolfix(), 40, {false, 2, 2}},
      {"POOLFIX, 41 lines in three", Poolfix(), 41, {false, 3, 3}},
      {"POOLFIX, paged list", Poolfix(), 150, {false, 3, 3}},
      {"PICKSHOP, short list in the grid", Pickshop(), 5, {false, 3, 2}},
      {"PICKSHOP, 41 lines", Pickshop(), 41, {false, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShapeOf(c.form, c.lines), c.shape);
  }
}

TEST(BrowserFormTest, APageGridOffersOnlyTheLinesOfThePage) {
  // 150 lines on page 91-150: 60 items, so no search or space bar reaches
  // past the page.
  GridLayout grid = ListGrid(ShapeOf(Poolfix(), 150), Page{91, 150, 2});
  EXPECT_EQ(grid, (GridLayout{3, 20, 3, {13, 36, 59}, 60}));
  // 25 lines fit on one page, so the item count is the list's own length and slots 26 to 40 of the
  // two columns are blank.
  EXPECT_EQ(ListGrid(ShapeOf(Poolfix(), 25), FirstPage(25)).item_count, 25);
  EXPECT_EQ(ListGrid(ShapeOf(Poolfix(), 0), FirstPage(0)).item_count, 0);
}

TEST(BrowserFormTest, ClearingRules) {
  struct Case {
    const char* name;
    ClearRule rule;
    int lines, previous;
    bool clears;
  } cases[] = {
      {"POOLFIX, shorter", ClearRule::kWhenShorter, 10, 11, true},
      {"POOLFIX, as long", ClearRule::kWhenShorter, 11, 11, false},
      {"PICKSHOP, as long", ClearRule::kWhenNotLonger, 11, 11, true},
      {"PICKSHOP, longer", ClearRule::kWhenNotLonger, 12, 11, false},
      {"first browse of the run", ClearRule::kWhenShorter, 0, 0, false},
  };
  // Equal lengths are where the two rules part: 11 lines after 11 clear under kWhenNotLonger only.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NeedsClearing(c.rule, c.lines, c.previous), c.clears);
  }
}

TEST(BrowserFormTest, RealTeamMenus) {
  struct Case {
    const char* name;
    GridLayout menu;
    GridLayout expected;
  } cases[] = {
      {"POOLFIX, 26 teams", PoolfixTeamMenu(26), {9, 13, 2, {2, 7, 12}, 26}},
      {"POOLFIX offers only the 26 slots on screen",
       PoolfixTeamMenu(48),
       {9, 13, 2, {2, 7, 12}, 26}},
      {"PICKSHOP, both leagues",
       PickshopTeamMenu(LeagueChoice::kBoth, 26),
       {13, 9, 3, {14, 19, 24}, 26}},
      {"PICKSHOP, American League",
       PickshopTeamMenu(LeagueChoice::kAmerican, 14),
       {17, 5, 3, {14, 19, 24}, 14}},
      {"PICKSHOP, National League",
       PickshopTeamMenu(LeagueChoice::kNational, 12),
       {18, 4, 3, {14, 19, 24}, 12}},
      {"PICKSHOP, more teams than slots",
       PickshopTeamMenu(LeagueChoice::kBoth, 48),
       {13, 9, 3, {14, 19, 24}, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.menu, c.expected);
  }
  // Three columns of 5 rows, so 14 teams leave the last slot blank.
  EXPECT_EQ(PickshopTeamMenu(LeagueChoice::kAmerican, 14).slots(), 15);

  TeamTable teams;
  ReadTeamFile("\"A\",\"AAA\"\r\n\"B\",\"BB\"\r\n", LeagueChoice::kBoth, teams);
  // Two lines read give two items, but the menu still yields a text for each of its 26 slots.
  std::vector<std::string> texts = TeamMenuTexts(teams, PoolfixTeamMenu(teams.lines_read));
  ASSERT_EQ(texts.size(), 26u);
  EXPECT_EQ(texts[0], "AAA");
  EXPECT_EQ(texts[1], "BB");
  EXPECT_EQ(texts[2], "   ");
}

TEST(BrowserFormTest, NewTeamQuestionTakes17CharactersOfTheListedName) {
  // The name fills exactly 17 characters, so the cut drops just its three trailing blanks.
  EXPECT_EQ(NewTeamQuestion("Henderson, Ri-NAy   "),
            "Select the new real team of Henderson, Ri-NAy or Esc (back up)");
}

}  // namespace
}  // namespace zolp
