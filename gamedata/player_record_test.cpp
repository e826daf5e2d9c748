/*
 * Pins the column layout of the player record from both sides: what each field reads as, and which
 * characters are written back. Two full 80-character lines, a pitcher and a hitter, serve as the
 * common samples; tests that need damage or odd values alter a copy or cut a piece off. Further
 * tests cover the number rule, the bid price, single field writes and the record count.
 */
#include "gamedata/player_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zolp {
namespace {

// A starting pitcher and an outfielder as the delivered data base holds them,
// built column group by column group.
const std::string kPitcher = std::string("    ") + "1" + "  35" + " " + "Saberhagen, Bret    " +
                             "1" + " 9" + "  " + "1" + "807" + " " + "216" + "193" + " 23" + "  0" +
                             std::string(28, ' ');
// Each piece fills whole columns, so its blanks count: four unused, position, price, mark, name,
// and so on to category 5 in columns 53-55, then 25 blanks up to column 80.
const std::string kHitter = std::string("    ") + "8" + "  42" + " " + "Henderson, Rickey   " +
                            "8" + "11" + "12" + "2" + "669" + " " + "274" + "113" + "148" + " 57" +
                            " 77" + std::string(25, ' ');

// Bad input is never an error under this rule: it gives 0, the digits read so far, or a limit of
// int.
TEST(PlayerRecordTest, NumericFieldRule) {
  struct Case {
    const char* name;
    std::string_view field;
    int value;
  } cases[] = {
      {"empty", "", 0},
      {"blanks only", "   ", 0},
      {"leading blanks", "  12", 12},
      {"trailing blank", "12 ", 12},
      {"negative", "  -5", -5},
      {"plus sign", "+7", 7},
      {"letter first", "x5", 0},
      {"digits stop at a letter", "5x", 5},
      {"digits stop at a blank", " 1 2", 1},
      {"sign alone", "-", 0},
      {"too large", "99999999999", INT_MAX},
      {"too small", "-99999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumericField(c.field), c.value);
  }
}

TEST(PlayerRecordTest, ReadsEveryFieldByColumn) {
  // A sample of the wrong length would shift its columns and make the failures below misleading,
  // so the test stops here.
  ASSERT_EQ(kPitcher.size(), 80u);
  PlayerRecord p = ParsePlayerRecord(kPitcher);
  EXPECT_EQ(p.assigned_position, 1);
  EXPECT_EQ(p.bid_price, 35);
  EXPECT_EQ(p.inactive_mark, 0);
  EXPECT_EQ(p.name, "Saberhagen, Bret    ");
  EXPECT_EQ(p.position, 1);
  EXPECT_EQ(p.real_team, 9);
  EXPECT_EQ(p.home_runs, 0);
  EXPECT_EQ(p.draft_tier, 1);
  EXPECT_EQ(p.points_text, "807");
  EXPECT_EQ(p.points, 807);
  // The last two zeros differ in origin: saves are stored as "  0", while category 5 is blank in a
  // pitcher's line.
  EXPECT_EQ(p.category, (std::array<int, 5>{216, 193, 23, 0, 0}));

  ASSERT_EQ(kHitter.size(), 80u);
  PlayerRecord h = ParsePlayerRecord(kHitter);
  EXPECT_EQ(h.real_team, 11);
  EXPECT_EQ(h.home_runs, 12);
  EXPECT_EQ(h.draft_tier, 2);
  EXPECT_EQ(h.category, (std::array<int, 5>{274, 113, 148, 57, 77}));
}

TEST(PlayerRecordTest, ShortRecordsReadAsFarAsTheyGo) {
  // 60 characters end after category 5: everything is there.
  PlayerRecord sixty = ParsePlayerRecord(kHitter.substr(0, 60));
  EXPECT_EQ(sixty.category, (std::array<int, 5>{274, 113, 148, 57, 77}));
  // A record cut inside category 4 keeps its first digits; category 5 is 0.
  PlayerRecord cut = ParsePlayerRecord(kHitter.substr(0, 51));
  // Category 4 fills columns 50-52 with " 57"; a line of 51 characters leaves " 5", which reads as
  // 5.
  EXPECT_EQ(cut.category, (std::array<int, 5>{274, 113, 148, 5, 0}));
  // A record cut inside the name has a shorter name and blank numbers.
  PlayerRecord name_only = ParsePlayerRecord(kHitter.substr(0, 19));
  // The name starts in column 11, so 19 characters leave nine of it, without blank padding.
  EXPECT_EQ(name_only.name, "Henderson");
  EXPECT_EQ(name_only.position, 0);
  EXPECT_EQ(name_only.points_text, "");
  // The defaulted comparison covers every member, so an empty line must leave each one at its
  // initial value.
  EXPECT_EQ(ParsePlayerRecord(""), PlayerRecord{});
}

TEST(PlayerRecordTest, ColumnsPast80AreIgnoredAndJunkIsZero) {
  // 87 characters; the seven extra ones must not reach any field.
  PlayerRecord longer = ParsePlayerRecord(kHitter + "1234567");
  EXPECT_EQ(longer, ParsePlayerRecord(kHitter));

  std::string junk = kHitter;
  // String offsets count from 0 and columns from 1, so column 31 is offset 30.
  junk.replace(30, 1, "X");    // data-base position
  junk.replace(5, 4, "ab12");  // bid price
  junk.replace(9, 1, "1");     // inactive
  PlayerRecord j = ParsePlayerRecord(junk);
  EXPECT_EQ(j.position, 0);
  EXPECT_EQ(j.bid_price, 0);
  EXPECT_TRUE(j.inactive());
}

TEST(PlayerRecordTest, FormatWritesTheSameColumns) {
  // The round trip is exact because the samples already have the form the writer produces:
  // right-aligned numbers, a blank for an active player, and blank home runs and category 5 for
  // the pitcher.
  EXPECT_EQ(FormatPlayerRecord(ParsePlayerRecord(kPitcher)), kPitcher);
  EXPECT_EQ(FormatPlayerRecord(ParsePlayerRecord(kHitter)), kHitter);

  PlayerRecord r;
  // Position 1 makes this a pitcher, which decides that the home runs and category 5 set below are
  // left out.
  r.position = 1;
  r.name = "A much longer name than twenty";
  r.home_runs = 12;      // pitchers leave home runs blank
  r.category[4] = 9;     // and category 5
  r.bid_price = 123456;  // too wide: last four digits
  std::string text = FormatPlayerRecord(r);
  ASSERT_EQ(text.size(), 80u);
  EXPECT_EQ(text.substr(10, 20), "A much longer name t");
  EXPECT_EQ(text.substr(33, 2), "  ");
  EXPECT_EQ(text.substr(52, 3), "   ");
  EXPECT_EQ(text.substr(5, 4), "3456");
}

// The written form can differ from the columns read: " .25" comes back as "0.25" since that fits,
// blanks come back as "   0", and "7x  " moves to the right edge as "   7".
TEST(PlayerRecordTest, TheBidPriceIsReadWithItsFractionAndWrittenBackAsItWas) {
  struct Case {
    const char* name;
    std::string_view columns;  // 6-9
    double price;
    std::string_view written;
  } cases[] = {
      {"whole", "  35", 35, "  35"},
      {"a fraction", "12.5", 12.5, "12.5"},
      {"a fraction without its 0", " .25", 0.25, "0.25"},
      {"a negative fraction", "-.25", -0.25, "-.25"},
      {"negative", "  -5", -5, "  -5"},
      {"four digits", "9999", 9999, "9999"},
      {"blank", "    ", 0, "   0"},
      {"letters first", "ab12", 0, "   0"},
      {"ends at a letter", "7x  ", 7, "   7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string line = kHitter;
    line.replace(5, 4, c.columns);
    const PlayerRecord record = ParsePlayerRecord(line);
    // Exact comparison works here because 12.5 and 0.25 have exact binary values.
    EXPECT_EQ(record.bid_price, c.price);
    EXPECT_EQ(FieldText(FormatPlayerRecord(record), Field::kBidPrice), c.written);
  }
}

TEST(PlayerRecordTest, EveryFieldIsPutIntoItsColumnsByTheTable) {
  struct Case {
    const char* name;
    Field field;
    std::string_view value;
    int first;
    std::string_view columns;
  } cases[] = {
      {"a number right-aligned", Field::kRealTeam, " 7", 32, " 7"},
      {"a number too wide keeps its last characters", Field::kPoints, " 1234", 37, "234"},
      {"a decimal right-aligned", Field::kBidPrice, "2.5", 6, " 2.5"},
      {"a text padded on the right", Field::kName, "Short, Al", 11, "Short, Al           "},
      {"a text cut to its width", Field::kName, "A much longer name than twenty", 11,
       "A much longer name t"},
      {"category 5 ends in column 55", Field::kCategory5, " 41", 53, " 41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stars instead of blanks show the difference between padding that PutField wrote and columns
    // it left alone.
    std::string text(kRecordTextLength, '*');
    PutField(text, c.field, c.value);
    const std::size_t first = static_cast<std::size_t>(c.first - 1);
    EXPECT_EQ(text.substr(first, c.columns.size()), c.columns);
    // Nothing outside the field changes.
    EXPECT_EQ(text.substr(0, first), std::string(first, '*'));
    // Also fails if the replacement had another length than the field, because the text would then
    // grow or shrink.
    EXPECT_EQ(text.substr(first + c.columns.size()),
              std::string(kRecordTextLength - first - c.columns.size(), '*'));
    // Reading back through FieldText ties the literal columns of the cases to the table.
    EXPECT_EQ(FieldText(text, c.field), c.columns);
  }
}

TEST(PlayerRecordTest, CountPlayerRecordsDropsFractions) {
  EXPECT_EQ(CountPlayerRecords(0), 0u);
  EXPECT_EQ(CountPlayerRecords(81), 0u);
  EXPECT_EQ(CountPlayerRecords(82), 1u);
  // The 60 bytes after the last full record are not counted, although a line of 60 characters can
  // be parsed.
  EXPECT_EQ(CountPlayerRecords(560 * 82 + 60), 560u);
}

}  // namespace
}  // namespace zolp
