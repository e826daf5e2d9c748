/*
 * Two passes meet in one table. The first walks the pick lines and notes which team owns each
 * record number; the second walks the data base and adds each owned record's points to its team's
 * two sums. Records are matched to lines by counting, so the data base is read once, in file
 * order.
 */
#include "score/team_points.h"

#include <algorithm>
#include <array>

#include "gamedata/draft_file.h"
#include "gamedata/player_record.h"
#include "platform/text_lines.h"

namespace zolp {
namespace {

/// TALLYMAN's record numbers, 1-640.
constexpr int kMostRecords = 640;

// False for a free agent, whose assigned position lies outside 1-8.
bool AtAPosition(const PlayerRecord& record) {
  return record.assigned_position >= 1 && record.assigned_position <= kPositionCount;
}

}  // namespace

std::vector<TeamPoints> ScoreTeams(const std::vector<std::string>& lines,
                                   std::string_view player_base, const PlayedSeason& played) {
  if (lines.empty()) return {};
  const DraftHeader header = ParseDraftHeader(lines[0]);
  const int teams = std::clamp(header.teams, 0, kMaxTeams);
  std::vector<TeamPoints> points(static_cast<std::size_t>(teams));
  // Indexed by record number; 0 means nobody, and a later pick overwrites an earlier one.
  std::array<int, kMostRecords + 1> owner{};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The turn uses the header's own count, not the clamped one. With 20 teams pick 17 is team
    // 17's and is dropped below; clamped to 16 it would fall to team 1.
    const int team = PlaceOfPick(static_cast<int>(i), header.teams, header.order_code).team;
    const int record = ParsePickLine(lines[i]).entry;
    if (team >= 1 && team <= teams && record >= 1 && record <= kMostRecords) {
      owner[static_cast<std::size_t>(record)] = team;
    }
  }
  const bool contest = header.IsContest();
  int n = 0;
  ForEachLine(player_base, [&](std::string_view line) {
    // Counted before any return, since n is the record number.
    if (++n > kMostRecords) return;
    const int team = owner[static_cast<std::size_t>(n)];
    if (team == 0) return;
    TeamPoints& sum = points[static_cast<std::size_t>(team - 1)];
    const PlayerRecord record = ParsePlayerRecord(line);
    if (!contest || AtAPosition(record)) sum.last_season += record.points;
    const PlayedLine found = FindPlayed(played, n, record.name, record.position);
    if (found.match == PlayedMatch::kNone) ++sum.not_played;
    const PlayerRecord as_played = AsPlayed(record, played, found);
    // The position is tested again because a free agent can gain one here: 0 points last season,
    // yet his played points count.
    if (!contest || AtAPosition(as_played)) sum.played += as_played.points;
  });
  return points;
}

}  // namespace zolp
