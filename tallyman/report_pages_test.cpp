/*
 * Checks the layout and counter functions of the report pages against fixed values, with no Ui or
 * channel involved. The first test compares whole page headers, the second the numbers on both
 * sides of each limit.
 */
#include "tallyman/report_pages.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

TEST(ReportPagesTest, HeaderLinesAndWhereThePageNumberGoes) {
  // The 64-character heading would start in column 8, inside the 9 characters of the page text, so
  // it moves to the next line. In the last row 79 characters give (80 - 79) / 2 = 0, raised to
  // column 1, and the empty title becomes 39 blanks because a length of 0 starts in column 40.
  struct Row {
    const char* name;
    PageHeading heading;
    int page;
    std::vector<std::string> lines;
  } rows[] = {
      {"both leagues: the heading starts left of the page number, which stands alone",
       {"American and National Leagues", "Pat Example, resident commissioner",
        "Player Scores by Fantasy Team by Position", true},
       3,
       {"", "PAGE:  3 ", "       Grennick Fantasy BASEBALL - American and National Leagues Draft ",
        "                      Pat Example, resident commissioner",
        "                  Player Scores by Fantasy Team by Position", ""}},
      {"one league: the heading shares the page number's line",
       {"National League ", "Pat Example, resident commissioner", "T", true},
       12,
       {"", "PAGE:  12    Grennick Fantasy BASEBALL - National League  Draft ",
        "                      Pat Example, resident commissioner",
        "                                      T", ""}},
      {"without page numbers",
       {"American League ", std::string(79, 'c'), "", false},
       1,
       {"", "             Grennick Fantasy BASEBALL - American League  Draft ",
        std::string(79, 'c'), "                                       ", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PageHeaderLines(row.heading, row.page), row.lines);
  }
}

TEST(ReportPagesTest, TheCounters) {
  EXPECT_EQ(HeadingColumn(64), 8);
  EXPECT_EQ(HeadingColumn(51), 14);
  EXPECT_EQ(HeadingColumn(78), 1);
  // (80 - 90) / 2 is -5, raised to 1, so an overlong heading starts at the left edge.
  EXPECT_EQ(HeadingColumn(90), 1);
  EXPECT_TRUE(PauseDue(21));
  EXPECT_TRUE(PauseDue(42));
  EXPECT_FALSE(PauseDue(20));
  EXPECT_FALSE(PageFull(61));
  EXPECT_TRUE(PageFull(62));
  struct Row {
    bool screen;
    int before, after;
  } rows[] = {{false, 0, 5}, {false, 40, 45}, {true, 0, 5},
              {true, 5, 5},  {true, 6, 11},   {true, 1, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.screen) + " " + std::to_string(row.before));
    EXPECT_EQ(CounterAfterHeader(row.screen, row.before), row.after);
  }
}

}  // namespace
}  // namespace zolp
