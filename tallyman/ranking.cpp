/*
 * Builds and orders the list behind a ranking: PositionKeys pairs each drafted player's record
 * number with the key RankingKey gives him, ShellSortByKey puts the highest key first, and
 * SharedRanks numbers the result. SharedRanks compares neighbours only, so it must run after the
 * sort.
 */
#include "tallyman/ranking.h"

#include <utility>

namespace zolp {

const std::vector<std::string>& RankingKeyItems() {
  static const std::vector<std::string> kItems = {
      "Total Points for each position",      "ERA   for pitchers/AVE  for hitters",
      "Ks    for pitchers/RUNS for hitters", "WINS  for pitchers/HITS for hitters",
      "SAVES for pitchers/RBIS for hitters", "ERA   for pitchers/SBs  for hitters",
  };
  return kItems;
}

long RankingKey(const ScoredPlayer& player, int item) {
  switch (item) {
    case 0: return player.WholeBidPrice();
    case 1: return player.points;
    case 2:
    case 3:
    case 4:
    case 5: return player.category_points[static_cast<std::size_t>(item - 1)];
    // Pitchers use category 1 here as under item 2, so both items rank them alike.
    case 6: return player.category_points[IsPitcherPosition(player.position) ? 1 : 5];
    default: return 0;
  }
}

void ShellSortByKey(std::vector<Ranked>& list) {
  // Positions 1..n as the sort is told; entry j is list[j - 1].
  const int n = static_cast<int>(list.size());
  auto key = [&](int j) { return list[static_cast<std::size_t>(j - 1)].key; };
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = 1; i <= n - gap; ++i) {
      // Testing j first keeps key(j) from reading before the list, and the strict comparison
      // leaves equal keys where they are. For 40, 50, 40, 30, 50, gap 2 gives 50, 50, 40, 30, 40
      // and gap 1 then 50, 50, 40, 40, 30.
      for (int j = i; j >= 1 && key(j) < key(j + gap); j -= gap) {
        std::swap(list[static_cast<std::size_t>(j - 1)],
                  list[static_cast<std::size_t>(j + gap - 1)]);
      }
    }
  }
}

std::vector<int> SharedRanks(const std::vector<Ranked>& sorted) {
  std::vector<int> ranks(sorted.size());
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    ranks[k] =
        k == 0 || sorted[k].key != sorted[k - 1].key ? static_cast<int>(k) + 1 : ranks[k - 1];
  }
  return ranks;
}

std::vector<Ranked> PositionKeys(const Tally& tally, int position, int item) {
  std::vector<Ranked> list;
  // A position out of range gives an empty list before the tally's arrays are indexed with it.
  if (position < 1 || position > kPositionCount) return list;
  const int count = tally.position_count[position];
  list.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int record = tally.position_list[position][static_cast<std::size_t>(i)];
    list.push_back({record, RankingKey(tally.Player(record), item)});
  }
  return list;
}

}  // namespace zolp
