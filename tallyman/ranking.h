// Ordering the drafted players of a position for the ranking report and the
// bid list: a key per player, a shell sort by it (highest first), and ranks
// that equal keys share.
#pragma once

#include <string>
#include <vector>

#include "tallyman/scoring.h"

namespace zolp {

/// The items of the ranking key menu, in order (1-6).
const std::vector<std::string>& RankingKeyItems();

/// A player's key for ranking key item 1-6: his fantasy points (1), or the
/// points of category 1-4 (2-5); item 6 is the earned run average for
/// pitchers and the stolen bases for hitters. Item 0 is the bid price.
long RankingKey(const ScoredPlayer& player, int item);

struct Ranked {
  int record = 0;
  long key = 0;
};

/// Sorts by key, highest first, with the suite's shell sort: the gap halves
/// from n / 2 down to 1, and at each gap every entry sinks past the lower keys
/// one gap before it. Entries with equal keys are moved only by that sequence
/// of exchanges, so their order is the one it gives, always the same for the
/// same list.
void ShellSortByKey(std::vector<Ranked>& list);

/// The rank of each entry of a sorted list: its place, or the rank of the
/// entry before it when the keys are equal (50, 40, 40, 30 rank 1, 2, 2, 4).
std::vector<int> SharedRanks(const std::vector<Ranked>& sorted);

/// The drafted players of a position in data-base order with their keys.
std::vector<Ranked> PositionKeys(const Tally& tally, int position, int item);

}  // namespace zolp
