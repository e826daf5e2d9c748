/*
 * Fills the fixed tables of a PlayerBase in one pass over the lines and looks entries up by
 * number. A line that fits becomes the next entry first, and only then is it listed by position or
 * counted as unlisted.
 */
#include "gamedata/player_base.h"

#include "platform/text_lines.h"

namespace zolp {

const PlayerRecord& PlayerBase::Entry(int n) const {
  static const PlayerRecord kNone;
  if (n < 1 || n > record_count) return kNone;
  return records[static_cast<std::size_t>(n - 1)];
}

void ReadPlayerBase(std::string_view content, PlayerBase& base) {
  // Only the counts are reset; older records and list items stay behind them, so the counts alone
  // say what is valid.
  base.record_count = 0;
  base.records_dropped = 0;
  base.position_count.fill(0);
  base.position_dropped.fill(0);
  base.unplaced = 0;
  ForEachLine(content, [&base](std::string_view line) {
    if (base.record_count == kMaxPlayerEntries) {
      ++base.records_dropped;
      return;
    }
    PlayerRecord& record = base.records[static_cast<std::size_t>(base.record_count)];
    record = ParsePlayerRecord(line);
    int entry = ++base.record_count;
    int p = record.position;
    if (p < 1 || p > kPositionCount) {
      ++base.unplaced;
    } else if (base.position_count[p] == kMaxPerPosition) {
      ++base.position_dropped[p];
    } else {
      base.position_list[p][static_cast<std::size_t>(base.position_count[p]++)] = entry;
    }
  });
}

}  // namespace zolp
