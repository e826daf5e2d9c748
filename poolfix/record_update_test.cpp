/*
 * Checks record rewriting on files in a test machine's folder, and the two whole-record checks
 * directly on strings. The rewrite tests put a data base made from kRecords there, call
 * RewritePlayerRecord and compare the entire file afterwards, so a stray change in another column
 * or record fails as well. Refused rewrites must leave the file byte for byte as it was.
 */
#include "poolfix/record_update.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// Three records: one as the delivered data base holds them (columns 56-80
// carry text no program reads), one with a three-digit price and a blank
// column 10, and one whose columns 5-10 are all blank.
const std::string kRecords[] = {
    std::string("    1  35 Abbott, Jim         1 3  5443 392115 12  0") + std::string(4, ' ') +
        "kept as read 1234567890 ",
    std::string("    8 150 Henderson, Rickey   812122669 274113148 57 77") + std::string(25, ' '),
    std::string("          Zimmer, Bob         112  7321 301 88 11  0") + std::string(28, ' '),
};

// The second line is a parameter so that a test can shorten it and shift the third record while
// the first stays put.
std::string Base(const std::string& second = kRecords[1]) {
  return kRecords[0] + "\r\n" + second + "\r\n" + kRecords[2] + "\r\n";
}

// The name columns of record n as the editor loaded them.
std::string_view NameOf(int n) {
  return Columns(kRecords[n - 1], 11, kNameWidth);
}

// The record with columns first .. first + text size - 1 replaced.
std::string With(std::string record, int first, std::string_view text) {
  // Columns count from 1, offsets from 0. As many characters go in as come out, so the record
  // keeps its length.
  record.replace(static_cast<std::size_t>(first - 1), text.size(), text);
  return record;
}

// Columns 5-10 hold assigned position, price and inactive mark side by side: position 1, price
// 12.5 and mark 0 read "112.50", and -0.25 with mark 1 reads "1-.251". The refused prices expect
// the old columns back.
TEST(RecordUpdateTest, TheFourFieldsAreWrittenIntoTheRecordOnTheDisk) {
  struct Case {
    const char* name;
    int record;
    RecordFields fields;  // team, inactive mark, bid price, assigned position
    Rewrite result;
    std::string_view columns;  // columns 5-10 afterwards
    std::string_view team;     // columns 32-33 afterwards
  } cases[] = {
      {"price 5", 1, {3, 0, 5, 1}, Rewrite::kWritten, "1   50", " 3"},
      {"price 25", 1, {3, 0, 25, 1}, Rewrite::kWritten, "1  250", " 3"},
      {"price 150", 1, {3, 0, 150, 1}, Rewrite::kWritten, "1 1500", " 3"},
      {"price 12.5 keeps its fraction", 1, {3, 0, 12.5, 1}, Rewrite::kWritten, "112.50", " 3"},
      {"price -5", 1, {3, 0, -5, 1}, Rewrite::kWritten, "1  -50", " 3"},
      {"price -0.25 drops its 0", 1, {3, 1, -0.25, 1}, Rewrite::kWritten, "1-.251", " 3"},
      {"price 12345 refused", 1, {3, 0, 12345, 1}, Rewrite::kPriceTooWide, "1  35 ", " 3"},
      {"price 12.55 refused", 1, {3, 0, 12.55, 1}, Rewrite::kPriceTooWide, "1  35 ", " 3"},
      {"team 7", 2, {7, 0, 150, 8}, Rewrite::kWritten, "8 1500", " 7"},
      {"team 12", 1, {12, 1, 35, 1}, Rewrite::kWritten, "1  351", "12"},
      {"blank columns 5-10 written back as 0", 3, {12, 0, 0, 0}, Rewrite::kWritten, "0   00", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    t.dir.Put("MASTER.S90", Base());
    EXPECT_EQ(RewritePlayerRecord(t.files, c.record, NameOf(c.record), c.fields, "MASTER.S90"),
              c.result);
    // The expected file is rebuilt from the untouched kRecords for each case, with just the two
    // column ranges replaced.
    std::string records[] = {kRecords[0], kRecords[1], kRecords[2]};
    std::string& changed = records[c.record - 1];
    changed = With(With(changed, 5, c.columns), 32, c.team);
    EXPECT_EQ(t.dir.Get("MASTER.S90"),
              records[0] + "\r\n" + records[1] + "\r\n" + records[2] + "\r\n");
  }
}

TEST(RecordUpdateTest, ARecordNoLongerWholeOnTheDiskIsNotWritten) {
  testing::TestMachine t;
  // Cut to 70 characters, the second line takes 72 bytes and the file 236. Record 2, read at
  // offset 82, runs into the third line; record 4 would start at offset 246, past the end.
  const std::string shifted = Base(kRecords[1].substr(0, 70));
  t.dir.Put("MASTER.S90", shifted);
  EXPECT_EQ(RewritePlayerRecord(t.files, 2, NameOf(2), {7, 0, 150, 8}, "MASTER.S90"),
            Rewrite::kNotWhole);
  // kRecords has no fourth name; the second one serves, since wholeness is tested before the name.
  EXPECT_EQ(RewritePlayerRecord(t.files, 4, NameOf(2), {7, 0, 150, 8}, "MASTER.S90"),
            Rewrite::kNotWhole);
  EXPECT_EQ(t.dir.Get("MASTER.S90"), shifted);
}

// These files keep whole 82-byte records, so the refusal comes from the name alone. Offset 10 is
// column 11, where the name starts; the comparison is exact, down to letter case and a leading
// blank.
TEST(RecordUpdateTest, ARecordThatNowHoldsAnotherPlayerIsNotWritten) {
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"lines 1 and 2 swapped", kRecords[1] + "\r\n" + kRecords[0] + "\r\n" + kRecords[2] + "\r\n"},
      {"one letter of his name changed", Base().replace(10, 1, "a")},
      {"his name moved one column",
       Base().replace(10, 20, " " + std::string(NameOf(1)).substr(0, 19))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    t.dir.Put("MASTER.S90", c.content);
    EXPECT_EQ(RewritePlayerRecord(t.files, 1, NameOf(1), {5, 1, 44, 1}, "MASTER.S90"),
              Rewrite::kOtherPlayer);
    EXPECT_EQ(t.dir.Get("MASTER.S90"), c.content);
  }
}

// The two short lines make 40 + 2 + 38 + 2 = 82 bytes with CR LF at the end, so length and ending
// pass and the search for an inner line end is what rejects them.
TEST(RecordUpdateTest, RecordsReadBackByNumberMustBeWhole) {
  const std::string& record = kRecords[0];
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"80 characters and CR LF", record + "\r\n", true},
      {"last line without a line end", record, false},
      {"past the end of the file", "", false},
      {"cut short", record.substr(0, 60), false},
      {"LF alone", record + "\n", false},
      {"two short lines in 82 bytes", record.substr(0, 40) + "\r\n" + record.substr(0, 38) + "\r\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> text = RecordTextOf(c.bytes);
    EXPECT_EQ(text.has_value(), c.whole);
    if (text) {
      EXPECT_EQ(*text, record);
    }
  }
}

// A second line one character short or long moves its CR LF off the last two bytes of record 2, so
// 2 is reported. The end-of-file mark is met alone at offset 164 and gives 0.
TEST(RecordUpdateTest, FindsTheFirstLineThatIsNotAWholeRecord) {
  const std::string line = kRecords[0] + "\r\n";
  struct Case {
    const char* name;
    std::string content;
    int first_misaligned;
  } cases[] = {
      {"three whole records", line + line + line, 0},
      {"DOS end-of-file mark", line + line + "\x1a", 0},
      {"empty data base", "", 0},
      {"a short second line", line + kRecords[0].substr(0, 79) + "\r\n" + line, 2},
      {"a long second line", line + kRecords[0] + "X\r\n" + line, 2},
      {"lines ended by LF", kRecords[0] + "\n" + kRecords[0] + "\n", 1},
      {"a last record without its line end", line + line + kRecords[0], 3},
      {"a cut last record", line + kRecords[0].substr(0, 50), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstMisalignedRecord(c.content), c.first_misaligned);
  }
}

}  // namespace
}  // namespace zolp
