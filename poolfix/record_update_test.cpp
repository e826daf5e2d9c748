#include "poolfix/record_update.h"

#include <gtest/gtest.h>

#include <string>

namespace zolp {
namespace {

// A record as the delivered data base holds it, and one whose columns 5,
// 6-9, 10 and 32-33 are blank; columns 56-80 carry text no program reads.
const std::string kRecord = std::string("    1  35 Abbott, Jim         1 3  5443 392115 12  0") +
                            std::string(4, ' ') + "kept as read 1234567890 ";
const std::string kBlanks =
    std::string(10, ' ') + "Blank, Fields       " + "1" + "  " + std::string(47, ' ');

// The record with columns first .. first + text size - 1 replaced.
std::string With(std::string record, int first, std::string_view text) {
  record.replace(static_cast<std::size_t>(first - 1), text.size(), text);
  return record;
}

TEST(RecordUpdateTest, BidPricesAreRightAlignedOrRefused) {
  ASSERT_EQ(kRecord.size(), 80u);
  struct Case {
    const char* name;
    int price;
    bool fits;
    std::string_view columns;  // 6-9 afterwards
  } cases[] = {
      {"one digit", 5, true, "   5"},
      {"two digits", 25, true, "  25"},
      {"three digits", 150, true, " 150"},
      {"four digits fill the field", 9999, true, "9999"},
      {"negative", -5, true, "  -5"},
      {"lowest", -999, true, "-999"},
      {"zero", 0, true, "   0"},
      {"five digits refused", 10000, false, "  35"},
      {"six digits refused", 123456, false, "  35"},
      {"below -999 refused", -1000, false, "  35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kRecord;
    EXPECT_EQ(SetBidPrice(text, c.price), c.fits);
    EXPECT_EQ(text, With(kRecord, 6, c.columns));
  }
}

TEST(RecordUpdateTest, TeamAndInactiveMarkChangeOnlyTheirColumns) {
  struct Case {
    const char* name;
    int team;
    bool fits;
    std::string_view columns;  // 32-33 afterwards
  } cases[] = {
      {"one digit", 7, true, " 7"},
      {"two digits", 12, true, "12"},
      {"no team refused", 0, false, " 3"},
      {"three digits refused", 100, false, " 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kRecord;
    EXPECT_EQ(SetRealTeam(text, c.team), c.fits);
    EXPECT_EQ(text, With(kRecord, 32, c.columns));
  }
  std::string text = kRecord;
  SetInactiveMark(text, true);
  EXPECT_EQ(text, With(kRecord, 10, "1"));
  SetInactiveMark(text, false);
  EXPECT_EQ(text, With(kRecord, 10, "0"));
}

TEST(RecordUpdateTest, AnEditWritesOnlyTheFieldsThatChanged) {
  ASSERT_EQ(kBlanks.size(), 80u);
  PlayerRecord before = ParsePlayerRecord(kBlanks);
  EXPECT_TRUE(EditBetween(before, before).empty());

  // Nothing changed: blank columns stay blank, nothing becomes 0.
  std::string text = kBlanks;
  EXPECT_TRUE(ApplyRecordEdit(text, EditBetween(before, before)));
  EXPECT_EQ(text, kBlanks);

  PlayerRecord after = before;
  after.inactive_mark = 1;
  after.real_team = 7;
  RecordEdit edit = EditBetween(before, after);
  EXPECT_EQ(edit, (RecordEdit{true, std::nullopt, 7}));
  EXPECT_TRUE(ApplyRecordEdit(text, edit));
  EXPECT_EQ(text, With(With(kBlanks, 10, "1"), 32, " 7"));

  // Made inactive and active again in one menu: no change.
  after = before;
  after.inactive_mark = 0;
  EXPECT_TRUE(EditBetween(before, after).empty());

  // A value that does not fit leaves the whole text alone.
  text = kRecord;
  EXPECT_FALSE(ApplyRecordEdit(text, RecordEdit{true, 10000, std::nullopt}));
  EXPECT_EQ(text, kRecord);
}

TEST(RecordUpdateTest, RecordsReadBackByNumberMustBeWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"80 characters and CR LF", kRecord + "\r\n", true},
      {"last line without a line end", kRecord, true},
      {"past the end of the file", "", false},
      {"cut short", kRecord.substr(0, 60), false},
      {"LF alone", kRecord + "\n", false},
      {"CR alone", kRecord + "\r", false},
      {"two short lines in 82 bytes",
       kRecord.substr(0, 40) + "\r\n" + kRecord.substr(0, 38) + "\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> text = RecordTextOf(c.bytes);
    EXPECT_EQ(text.has_value(), c.whole);
    if (text) {
      EXPECT_EQ(*text, kRecord);
    }
  }
  EXPECT_EQ(RecordBytes(kRecord), kRecord + "\r\n");
}

TEST(RecordUpdateTest, FindsTheFirstRecordThatWouldCoverTwoLines) {
  const std::string line = kRecord + "\r\n";
  struct Case {
    const char* name;
    std::string content;
    int first_misaligned;
  } cases[] = {
      {"three whole records", line + line + line, 0},
      {"last line without a line end", line + line + kRecord, 0},
      {"DOS end-of-file mark", line + line + "\x1a", 0},
      {"empty data base", "", 0},
      {"a short second line", line + kRecord.substr(0, 79) + "\r\n" + line, 2},
      {"a long second line", line + kRecord + "X\r\n" + line, 2},
      {"lines ended by LF", kRecord + "\n" + kRecord + "\n", 1},
      {"a cut last record", line + kRecord.substr(0, 50), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstMisalignedRecord(c.content), c.first_misaligned);
  }
}

}  // namespace
}  // namespace zolp
