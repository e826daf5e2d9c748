/*
 * Table-driven checks of FormatLine, which lays a list of values into a line template. Runs of #
 * take numbers, a pair of backslashes spans a text field from its first column to its last, and
 * other characters are copied through. Values fill the fields from left to right. A number too
 * wide for its field is printed in full behind a %, which pushes the rest of the line right. A row
 * gives the whole expected line, and report rows also name columns, so a shifted field shows up by
 * its position.
 */
#include "common/line_template.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

namespace zolp {
namespace {

// The report lines the suite lays out.
constexpr std::string_view kReviewHeading =
    "Round \\               \\Team Psn  1989  Round Quimboes          Team Psn  1989";
// The second name field covers columns 46 to 64 and the three-column field after it starts at 65.
// The two backslashes that meet there close one field and open the next, unlike the adjacent pair
// at column 30, which is a two-column field of its own.
constexpr std::string_view kPickLine =
    "  ##  \\               \\ \\ \\  \\\\  ####    ##  \\                 \\\\ \\  \\\\  ####";
// The trailing comma belongs to the field and counts as a column, so each total has eight: 30 to
// 37 and 70 to 77.
constexpr std::string_view kTotals =
    "      your players           #######,        my players              #######,";
constexpr std::string_view kPitcherRanking =
    "###   \\              \\ \\            \\   ##.##   ####   ####   ####   #####";
// The first field has three columns, 3 to 5. The overflow row relies on this by giving it the four
// digits of 1234.
constexpr std::string_view kPitcherBid =
    "  ###   \\              \\   ##.##   ####   ####   ####   #####";
constexpr std::string_view kHitterBid =
    "  ###   \\              \\   ####  ####  ####  ####   #### #####      ##";

/// A text expected to start at a column of the line (counted from 1).
struct At {
  // One more than the string index, so the comparison below subtracts 1 before calling substr.
  std::size_t column;
  std::string text;
};

struct Row {
  const char* name;
  std::string_view line_template;
  // Taken in order, one for each field. The list may be shorter or longer than the fields of the
  // template.
  std::vector<TemplateValue> values;
  std::string expected;
  // Left out for short templates, where the whole expected line already shows any shift.
  std::vector<At> at = {};
};

TEST(LineTemplateTest, FormatsEveryKindOfField) {
  const double inf = std::numeric_limits<double>::infinity();
  // Some rows pin down rules that are easy to break. 2.675 is stored slightly below its decimal
  // form, so rounding the binary value would give 2.67; the expected 2.68 comes from rounding the
  // digits as written. In the overflow row %1234 takes five columns instead of three, so the name
  // moves from column 9 to 11 and the decimal field from 28 to 30. The field #####, has six
  // columns, just enough for -1,234. A value rounded to zero loses its minus, and a field without
  // a value becomes blanks, its point included.
  const Row rows[] = {
      // Report lines, with the columns their fields take.
      {"review heading",
       kReviewHeading,
       {"Sluggers"},
       "Round Sluggers         Team Psn  1989  Round Quimboes          Team Psn  1989",
       {{7, "Sluggers         Team"}}},
      {"pick line: names cut, fields side by side",
       kPickLine,
       {1, "Heinrich Blomqvist", "BOS", "SP", 769, 1, "Wendell Abernathy-Cruz", "OAK", "OF", 85},
       "   1  Heinrich Blomqvis BOS  SP   769     1  Wendell Abernathy-COAK  OF    85",
       {{3, " 1"},
        {7, "Heinrich Blomqvis"},
        {25, "BOS"},
        {30, "SP"},
        {34, " 769"},
        {42, " 1"},
        {46, "Wendell Abernathy-C"},
        {65, "OAK"},
        {70, "OF"},
        {74, "  85"}}},
      {"totals with commas",
       kTotals,
       {12345, 987},
       "      your players             12,345        my players                   987",
       {{30, "  12,345"}, {70, "     987"}}},
      {"pitcher ranking with two decimals",
       kPitcherRanking,
       {2, "Augustin Kranzler", "Pacific Lumberjacks", (600 - 336) / 100.0, 193, 24, 0, 769},
       "  2   Augustin Kranzle Pacific Lumber    2.64    193     24      0     769",
       {{1, "  2"},
        {7, "Augustin Kranzle"},
        {24, "Pacific Lumber"},
        {41, " 2.64"},
        {49, " 193"},
        {56, "  24"},
        {63, "   0"},
        {70, "  769"}}},
      {"hitter bid line with home runs",
       kHitterBid,
       {40, "Pelke", 362, 128, 215, 59, 2, 766, 35},
       "   40   Pelke               362   128   215    59      2   766      35",
       {{3, " 40"},
        {9, "Pelke           "},
        {28, " 362"},
        {34, " 128"},
        {40, " 215"},
        {46, "  59"},
        {53, "   2"},
        {58, "  766"},
        {69, "35"}}},
      {"four-digit bid overflows and shifts the line",
       kPitcherBid,
       {1234, "Kranz", 6.0, 193, 24, 0, 769},
       "  %1234   Kranz               6.00    193     24      0     769",
       {{3, "%1234"}, {11, "Kranz"}, {30, " 6.00"}}},

      // Whole numbers.
      {"right-aligned", "[###]", {7}, "[  7]"},
      {"filling the field", "[###]", {123}, "[123]"},
      {"minus takes a column", "[###]", {-12}, "[-12]"},
      {"minus that does not fit overflows", "[###]", {-123}, "[%-123]"},
      {"most negative long", "[#]", {LONG_MIN}, "[%-9223372036854775808]"},
      {"double rounded half away from zero", "[###|###|###]", {2.5, -2.5, 2.49}, "[  3| -3|  2]"},
      {"huge double in full", "[###]", {1e20}, "[%100000000000000000000]"},
      {"infinity", "[####]", {-inf}, "[-inf]"},

      // Decimals.
      {"whole number given decimals", "[##.##]", {6}, "[ 6.00]"},
      {"zero before the point", "[##.##]", {0.5}, "[ 0.50]"},
      {"half away from zero on the decimal form",
       "[##.##|##.##|##.##]",
       {2.675, -2.675, 2.67499},
       "[ 2.68|-2.68| 2.67]"},
      {"rounding carries into a new digit", "[#.##]", {9.995}, "[%10.00]"},
      {"rounded to zero has no minus", "[##.##]", {-0.004}, "[ 0.00]"},
      {"tiny value", "[#.#]", {1e-300}, "[0.0]"},

      // Commas.
      {"below a thousand", "[#######,]", {999}, "[     999]"},
      {"thousands", "[#######,]", {1000}, "[   1,000]"},
      {"negative with commas fits", "[#####,]", {-1234}, "[-1,234]"},
      {"overflow keeps the commas", "[#######,]", {1234567}, "[%1,234,567]"},
      {"commas and decimals", "[####,.##]", {1234.5}, "[1,234.50]"},

      // Text fields.
      {"text cut", "[\\  \\]", {"ABCDEFG"}, "[ABCD]"},
      {"text padded", "[\\  \\]", {"AB"}, "[AB  ]"},
      {"two backslashes are two columns", "[\\\\]", {"XYZ"}, "[XY]"},
      {"empty text", "[\\ \\]", {""}, "[   ]"},

      // Characters that only look like fields.
      {"copied characters", "Pts., a\\ b . , \\", {}, "Pts., a\\ b . , \\"},
      {"point without digits after it", "[###.]", {5}, "[  5.]"},

      // Values and fields that do not pair up.
      {"missing values leave blanks", "[##|\\  \\|#.#]", {7}, "[ 7|    |   ]"},
      {"extra values ignored", "[##]", {1, 2, "x"}, "[ 1]"},
      {"number in a text field", "[\\    \\|\\ \\]", {-5, 2.5}, "[-5    |2.5]"},
      {"text in a number field", "[####|###]", {"85", "1234"}, "[  85|%1234]"},
  };
  for (const Row& row : rows) {
    // Names the failing row in the output, since all rows share the same expectations.
    SCOPED_TRACE(row.name);
    std::string line = FormatLine(row.line_template, row.values);
    // EXPECT rather than ASSERT, so a wrong line still gets its column checks and the later rows
    // still run.
    EXPECT_EQ(line, row.expected);
    for (const At& at : row.at) {
      EXPECT_EQ(line.substr(at.column - 1, at.text.size()), at.text) << "column " << at.column;
    }
  }
}

// Passes a std::size_t, a std::string, a literal and a float in one list, so TemplateValue must
// convert from each without a cast at the call. The two-letter SP is padded to its three-column
// field, which makes two blanks before 2.50.
TEST(LineTemplateTest, TakesTheValuesReportsHold) {
  std::string name = "Kranz";
  std::size_t rank = 3;
  float era = 2.5f;
  EXPECT_EQ(FormatLine("## \\   \\ \\ \\ #.##", {rank, name, "SP", era}), " 3 Kranz SP  2.50");
  // With an empty list the number field still keeps its two columns as blanks.
  EXPECT_EQ(FormatLine("[##]", {}), "[  ]");
}

}  // namespace
}  // namespace zolp
