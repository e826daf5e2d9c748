// What must hold for any bytes opened as a draft file: the fuzz target runs
// this on generated input, and a test replays the seed corpus
// (tools/fuzz/corpus/draft/) through it. Returns an empty text when all is
// well, or what went wrong.
//
// The pool is fixed: twice the contest's quota of players at every position
// ("Pos<p>, No<i>", real teams 1-26 in turn, tiers 1-8 in turn), then an
// inactive catcher, a shortstop of tier 0 and a player of position 9.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/gamedata_fixture.h"
#include "pickshop/computer_drafter.h"
#include "pickshop/prior_picks.h"
#include "platform/text_lines.h"

namespace zolp {

inline std::string FuzzPlayerBase() {
  std::string content;
  auto add = [&content](const std::string& name, int position, int team, int tier, int inactive) {
    PlayerRecord record;
    record.name = name;
    record.position = record.assigned_position = position;
    record.real_team = team;
    record.draft_tier = tier;
    record.inactive_mark = inactive;
    record.points = 100;
    content += FormatPlayerRecord(record) + "\r\n";
  };
  const int quota[] = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  int n = 0;
  for (int p = 1; p <= kPositionCount; ++p) {
    for (int i = 1; i <= 2 * quota[p]; ++i, ++n) {
      add("Pos" + std::to_string(p) + ", No" + std::to_string(i), p, n % 26 + 1, n % 8 + 1, 0);
    }
  }
  add("Resting, Catcher", 3, 15, 1, 1);
  add("Unrated, Shortstop", 7, 2, 0, 0);
  add("Nowhere, Man", 9, 16, 1, 0);
  return content;
}

/// Tier counts as they must be: the available listed players of each
/// position whose tier is the active one.
inline bool TierCountsHold(const PlayerPool& pool) {
  std::array<int, kPositionCount + 1> count{};
  for (int n = 1; n <= pool.entries(); ++n) {
    const PlayerRecord& record = pool.Entry(n);
    if (pool.Available(n) && pool.listed[static_cast<std::size_t>(n)] &&
        record.draft_tier == pool.active_tier) {
      ++count[static_cast<std::size_t>(record.position)];
    }
  }
  return count == pool.tier_count;
}

/// The picks of a draft in memory: within the pool, nobody twice, every
/// drafted entry in the pick table once, no team over a quota.
inline std::string CheckPicks(const DraftState& state) {
  std::set<int> picked;
  for (int team = 1; team <= kMaxTeams; ++team) {
    for (int round = 1; round <= kMaxRounds; ++round) {
      const int entry = state.pick[static_cast<std::size_t>(team)][static_cast<std::size_t>(round)];
      if (entry == 0) continue;
      if (team > state.header.teams || round > state.header.planned_rounds) return "pick outside";
      if (!state.pool.Holds(entry)) return "pick of no entry";
      if (state.pool.mark[static_cast<std::size_t>(entry)] != EntryMark::kDrafted) {
        return "pick not marked drafted";
      }
      if (!picked.insert(entry).second) return "player picked twice";
    }
  }
  if (static_cast<int>(picked.size()) != state.picks_made) return "picks lost";
  int drafted = 0;
  for (int n = 1; n <= state.pool.entries(); ++n) {
    if (state.pool.mark[static_cast<std::size_t>(n)] == EntryMark::kDrafted) ++drafted;
  }
  if (drafted != state.picks_made) return "drafted marks without picks";
  for (int team = 1; team <= kMaxTeams; ++team) {
    for (int p = 1; p <= kPositionCount; ++p) {
      if (state.count[static_cast<std::size_t>(team)][static_cast<std::size_t>(p)] >
          state.header.per_position[static_cast<std::size_t>(p)]) {
        return "a team over its quota";
      }
    }
  }
  if (!TierCountsHold(state.pool)) return "tier counts wrong";
  return {};
}

inline std::string CheckDraftFileReader(std::string_view bytes) {
  static const std::string team_file =
      testing_gamedata::TeamFileText(testing_gamedata::LeagueTeams());
  static const std::string player_base = FuzzPlayerBase();
  std::vector<std::string> lines;
  ForEachDraftLine(bytes, [&lines](std::string_view line) {
    lines.emplace_back(line);
    return static_cast<int>(lines.size()) < kMaxDraftFileLines;
  });
  for (LeagueChoice league :
       {LeagueChoice::kBoth, LeagueChoice::kAmerican, LeagueChoice::kNational}) {
    auto state = std::make_unique<DraftState>();
    SetUpDraft(*state, league, team_file, player_base);
    const auto marks = state->pool.mark;
    const auto tiers = state->pool.tier_count;
    const DraftFileCheck check = CheckDraftFile(lines, state->positions);
    const std::optional<std::string> problem = ReadPriorPicks(*state, lines);
    if (problem) {
      if (problem->empty()) return "a problem without words";
      if (state->picks_made != 0 || state->pool.entries() != state->pool.records_read ||
          state->pool.mark != marks || state->pool.tier_count != tiers) {
        return "a refused file changed the draft";
      }
      continue;
    }
    if (check.kind == DraftFileCheck::Kind::kRefused) return "a refused file was read";
    const DraftHeader& header = state->header;
    if (header.teams < 2 || header.teams > kMaxTeams || header.planned_rounds < 1 ||
        header.planned_rounds > kMaxRounds ||
        (header.order_code != 'F' && header.order_code != 'S')) {
      return "a header that cannot be played was read";
    }
    if (state->picks_made != check.rounds_completed * header.teams) return "picks read";
    if (std::string result = CheckPicks(*state); !result.empty()) return result;
    if (check.kind == DraftFileCheck::Kind::kContinuable) {
      int kept_lines = 0;
      ForEachLine(ContinuationContent(lines, check.rounds_completed, header.teams),
                  [&kept_lines](std::string_view) { ++kept_lines; });
      if (kept_lines != 1 + state->picks_made) return "continuation lines";
    }

    // The computer plays the rest for every team.
    state->header.computer_flags = std::string(kMaxTeams, '1');
    int written = 0;
    PlayComputerDraft(*state, [&written](std::string_view) { ++written; });
    if (state->picks_made != check.rounds_completed * header.teams + written) {
      return "picks written and recorded differ";
    }
    if (std::string result = CheckPicks(*state); !result.empty()) return "after play: " + result;
  }
  return {};
}

}  // namespace zolp
