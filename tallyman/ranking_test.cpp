/*
 * Checks the ranking functions on small hand-made lists and on one pitcher and one hitter.
 * Expected orders are given as record numbers, so that entries with equal keys can be told apart
 * after the sort.
 */
#include "tallyman/ranking.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

// Records are numbered 1, 2, 3 in the order of the keys, so a record number is also the entry's
// place before the sort.
std::vector<Ranked> List(std::initializer_list<long> keys) {
  std::vector<Ranked> list;
  int record = 0;
  for (long key : keys) list.push_back({++record, key});
  return list;
}

std::vector<int> Records(const std::vector<Ranked>& list) {
  std::vector<int> records;
  for (const Ranked& r : list) records.push_back(r.record);
  return records;
}

TEST(RankingTest, TheShellSortPutsEqualKeysInItsOwnOrder) {
  struct Row {
    const char* name;
    std::vector<Ranked> list;
    std::vector<int> records;  // worked out by hand, gap by gap
    std::vector<int> ranks;
  } rows[] = {
      // Gap 2 moves 5 up past 3 and then past 1; gap 1 swaps 4 and 3. A
      // stable sort would give 2, 5, 1, 3, 4.
      {"equal keys change places", List({40, 50, 40, 30, 50}), {5, 2, 1, 3, 4}, {1, 1, 3, 3, 5}},
      {"shared ranks", List({50, 40, 40, 30}), {1, 2, 3, 4}, {1, 2, 2, 4}},
      {"lowest first, reversed", List({1, 2, 3, 4, 5, 6}), {6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
      {"all equal stay", List({7, 7, 7}), {1, 2, 3}, {1, 1, 1}},
      {"one", List({3}), {1}, {1}},
      {"none", {}, {}, {}},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Sorts the row in place, which the ranks below rely on. For 1 to 6, gap 3 gives 4, 5, 6, 1,
    // 2, 3 and gap 1 finishes the reversal.
    ShellSortByKey(row.list);
    EXPECT_EQ(Records(row.list), row.records);
    EXPECT_EQ(SharedRanks(row.list), row.ranks);
  }
}

TEST(RankingTest, KeysOfTheMenuItems) {
  ScoredPlayer pitcher;
  pitcher.position = 1;
  pitcher.points = 769;
  pitcher.bid_price = 40;
  pitcher.category_points = {0, 336, 193, 240, 0, 0};
  ScoredPlayer hitter;
  hitter.position = 7;
  hitter.points = 766;
  hitter.bid_price = 12.5;  // the bid list ranks by the whole part, as it shows it
  // The five values differ, so a key read from the wrong slot shows; slot 0 belongs to no menu
  // item.
  hitter.category_points = {0, 362, 128, 215, 59, 2};
  struct Row {
    int item;
    long pitcher_key, hitter_key;
  } rows[] = {{0, 40, 12},   {1, 769, 766}, {2, 336, 362}, {3, 193, 128},
              {4, 240, 215}, {5, 0, 59},    {6, 336, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    EXPECT_EQ(RankingKey(pitcher, row.item), row.pitcher_key);
    EXPECT_EQ(RankingKey(hitter, row.item), row.hitter_key);
  }
  EXPECT_EQ(RankingKeyItems().size(), 6u);
  // The list counts from 0, so index 5 is menu item 6.
  EXPECT_EQ(RankingKeyItems()[5], "ERA   for pitchers/SBs  for hitters");
}

}  // namespace
}  // namespace zolp
