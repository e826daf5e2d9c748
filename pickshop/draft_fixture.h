// Tests only: small pools, a team file, and drafts set up on them; players
// with last season's figures, and drafts whose pick table is filled by hand,
// for the reviews and the last season box.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_fixture.h"
#include "pickshop/draft_state.h"

namespace zolp::testing_pool {

// The part of a player record that a test varies; RecordLine fills in the rest. Position has no
// usable default: 0 lies below the 1 to kPositionCount that TieredPlayers fills.
struct Player {
  std::string name;
  int position = 0;
  int team = 1;
  int tier = 1;
  bool inactive = false;
};

// The one position goes into both position fields, so they always agree, and points are fixed at
// 100, so no two players differ by them.
inline std::string RecordLine(const Player& player) {
  PlayerRecord record;
  record.assigned_position = player.position;
  record.name = player.name;
  record.position = player.position;
  record.real_team = player.team;
  record.draft_tier = player.tier;
  record.inactive_mark = player.inactive ? 1 : 0;
  record.points = 100;
  return FormatPlayerRecord(record);
}

// Every record ends in CR LF, the last one too; an empty list gives an empty text.
inline std::string PoolContent(const std::vector<Player>& players) {
  std::string content;
  for (const Player& player : players) content += RecordLine(player) + "\r\n";
  return content;
}

/// Per position p, tier_one[p] players of tier 1 and two of tier 2, of real
/// team `team`, named "P<position>-<tier>-<n>".
inline std::vector<Player> TieredPlayers(const std::array<int, kPositionCount + 1>& tier_one,
                                         int team = 1) {
  std::vector<Player> players;
  for (int p = 1; p <= kPositionCount; ++p) {
    for (int tier = 1; tier <= 2; ++tier) {
      // Element 0 of tier_one is not read. With tier_one[1] = 3 position 1 gets P1-1-1 to P1-1-3,
      // then P1-2-1 and P1-2-2; with 0 it still gets the two of tier 2.
      const int n = tier == 1 ? tier_one[static_cast<std::size_t>(p)] : 2;
      for (int i = 1; i <= n; ++i) {
        players.push_back(
            {"P" + std::to_string(p) + "-" + std::to_string(tier) + "-" + std::to_string(i), p,
             team, tier});
      }
    }
  }
  return players;
}

/// 26 teams: "American 1" .. "American 14" (codes A1 ..), then "National 1"
/// .. "National 12" (codes N1 ..).
inline std::string FixtureTeamFile() {
  return testing_gamedata::TeamFileText(testing_gamedata::LeagueTeams());
}

inline std::unique_ptr<DraftState> FixtureDraft(LeagueChoice league,
                                                const std::vector<Player>& players,
                                                std::uint32_t seed = 1) {
  auto state = std::make_unique<DraftState>();
  SetUpDraft(*state, league, FixtureTeamFile(), PoolContent(players));
  // Seeded after the set-up, so that the seed alone decides the generator the test starts with.
  state->random = DraftRandom(seed);
  return state;
}

using testing_gamedata::Delivered;

}  // namespace zolp::testing_pool

namespace zolp::testing_review {

struct Figures {
  std::string name;
  int position = 8;
  int team = 1;  ///< line of the fixture team file (codes A1 .. A14, N1 .. N12)
  int points = 0;
  std::array<int, kCategoryCount> category{};
};

inline std::string PoolOf(const std::vector<Figures>& players) {
  std::string content;
  for (const Figures& f : players) {
    PlayerRecord record;
    record.name = f.name;
    record.position = f.position;
    record.real_team = f.team;
    record.draft_tier = 1;
    record.points = f.points;
    record.category = f.category;
    content += FormatPlayerRecord(record) + "\r\n";
  }
  return content;
}

inline std::unique_ptr<DraftState> DraftOf(LeagueChoice league,
                                           const std::vector<Figures>& players) {
  auto state = std::make_unique<DraftState>();
  SetUpDraft(*state, league, testing_pool::FixtureTeamFile(), PoolOf(players));
  return state;
}

}  // namespace zolp::testing_review
