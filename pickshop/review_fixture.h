// Tests only: players with last season's figures, and drafts whose pick
// table is filled by hand, for the reviews and the last season box.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pickshop/draft_fixture.h"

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
