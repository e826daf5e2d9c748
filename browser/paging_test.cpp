/*
 * Checks the page arithmetic and the mapping from slots to lines and players, without a screen.
 * The first test feeds each page back into TurnPage, so an error in one turn carries into the
 * next. The second builds a small list and reads it through two different pages.
 */
#include "browser/paging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolp {
namespace {

// Here the short names mean page turns, not the arrow keys.
constexpr PageTurn kUp = PageTurn::kBack;
constexpr PageTurn kDn = PageTurn::kForward;

// Pages on the way up need not repeat those on the way down: with 200 lines the last page is
// 141-200, and PgUp from it gives 81-140, then 21-80, which lies within the first 61 lines and so
// goes to 1-60.
TEST(PagingTest, PagesAndMessagesAlongAKeySequence) {
  struct Case {
    const char* name;
    int lines;
    std::vector<PageTurn> turns;
    std::vector<Page> pages;  // after each turn
  } cases[] = {
      {"150 lines: down, down, up, up",
       150,
       {kDn, kDn, kUp, kUp},
       {{61, 120, 3}, {91, 150, 2}, {31, 90, 3}, {1, 60, 1}}},
      {"61 lines: the last page overlaps", 61, {kDn, kUp}, {{2, 61, 2}, {1, 60, 1}}},
      {"PgUp on the first page shows it again", 150, {kUp}, {{1, 60, 1}}},
      {"PgDn on the last page shows it again",
       150,
       {kDn, kDn, kDn},
       {{61, 120, 3}, {91, 150, 2}, {91, 150, 2}}},
      {"120 lines: the second page is the last", 120, {kDn, kUp}, {{61, 120, 2}, {1, 60, 1}}},
      {"200 lines: PgUp from the last page",
       200,
       {kDn, kDn, kDn, kUp, kUp, kUp},
       {{61, 120, 3}, {121, 180, 3}, {141, 200, 2}, {81, 140, 3}, {21, 80, 3}, {1, 60, 1}}},
      {"60 lines are one page without a message", 60, {kDn, kUp}, {{1, 60, 0}, {1, 60, 0}}},
      {"an empty list", 0, {kDn}, {{1, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Page page = FirstPage(c.lines);
    EXPECT_EQ(page, (Page{1, std::min(c.lines, 60), c.lines > 60 ? 1 : 0}));
    // Keeps the index into c.pages valid in the loop below.
    ASSERT_EQ(c.turns.size(), c.pages.size());
    for (std::size_t i = 0; i < c.turns.size(); ++i) {
      page = TurnPage(page, c.lines, c.turns[i]);
      EXPECT_EQ(page, c.pages[i]) << "after turn " << i + 1;
    }
  }
  EXPECT_EQ(PagingMessage(2), "Press PgUp to see earlier (alphabetic) players ....");
  EXPECT_EQ(PagingMessage(0), "");
}

TEST(PagingTest, PageSlotsHoldThePageLinesAndBlanksPastTheList) {
  auto list = std::make_unique<PlayerList>();
  list->count = 70;
  for (int n = 1; n <= 70; ++n) {
    list->line[static_cast<std::size_t>(n - 1)] = "Line " + std::to_string(n);
    list->player[static_cast<std::size_t>(n - 1)] = 100 + n;
  }
  Page last = TurnPage(FirstPage(70), 70, kDn);  // 11-70
  auto texts = PageTexts(*list, last);
  EXPECT_EQ(texts[0], "Line 11");
  EXPECT_EQ(texts[59], "Line 70");
  EXPECT_EQ(PlayerOfSlot(*list, last, 1), 111);
  EXPECT_EQ(PlayerOfSlot(*list, last, 60), 170);

  list->count = 45;
  Page one = FirstPage(45);
  texts = PageTexts(*list, one);
  EXPECT_EQ(texts[44], "Line 45");
  EXPECT_EQ(texts[45], std::string(20, ' '));
  EXPECT_EQ(PlayerOfSlot(*list, one, 45), 145);
  EXPECT_EQ(PlayerOfSlot(*list, one, 46), 0);
  // Slots count from 1, so 0 is outside the page just like 46.
  EXPECT_EQ(PlayerOfSlot(*list, one, 0), 0);
}

}  // namespace
}  // namespace zolp
