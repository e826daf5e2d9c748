// The standings of a contest: the accepted entries ranked by their points
// in the season as it was played (the highest first; equal points share a
// rank and are listed by serial), the rejected submissions with their
// reasons, and each position's best picks among the accepted entries.
//
// Submissions are added one by one, from as many threads as check them,
// each into a tally of its own; Finish merges the tallies. A serial that
// more than one submission holds rejects every copy, each naming the others.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contest/delivered_season.h"
#include "contest/submission.h"
#include "gamedata/position_table.h"

namespace zolp {

struct StandingsEntry {
  std::string folder;
  std::string serial;
  std::string team;
  std::string owner;
  int points = 0;
  int last_season = 0;
  int margin = 0;
  int free_agents = 0;
  int free_agents_unknown = 0;
  std::optional<std::string> base_differs;
};

struct Rejection {
  std::string folder;
  std::string serial;
  std::string reason;
};

struct BestPick {
  std::string name;
  int points = 0;   ///< in the season as it was played
  int entries = 0;  ///< accepted entries whose team drafted him
};

/// What the submissions checked by one thread add up to.
struct ContestTally {
  std::vector<StandingsEntry> entries;
  std::vector<Rejection> rejected;
  /// Per line of PLAYED.Syy: how many accepted teams drafted that player.
  std::vector<std::uint32_t> drafted;

  void Add(const CheckedSubmission& submission);
};

struct Standings {
  int season = 0;
  std::vector<StandingsEntry> entries;  ///< ranked
  std::vector<int> ranks;               ///< the rank of entries[i]
  std::vector<Rejection> rejected;      ///< by folder
  /// best[p]: position p's most-scoring players of the accepted teams.
  std::array<std::vector<BestPick>, kPositionCount + 1> best;
};

inline constexpr int kBestPicksShown = 5;

/// Checks a submission again; used for the copies of a serial that were
/// accepted, whose picks are taken back out of the counts.
using Recheck = std::function<CheckedSubmission(const std::string& folder)>;

/// Merges the tallies into the standings.
Standings FinishStandings(std::vector<ContestTally>& tallies, const DeliveredSeason& delivered,
                          const Recheck& recheck);

/// The serial as copies are told: blanks around it and case do not count.
std::string SerialKey(std::string_view serial);

}  // namespace zolp
