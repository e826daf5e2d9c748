/*
 * Builds a Tally one record at a time and then adds up its team scores. StartTally zeroes the
 * counters and sums, ScoreRecord files each owned record into the player table, lists and
 * subtotals, and TotalTeamScores or RecountTeamScores then fills the scores that GrandTotal adds.
 * Both need every record scored first, and each replaces the other's result.
 */
#include "tallyman/scoring.h"

#include <algorithm>

namespace zolp {

int CategoryPoints(int position, int category, int value) {
  if (!IsPitcherPosition(position)) return category >= 1 && category <= kCategoryCount ? value : 0;
  switch (category) {
    // A stored 264 earns 600 - 264 = 336. A negative figure passes both tests and earns over 600:
    // -5 gives 605.
    case 1: return value != 0 && value <= 600 ? 600 - value : 0;
    case 2: return value;
    case 3: return 10 * value;
    case 4: return 5 * value;
    default: return 0;
  }
}

double ShownEra(int era) {
  // Asking for the points keeps the cut-off the same as in scoring: 264 shows 2.64, while 600
  // earns 0 and shows 6.0.
  return CategoryPoints(1, 1, era) == 0 ? 6.0 : era / 100.0;
}

const ScoredPlayer& Tally::Player(int record) const {
  // Static, because a reference to it is returned.
  static const ScoredPlayer kNone;
  if (record < 1 || record > kMaxRecordNumber) return kNone;
  return player[static_cast<std::size_t>(record)];
}

const ScoredPlayer* Tally::TeamPlayer(int team, int position, int g) const {
  if (team < 1 || team > kMaxReportTeams || position < 1 || position > kPositionCount) {
    return nullptr;
  }
  if (g < 1 || g > team_count[team][position]) return nullptr;
  return &Player(team_list[team][position][static_cast<std::size_t>(g - 1)]);
}

void StartTally(Tally& tally, int teams, const Owners& owner) {
  tally.teams = std::clamp(teams, 0, kMaxReportTeams);
  tally.owner = owner;
  // The lists keep their old record numbers; a zero count is what hides them.
  tally.position_count.fill(0);
  for (auto& counts : tally.team_count) counts.fill(0);
  for (auto& subtotals : tally.subtotal) subtotals.fill(0);
  tally.score.fill(0);
  tally.records_read = 0;
  tally.past_position_limit = 0;
  tally.past_team_limit = 0;
}

void ScoreRecord(Tally& tally, int record_number, const PlayerRecord& record) {
  // Counted before any check, since RecountTeamScores takes this as the highest record number.
  // Records must therefore come numbered from 1 without gaps.
  ++tally.records_read;
  if (record_number < 1 || record_number > kMaxRecordNumber) return;
  const int team = tally.owner[static_cast<std::size_t>(record_number)];
  if (team < 1 || team > kMaxReportTeams) return;
  ScoredPlayer& p = tally.player[static_cast<std::size_t>(record_number)];
  p.name = record.name;
  p.position = record.assigned_position;
  p.bid_price = record.bid_price;
  p.home_runs = record.home_runs;
  p.points = record.points;
  p.team = team;
  p.category.fill(0);
  p.category_points.fill(0);
  const int pos = p.position;
  // The player is already stored with his points, so a recount finds him although no list or
  // subtotal does.
  if (pos < 1 || pos > kPositionCount) return;
  for (int k = 1; k <= CategoryCount(pos); ++k) {
    p.category[k] = record.category[k - 1];
    p.category_points[k] = CategoryPoints(pos, k, p.category[k]);
  }
  if (tally.position_count[pos] < kMaxDraftedPerPosition) {
    tally.position_list[pos][static_cast<std::size_t>(tally.position_count[pos]++)] = record_number;
  } else {
    ++tally.past_position_limit;
  }
  tally.subtotal[team][pos] += p.points;
  int& count = tally.team_count[team][pos];
  if (count < kMaxTeamPositionPlayers) {
    tally.team_list[team][pos][static_cast<std::size_t>(count++)] = record_number;
  } else {
    ++tally.past_team_limit;
  }
}

void TotalTeamScores(Tally& tally) {
  for (int t = 1; t <= tally.teams && t <= kMaxReportTeams; ++t) {
    long sum = 0;
    for (int p = 1; p <= kPositionCount; ++p) sum += tally.subtotal[t][p];
    tally.score[t] = sum;
  }
}

void RecountTeamScores(Tally& tally, const std::function<void(int)>& progress) {
  tally.score.fill(0);
  for (int r = 1; r <= tally.records_read; ++r) {
    if (r <= kMaxRecordNumber) {
      const int team = tally.owner[static_cast<std::size_t>(r)];
      // Teams beyond the tally's own count are skipped here, though ScoreRecord accepts them.
      if (team >= 1 && team <= tally.teams) tally.score[team] += tally.Player(r).points;
    }
    if (r % 100 == 0 && progress) progress(r);
  }
}

long GrandTotal(const Tally& tally) {
  long sum = 0;
  for (int t = 1; t <= tally.teams && t <= kMaxReportTeams; ++t) sum += tally.score[t];
  return sum;
}

}  // namespace zolp
