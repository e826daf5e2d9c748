// Picks taken back in memory: the draft afterwards is the draft that never
// had them, down to the computer drafter's next choices.
#include <gtest/gtest.h>

#include <functional>

#include "pickshop/computer_drafter.h"
#include "pickshop/draft_fixture.h"
#include "pickshop/draft_state.h"
#include "pickshop/prior_picks.h"

namespace zolp {
namespace {

using testing_pool::FixtureDraft;
using testing_pool::TieredPlayers;

// Plays `picks` more picks of a two-team draft: the user takes the first
// player left of the first position he still needs, the computer its choice.
// Returns the pick lines.
std::vector<std::string> Play(DraftState& state, int picks) {
  std::vector<std::string> lines;
  const auto write = [&](std::string_view line) { lines.emplace_back(line); };
  for (int i = 0; i < picks && !DraftComplete(state); ++i) {
    if (state.header.IsComputerTeam(NextPick(state).team)) {
      EXPECT_EQ(PlayComputerTurn(state, write).end, DrafterEnd::kNone);
      continue;
    }
    std::array<int, kMaxPerPosition> listed{};
    int position = 1;
    while (position <= kPositionCount && (PositionFull(state, 1, position) ||
                                          AvailableAtPosition(state, position, listed) == 0)) {
      ++position;
    }
    if (position > kPositionCount) {
      ADD_FAILURE() << "no player left for the user";
      return lines;
    }
    write(PickLineOf(state, listed[0]));
    EXPECT_EQ(RecordPick(state, listed[0]), PickRefusal::kNone);
  }
  return lines;
}

// Everything the draft goes on from.
void ExpectSameDraft(const DraftState& a, const DraftState& b) {
  EXPECT_EQ(a.picks_made, b.picks_made);
  EXPECT_EQ(a.pick, b.pick);
  EXPECT_EQ(a.count, b.count);
  EXPECT_EQ(a.pool.entries(), b.pool.entries());
  EXPECT_EQ(a.pool.mark, b.pool.mark);
  EXPECT_EQ(a.pool.tier_count, b.pool.tier_count);
  EXPECT_EQ(a.pool.active_tier, b.pool.active_tier);
  EXPECT_EQ(a.competing_note, b.competing_note);
  EXPECT_EQ(a.random.draws(), b.random.draws());
}

std::vector<std::string> WithHeader(const DraftState& state, std::vector<std::string> picks) {
  picks.insert(picks.begin(), FormatDraftHeader(state.header));
  return picks;
}

TEST(TakeBackTest, TheDraftIsTheOneThatNeverHadThePicks) {
  // Few players of tier 1: the computer's picks advance the tier.
  const auto scarce = TieredPlayers({0, 1, 0, 1, 0, 0, 0, 0, 1});
  const auto plenty = TieredPlayers({0, 6, 4, 4, 4, 4, 4, 4, 8});
  struct Case {
    const char* name;
    std::vector<testing_pool::Player> players;
    /// Builds the draft to take picks back from (`a`) and the one that never
    /// had them (`b`) on fresh states of the same seed.
    std::function<void(DraftState& a, DraftState& b)> build;
    int take_backs;  ///< "-" pressed this many times on `a`
  } cases[] = {
      {"one pick: the user's last and the computer's answer", plenty,
       [](DraftState& a, DraftState& b) {
         Play(a, 6);
         Play(b, 4);
       },
       1},
      {"three picks, one after the other", plenty,
       [](DraftState& a, DraftState& b) {
         Play(a, 10);
         Play(b, 4);
       },
       3},
      {"back to round 1, the tier the computer advanced to taken back too", scarce,
       [](DraftState& a, DraftState&) {
         Play(a, 6);
         EXPECT_GT(a.pool.active_tier, kFirstTier);
       },
       3},
      {"into the picks read back when the draft was continued", plenty,
       [](DraftState& a, DraftState& b) {
         auto played =
             FixtureDraft(LeagueChoice::kBoth, TieredPlayers({0, 6, 4, 4, 4, 4, 4, 4, 8}));
         const std::vector<std::string> lines = WithHeader(*played, Play(*played, 6));
         ASSERT_EQ(ReadPriorPicks(a, lines), std::nullopt);
         Play(a, 2);
         ASSERT_EQ(ReadPriorPicks(b, {lines.begin(), lines.begin() + 5}), std::nullopt);
       },
       2},
      {"a free agent drafted and taken back stays in the pool", plenty,
       [](DraftState& a, DraftState& b) {
         for (DraftState* s : {&a, &b}) AddFreeAgentEntry(s->pool, "Late, Signing", 3, 4);
         const int agent = a.pool.entries();
         Play(a, 2);
         ASSERT_EQ(RecordPick(a, agent), PickRefusal::kNone);
         Play(a, 1);
         Play(b, 2);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = FixtureDraft(LeagueChoice::kBoth, c.players, 7);
    auto b = FixtureDraft(LeagueChoice::kBoth, c.players, 7);
    c.build(*a, *b);
    for (int i = 0; i < c.take_backs; ++i) {
      const int keep = TakeBackPoint(*a);
      ASSERT_GE(keep, 0);
      // The user's pick is the first taken back.
      EXPECT_FALSE(a->header.IsComputerTeam(
          PlaceOfPick(keep + 1, a->header.teams, a->header.order_code).team));
      TakeBackPicks(*a, keep);
    }
    ExpectSameDraft(*a, *b);
    // The computer goes on as in the draft that never had the picks.
    EXPECT_EQ(Play(*a, 12), Play(*b, 12));
    ExpectSameDraft(*a, *b);
  }
}

TEST(TakeBackTest, NothingToTakeBackBeforeTheUsersFirstPick) {
  auto state = FixtureDraft(LeagueChoice::kBoth, TieredPlayers({0, 6, 4, 4, 4, 4, 4, 4, 8}));
  EXPECT_EQ(TakeBackPoint(*state), -1);
  // In a draft whose computer team picks first, its pick alone is not the
  // user's to take back.
  DraftHeader header = state->header;
  header.computer_flags = "1011111111111111";
  BeginDraft(*state, header);
  Play(*state, 1);
  EXPECT_EQ(TakeBackPoint(*state), -1);
  Play(*state, 2);
  EXPECT_EQ(TakeBackPoint(*state), 1);
}

TEST(TakeBackTest, ThePlayerGetsBackTheMarkHeHad) {
  // A pick read back of a player made inactive since is inactive again when
  // it is taken back, not available.
  auto state =
      FixtureDraft(LeagueChoice::kBoth, {{"Gone, Now", 3, 1, 1, true}, {"Here, Still", 3, 1, 1}});
  PlacePick(*state, 1);
  PlacePick(*state, 2);
  TakeBackPicks(*state, 0);
  EXPECT_EQ(state->pool.mark[1], EntryMark::kInactive);
  EXPECT_EQ(state->pool.mark[2], EntryMark::kAvailable);
  EXPECT_EQ(state->pool.tier_count[3], 1);
}

TEST(TakeBackTest, TheDraftFileKeepsItsHeaderAndThePicksThatStay) {
  const std::vector<std::string> lines{"header", "pick 1", "pick 2", "pick 3"};
  EXPECT_EQ(KeptPicksContent(lines, 2), "header\r\npick 1\r\npick 2\r\n");
  EXPECT_EQ(KeptPicksContent(lines, 0), "header\r\n");
}

}  // namespace
}  // namespace zolp
