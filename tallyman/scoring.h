// The scoring of a finished draft: the category points of every drafted
// player, the players of each position and of each team's position in
// data-base order, the position subtotals and the team scores.
//
// Contest rules: a pitcher earns 10 points a win, 5 a save, 1 a strikeout and
// 1 for each .01 of earned run average below 6.00; a hitter 1 point for each
// run, hit, run batted in and stolen base and 1 for every .001 of average. A
// player's total (his fantasy points) is the one stored in the data base;
// only the points of each category are worked out here, from the category
// values stored beside it.
//
// Players are scored under their assigned position (column 5 of the record):
// 1-2 pitchers, 3-8 hitters. A drafted player of any other position (0 for a
// blank, or 9) is listed nowhere, but his points count when team scores are
// totalled from the players a team owns (RecountTeamScores).
//
// The tables keep the suite's limits: record numbers 1-640, 200 drafted
// players of a position, 60 players of one team at one position. A player
// past a list's limit is counted in `past_position_limit` or
// `past_team_limit` and left out of that list; his points still count in his
// team's subtotal and score.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "gamedata/player_record.h"
#include "gamedata/position_table.h"

namespace zolp {

inline constexpr int kMaxRecordNumber = 640;
inline constexpr int kMaxDraftedPerPosition = 200;
inline constexpr int kMaxTeamPositionPlayers = 60;
inline constexpr int kMaxReportTeams = 16;

/// The owning team (1-16) of each record number 1-640; 0 = not drafted.
using Owners = std::array<int, kMaxRecordNumber + 1>;

/// The points of category 1-5 for the value stored in the record. A pitcher's
/// earned run average (category 1, ERA x 100) is worth 600 - value, and
/// nothing when it is 0 or above 600; strikeouts count 1, wins 10, saves 5.
/// A pitcher has no category 5. Every hitter category counts 1 per unit.
int CategoryPoints(int position, int category, int value);

/// The earned run average a report shows for the stored figure (ERA x 100):
/// the figure with two decimals, or 6.00 for one worth no points (0, or
/// above 6.00).
double ShownEra(int era);

/// What the reports need of one drafted player.
struct ScoredPlayer {
  std::string name;  ///< the 20 characters of the record
  int position = 0;  ///< assigned position, 0-9
  double bid_price = 0;
  int home_runs = 0;
  int points = 0;                        ///< fantasy points as stored
  std::array<int, 6> category{};         ///< the figures of categories [1]..[5] as stored
  std::array<int, 6> category_points{};  ///< their points, [1]..[5]
  int team = 0;

  /// The bid price as the bid list shows and sorts it: its whole part.
  long WholeBidPrice() const { return static_cast<long>(bid_price); }
};

struct Tally {
  int teams = 0;  ///< the draft's team count, 1-16
  Owners owner{};
  std::array<ScoredPlayer, kMaxRecordNumber + 1> player;  ///< by record number, drafted only
  /// position_list[p][i]: record number of the (i + 1)-th drafted player of
  /// position p in data-base order.
  std::array<std::array<int, kMaxDraftedPerPosition>, kPositionCount + 1> position_list{};
  std::array<int, kPositionCount + 1> position_count{};
  /// team_list[t][p][i]: the (i + 1)-th player of team t at position p.
  std::array<std::array<std::array<int, kMaxTeamPositionPlayers>, kPositionCount + 1>,
             kMaxReportTeams + 1>
      team_list{};
  std::array<std::array<int, kPositionCount + 1>, kMaxReportTeams + 1> team_count{};
  std::array<std::array<long, kPositionCount + 1>, kMaxReportTeams + 1> subtotal{};
  std::array<long, kMaxReportTeams + 1> score{};
  int records_read = 0;         ///< lines of the data base read
  int past_position_limit = 0;  ///< drafted players left out of a position list
  int past_team_limit = 0;      ///< drafted players left out of a team's list

  const ScoredPlayer& Player(int record) const;
  /// The g-th (from 1) player of team t at position p, or nullptr for an
  /// empty slot.
  const ScoredPlayer* TeamPlayer(int team, int position, int g) const;
};

/// Starts a tally of `teams` teams (16 at most are kept) owning the records
/// as `owner` says.
void StartTally(Tally& tally, int teams, const Owners& owner);
/// Scores record `record_number` (its line in the data base) when it is
/// drafted; every line read counts in records_read.
void ScoreRecord(Tally& tally, int record_number, const PlayerRecord& record);
/// Team scores as the sums of each team's position subtotals.
void TotalTeamScores(Tally& tally);
/// Team scores anew as the sums of the fantasy points of every record each
/// team owns, players of no position included. `progress` is told every
/// 100th record number on the way.
void RecountTeamScores(Tally& tally, const std::function<void(int)>& progress = {});
/// The sum of all team scores.
long GrandTotal(const Tally& tally);

}  // namespace zolp
