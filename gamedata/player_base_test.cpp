/*
 * Feeds small made-up data bases to ReadPlayerBase and checks the entries, the position lists and
 * the counts of what was left out. The lines carry little more than a name and a position, since
 * the position alone decides the list.
 */
#include "gamedata/player_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolp {
namespace {

// A record of the given data-base position (one character of column 31).
std::string Record(const std::string& name, char position) {
  // Offsets count from 0, so text[30] is column 31. The name replaces as many blanks as it has
  // characters, which keeps the line at 80.
  std::string text(80, ' ');
  text.replace(10, name.size(), name);
  text[30] = position;
  return text;
}

// Every line gets its line end, the last one too, so a test can append another record straight
// after.
std::string Lines(int count, char position) {
  std::string content;
  for (int i = 1; i <= count; ++i) content += Record("P" + std::to_string(i), position) + "\r\n";
  return content;
}

class PlayerBaseTest : public testing::Test {
 protected:
  // Held on the heap because the object contains its full tables, 600 records and the position
  // lists.
  std::unique_ptr<PlayerBase> base_ = std::make_unique<PlayerBase>();
};

TEST_F(PlayerBaseTest, EntriesAndPositionListsInFileOrder) {
  // CR LF, a line with LF alone, and a last line without a line end.
  std::string content = Record("Catcher, One", '3') + "\r\n" + Record("Pitcher, Two", '1') + "\n" +
                        Record("Catcher, Three", '3');
  ReadPlayerBase(content, *base_);
  EXPECT_EQ(base_->record_count, 3);
  EXPECT_EQ(base_->position_count[3], 2);
  EXPECT_EQ(base_->position_list[3][0], 1);
  EXPECT_EQ(base_->position_list[3][1], 3);
  EXPECT_EQ(base_->position_count[1], 1);
  // Only the first 12 characters are compared, as the name read back may be padded with blanks.
  EXPECT_EQ(base_->Entry(2).name.substr(0, 12), "Pitcher, Two");
  EXPECT_EQ(base_->Entry(0), PlayerRecord{});
  EXPECT_EQ(base_->Entry(4), PlayerRecord{});

  // Reading again starts afresh.
  ReadPlayerBase(Record("Only", '8'), *base_);
  // The same object is filled a second time, so counts left from the three earlier records would
  // show here.
  EXPECT_EQ(base_->record_count, 1);
  EXPECT_EQ(base_->position_count[3], 0);
  EXPECT_EQ(base_->position_count[8], 1);
}

TEST_F(PlayerBaseTest, HoldsAtMost600Records) {
  ReadPlayerBase(Lines(603, '8'), *base_);
  EXPECT_EQ(base_->record_count, 600);
  EXPECT_EQ(base_->records_dropped, 3);
  EXPECT_EQ(base_->Entry(600).name.substr(0, 4), "P600");
  EXPECT_EQ(base_->Entry(601), PlayerRecord{});
  // 600 outfielders also overflow the position list of 200.
  EXPECT_EQ(base_->position_count[8], 200);
  EXPECT_EQ(base_->position_dropped[8], 400);
}

TEST_F(PlayerBaseTest, PlayersPast200OfAPositionStayEntriesButAreNotListed) {
  // Entry 201 finds the list of position 1 full and is counted there, yet it keeps its number, so
  // the relief pitcher after it is entry 202 and the first in list 2.
  ReadPlayerBase(Lines(201, '1') + Record("Relief, Late", '2'), *base_);
  EXPECT_EQ(base_->record_count, 202);
  EXPECT_EQ(base_->position_count[1], 200);
  EXPECT_EQ(base_->position_list[1][199], 200);
  EXPECT_EQ(base_->position_dropped[1], 1);
  EXPECT_EQ(base_->Entry(201).position, 1);
  EXPECT_EQ(base_->position_count[2], 1);
  EXPECT_EQ(base_->position_list[2][0], 202);
}

TEST_F(PlayerBaseTest, PositionsOutside1To8AreInNoList) {
  // The last record is built with position 2 but cut to 20 characters, so it has no column 31 and
  // is unplaced like the others. The 9 is kept in its entry as read.
  ReadPlayerBase(Record("Blank", ' ') + "\r\n" + Record("Nine", '9') + "\r\n" +
                     Record("Letter", 'X') + "\r\n" + Record("Short", '2').substr(0, 20),
                 *base_);
  EXPECT_EQ(base_->record_count, 4);
  EXPECT_EQ(base_->unplaced, 4);
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(base_->position_count[p], 0);
  EXPECT_EQ(base_->Entry(2).position, 9);
}

// The mark stands alone after the last line end; taken as a line it would make a fourth, unplaced
// entry.
TEST_F(PlayerBaseTest, ADosEndOfFileMarkIsNoRecord) {
  // The same count as the file layer's lines give for the same bytes.
  ReadPlayerBase(Lines(3, '1') + "\x1a", *base_);
  EXPECT_EQ(base_->record_count, 3);
  EXPECT_EQ(base_->unplaced, 0);
}

}  // namespace
}  // namespace zolp
