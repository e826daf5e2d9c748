/*
 * Turns checked submissions into ranked standings. Each tally collects accepted entries,
 * rejections and pick counts by player line, and FinishStandings empties the tallies into one
 * result. It withdraws the submissions that share a serial before it ranks, so ranks come from the
 * remaining entries alone. The pick counts are corrected in the same pass and then give each
 * position's best picks. A tally takes no lock, so each thread needs its own, and merging must
 * wait until adding has ended.
 */
#include "contest/standings.h"

#include <algorithm>
#include <utility>

namespace zolp {

std::string SerialKey(std::string_view serial) {
  while (!serial.empty() && serial.front() == ' ') serial.remove_prefix(1);
  while (!serial.empty() && serial.back() == ' ') serial.remove_suffix(1);
  std::string key(serial);
  // Only a to z are raised and other bytes stay as they are, so the key does not depend on the
  // locale.
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

void ContestTally::Add(const CheckedSubmission& s) {
  if (!s.accepted) {
    rejected.push_back({s.folder, s.serial, s.reason});
    return;
  }
  entries.push_back({s.folder, s.serial, s.team, s.owner, s.points, s.last_season, s.margin(),
                     s.free_agents, s.free_agents_unknown, s.base_differs});
  for (std::uint16_t line : s.team_lines) {
    if (line == 0) continue;
    if (drafted.size() <= line) drafted.resize(line + 1u);
    ++drafted[line];
  }
}

namespace {

constexpr std::size_t kCopiesNamed = 4;

/// The reason given to each copy of a serial: the folders of all copies.
std::string CopiesReason(const std::string& key, const std::vector<std::string>& folders) {
  std::string reason =
      "serial " + key + " was submitted " + std::to_string(folders.size()) + " times: ";
  for (std::size_t i = 0; i < folders.size() && i < kCopiesNamed; ++i) {
    reason += (i == 0 ? "" : ", ") + folders[i];
  }
  // Six copies name four folders and end in "and 2 more".
  if (folders.size() > kCopiesNamed) {
    reason += " and " + std::to_string(folders.size() - kCopiesNamed) + " more";
  }
  return reason;
}

}  // namespace

Standings FinishStandings(std::vector<ContestTally>& tallies, const DeliveredSeason& delivered,
                          const Recheck& recheck) {
  Standings out;
  out.season = delivered.season;
  std::vector<std::uint32_t> drafted(delivered.players.size(), 0);
  // Each tally is moved from and reset, so nothing in it can be merged twice. Counts for lines
  // beyond the delivered players are dropped.
  for (ContestTally& tally : tallies) {
    std::move(tally.entries.begin(), tally.entries.end(), std::back_inserter(out.entries));
    std::move(tally.rejected.begin(), tally.rejected.end(), std::back_inserter(out.rejected));
    for (std::size_t i = 0; i < tally.drafted.size() && i < drafted.size(); ++i) {
      drafted[i] += tally.drafted[i];
    }
    tally = ContestTally{};
  }

  // Copies of a serial: every submission whose serial could be read counts,
  // accepted or not. (serial key, accepted?, index)
  struct Copy {
    std::string key;
    bool accepted;
    std::size_t index;
  };
  std::vector<Copy> copies;
  copies.reserve(out.entries.size());
  for (std::size_t i = 0; i < out.entries.size(); ++i) {
    copies.push_back({SerialKey(out.entries[i].serial), true, i});
  }
  // A rejection with an empty serial has nothing to compare, so such rejections are not taken for
  // copies of one another.
  for (std::size_t i = 0; i < out.rejected.size(); ++i) {
    if (!out.rejected[i].serial.empty()) {
      copies.push_back({SerialKey(out.rejected[i].serial), false, i});
    }
  }
  // Sorting brings equal keys together, so each run from i up to but not including j below is one
  // serial.
  std::sort(copies.begin(), copies.end(),
            [](const Copy& a, const Copy& b) { return a.key < b.key; });
  std::vector<bool> withdrawn(out.entries.size(), false);
  std::vector<Rejection> copy_rejections;
  for (std::size_t i = 0; i < copies.size();) {
    std::size_t j = i + 1;
    while (j < copies.size() && copies[j].key == copies[i].key) ++j;
    if (j - i > 1) {
      std::vector<std::string> folders;
      for (std::size_t k = i; k < j; ++k) {
        folders.push_back(copies[k].accepted ? out.entries[copies[k].index].folder
                                             : out.rejected[copies[k].index].folder);
      }
      // Sorted so that the reason does not depend on the order in which the tallies held the
      // copies.
      std::sort(folders.begin(), folders.end());
      for (std::size_t k = i; k < j; ++k) {
        const Copy& copy = copies[k];
        if (copy.accepted) {
          const StandingsEntry& entry = out.entries[copy.index];
          // Only marked here: the copies hold indices into out.entries, so nothing there may shift
          // before this loop ends.
          withdrawn[copy.index] = true;
          copy_rejections.push_back({entry.folder, entry.serial, CopiesReason(copy.key, folders)});
          // Its picks counted among the accepted teams' picks: taken out again.
          if (recheck) {
            const CheckedSubmission again = recheck(entry.folder);
            if (again.accepted) {
              for (std::uint16_t line : again.team_lines) {
                // Undoes what Add counted for this team. The test for zero keeps the unsigned
                // count from wrapping.
                if (line != 0 && line < drafted.size() && drafted[line] > 0) --drafted[line];
              }
            }
          }
        } else {
          // A copy that was already rejected stays where it is, and its earlier reason gives way
          // to this one.
          Rejection& rejection = out.rejected[copy.index];
          rejection.reason = CopiesReason(copy.key, folders);
        }
      }
    }
    i = j;
  }
  if (!copy_rejections.empty()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.entries.size(); ++i) {
      if (withdrawn[i]) continue;
      // Survivors move down in their old order. One already in place is left alone, since a string
      // moved onto itself may lose its text.
      if (kept != i) out.entries[kept] = std::move(out.entries[i]);
      ++kept;
    }
    out.entries.resize(kept);
    std::move(copy_rejections.begin(), copy_rejections.end(), std::back_inserter(out.rejected));
  }

  // Ranking below compares neighbours, so equal points must stand together. Serial, then folder,
  // settle the order within a tie.
  std::sort(out.entries.begin(), out.entries.end(),
            [](const StandingsEntry& a, const StandingsEntry& b) {
              if (a.points != b.points) return a.points > b.points;
              if (a.serial != b.serial) return a.serial < b.serial;
              return a.folder < b.folder;
            });
  out.ranks.resize(out.entries.size());
  for (std::size_t i = 0; i < out.entries.size(); ++i) {
    // Points of 900, 850, 850 and 800 give ranks 1, 2, 2 and 4.
    out.ranks[i] = i > 0 && out.entries[i].points == out.entries[i - 1].points
                       ? out.ranks[i - 1]
                       : static_cast<int>(i) + 1;
  }
  std::sort(out.rejected.begin(), out.rejected.end(), [](const Rejection& a, const Rejection& b) {
    return a.folder != b.folder ? a.folder < b.folder : a.reason < b.reason;
  });

  for (std::size_t line = 1; line < drafted.size(); ++line) {
    const DeliveredSeason::Player& player = delivered.players[line];
    // Positions count from 1, so best[0] stays empty. A player nobody drafted is left out.
    if (drafted[line] == 0 || player.position < 1 || player.position > kPositionCount) continue;
    out.best[player.position].push_back(
        {player.name, player.played, static_cast<int>(drafted[line])});
  }
  for (std::vector<BestPick>& picks : out.best) {
    std::sort(picks.begin(), picks.end(), [](const BestPick& a, const BestPick& b) {
      if (a.points != b.points) return a.points > b.points;
      if (a.entries != b.entries) return a.entries > b.entries;
      return a.name < b.name;
    });
    // Cut only after sorting, so the players dropped are the lowest ones.
    if (picks.size() > static_cast<std::size_t>(kBestPicksShown)) picks.resize(kBestPicksShown);
  }
  return out;
}

}  // namespace zolp
