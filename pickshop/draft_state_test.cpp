/*
 * Tests the draft state on small hand-made pools: who is in play, whose turn it is, which picks
 * are refused and where the pool ends, and also the computer flags and the seed. The tests that
 * need a pool get one from FixtureDraft, then call the draft functions and read the state's tables
 * to see the effect. Entry numbers follow the order of the player list, so the first player listed
 * is entry 1.
 */
#include "pickshop/draft_state.h"

#include <gtest/gtest.h>

#include <map>

#include "pickshop/draft_fixture.h"

namespace zolp {
namespace {

using testing_pool::FixtureDraft;
using testing_pool::Player;

// Each of the six players stands for one case. Teams 14 and 16 lie near the border between the
// leagues, on either side of it.
TEST(DraftStateTest, TheLeagueChoiceDecidesWhoIsInPlay) {
  const std::vector<Player> players = {
      {"American, Catcher", 3, 5, 1},         {"National, Catcher", 3, 17, 1},
      {"Inactive, National", 3, 20, 1, true}, {"Blank, Tier", 3, 18, 0},
      {"Without, Position", 9, 16, 1},        {"American, Pitcher", 1, 14, 1},
  };
  // Short names keep each row of marks on one line, in entry order.
  constexpr auto A = EntryMark::kAvailable, O = EntryMark::kOtherLeague, I = EntryMark::kInactive,
                 N = EntryMark::kNoPosition;
  struct Row {
    const char* name;
    LeagueChoice league;
    std::array<EntryMark, 6> marks;
    std::array<int, 6> teams;
    // Counts available players of tier 1 only. With both leagues that is entries 1 and 2: entry 3
    // is inactive, and entry 4 is available but of tier 0.
    int catchers_of_tier_one;
    int pitchers_of_tier_one;
  } rows[] = {
      {"both leagues", LeagueChoice::kBoth, {A, A, I, A, N, A}, {5, 17, 20, 18, 16, 14}, 2, 1},
      {"American League",
       LeagueChoice::kAmerican,
       {A, O, O, O, O, A},
       {5, 17, 20, 18, 16, 14},
       1,
       1},
      {"National League", LeagueChoice::kNational, {O, A, I, A, N, O}, {5, 3, 6, 4, 2, 14}, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto state = FixtureDraft(row.league, players);
    ASSERT_EQ(state->pool.entries(), 6);
    // 600 less the 6 records read; players who cannot be drafted still take up an entry.
    EXPECT_EQ(state->pool.FreeAgentSlots(), 594);
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(n);
      // The marks are indexed from 1, the row's values from 0. Under the American League, entries
      // 3 and 5 show that the league test wins over inactive and missing position.
      EXPECT_EQ(state->pool.mark[n], row.marks[n - 1]);
      // Only National League players in play are renumbered (17 becomes 3); the pitcher of team 14
      // keeps his number.
      EXPECT_EQ(state->pool.Entry(n).real_team, row.teams[n - 1]);
    }
    EXPECT_EQ(state->pool.tier_count[3], row.catchers_of_tier_one);
    EXPECT_EQ(state->pool.tier_count[1], row.pitchers_of_tier_one);
    // The catchers the user may pick from, in file order.
    std::array<int, kMaxPerPosition> listed{};
    std::vector<int> catchers;
    for (int i = 0, n = AvailableAtPosition(*state, 3, listed); i < n; ++i) {
      catchers.push_back(listed[i]);
    }
    std::vector<int> expected;
    // Entries 1 to 4 are the catchers. Entry 4 belongs in the list in spite of tier 0, because the
    // list does not look at tiers: the National League gives 2 and 4.
    for (int n : {1, 2, 3, 4}) {
      if (row.marks[n - 1] == A) expected.push_back(n);
    }
    EXPECT_EQ(catchers, expected);
  }
  // A National League pick line names the team by its code in play.
  auto state = FixtureDraft(LeagueChoice::kNational, players);
  // Entry 2 was read with team 17 and now has 3, so the pool and the team table must be numbered
  // alike for the code to come out right.
  EXPECT_EQ(PickLineOf(*state, 2), " 2   National, Catcher   C  N3");
}

TEST(DraftStateTest, TurnsFollowTheOrderCodeUntilThePlannedRounds) {
  std::vector<Player> players;
  // Twelve players for nine picks, so that the tenth pick is refused because the draft is complete
  // and not for want of a player.
  for (int i = 1; i <= 12; ++i) players.push_back({"Player " + std::to_string(i), 8, 1, 1});
  struct Row {
    const char* name;
    char order;
    // In the serpentine row the team at the turn picks twice running: team 3 has picks 3 and 4,
    // team 1 has picks 6 and 7.
    std::vector<int> teams;  // the team of each pick
  } rows[] = {
      {"team order", 'F', {1, 2, 3, 1, 2, 3, 1, 2, 3}},
      {"serpentine", 'S', {1, 2, 3, 3, 2, 1, 1, 2, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto state = FixtureDraft(LeagueChoice::kBoth, players);
    DraftHeader header = state->header;
    header.teams = 3;
    header.order_code = row.order;
    header.planned_rounds = 3;
    // Element 0 is unused. Position 8 allows as many players as there are rounds, so no pick is
    // refused for a full position.
    header.per_position = {0, 0, 0, 0, 0, 0, 0, 0, 3};
    BeginDraft(*state, header);
    for (int k = 1; k <= 9; ++k) {
      SCOPED_TRACE(k);
      // Read before RecordPick, which moves the draft on to the next turn.
      const PickPlace place = NextPick(*state);
      // Three picks make a round: pick 3 gives 2 / 3 + 1 = 1, pick 4 gives 3 / 3 + 1 = 2.
      EXPECT_EQ(place.round, (k - 1) / 3 + 1);
      EXPECT_EQ(place.team, row.teams[k - 1]);
      EXPECT_EQ(RoundShown(*state), place.round);
      ASSERT_FALSE(DraftComplete(*state));
      ASSERT_EQ(RecordPick(*state, k), PickRefusal::kNone);
      EXPECT_EQ(state->pick[place.team][place.round], k);
    }
    EXPECT_TRUE(DraftComplete(*state));
    EXPECT_EQ(RoundShown(*state), 3);
    EXPECT_EQ(NextPick(*state).team, 0);
    EXPECT_EQ(RecordPick(*state, 10), PickRefusal::kDraftComplete);
    for (int team = 1; team <= 3; ++team) EXPECT_EQ(state->count[team][8], 3);
  }
}

TEST(DraftStateTest, PicksThatCannotBeRecorded) {
  auto state = FixtureDraft(LeagueChoice::kBoth, {{"First, Catcher", 3, 1, 1},
                                                  {"Second, Catcher", 3, 1, 2},
                                                  {"Third, Catcher", 3, 1, 1},
                                                  {"Resting, Catcher", 3, 1, 1, true},
                                                  {"Other, Team", 7, 2, 1}});
  // One catcher per team, so a single pick fills the position.
  state->header.per_position[3] = 1;
  EXPECT_EQ(CheckPick(*state, 0), PickRefusal::kNoSuchPlayer);
  // One past the last of the five entries.
  EXPECT_EQ(CheckPick(*state, 6), PickRefusal::kNoSuchPlayer);
  // An inactive player is refused with the same answer as a drafted one.
  EXPECT_EQ(CheckPick(*state, 4), PickRefusal::kTaken);

  // A pick of a tier other than the active one leaves the tier count.
  ASSERT_EQ(RecordPick(*state, 2), PickRefusal::kNone);
  // Entries 1 and 3 make up the count of 2; entry 2 is of tier 2 and entry 4 is inactive.
  EXPECT_EQ(state->pool.tier_count[3], 2);
  EXPECT_EQ(RecordPick(*state, 2), PickRefusal::kTaken);
  // Team 2 picks the catcher of the active tier.
  ASSERT_EQ(RecordPick(*state, 1), PickRefusal::kNone);
  EXPECT_EQ(state->pool.tier_count[3], 1);
  // Both teams have their one catcher now.
  EXPECT_TRUE(PositionFull(*state, 1, 3));
  EXPECT_FALSE(PositionFull(*state, 1, 7));
  // Entry 3 is still available, so the refusal can only come from the position limit.
  EXPECT_EQ(CheckPick(*state, 3), PickRefusal::kPositionFull);
  EXPECT_EQ(state->picks_made, 2);

  // A team's list lists free agents and only the positions open for it.
  const int free_agent = AddFreeAgentEntry(state->pool, "new, free agent", 3, 1);
  const int shortstop = AddFreeAgentEntry(state->pool, "new, shortstop", 7, 1);
  EXPECT_EQ(free_agent, 6);
  EXPECT_EQ(state->pool.free_agents_added, 2);
  EXPECT_EQ(state->pool.Entry(free_agent).name, "new, free agent     ");
  std::array<int, kMaxPlayerEntries> listed{};
  // Team 1 has its catcher, which rules out entry 3 and the free-agent catcher; entry 5 plays for
  // real team 2. Only the shortstop is left.
  EXPECT_EQ(AvailableOfRealTeam(*state, 1, 1, listed), 1);
  EXPECT_EQ(listed[0], shortstop);
  // A higher limit reopens the position at once, since PositionFull compares the counts with the
  // header on every call.
  state->header.per_position[3] = 2;
  ASSERT_EQ(AvailableOfRealTeam(*state, 1, 1, listed), 3);
  EXPECT_EQ(listed[0], 3);
  EXPECT_EQ(listed[1], free_agent);
  EXPECT_EQ(listed[2], shortstop);
  // A free agent is in no position list, so the computer never finds him.
  std::array<int, kMaxPerPosition> catchers{};
  // Entry 3 alone: 1 and 2 are drafted, 4 is inactive, and the free-agent catcher is not listed.
  EXPECT_EQ(AvailableAtPosition(*state, 3, catchers), 1);
}

TEST(DraftStateTest, TheFreeAgentSlotsEndAt600Entries) {
  // More players than one position's list can hold; they all count as entries even so.
  std::vector<Player> players(598, Player{"Some, Outfielder", 8, 1, 3});
  auto state = FixtureDraft(LeagueChoice::kBoth, players);
  EXPECT_EQ(state->pool.FreeAgentSlots(), 2);
  EXPECT_EQ(AddFreeAgentEntry(state->pool, "A", 8, 1), 599);
  EXPECT_EQ(AddFreeAgentEntry(state->pool, "B", 8, 1), 600);
  // The pool is full, so 0 comes back and the entry count stays at 600.
  EXPECT_EQ(AddFreeAgentEntry(state->pool, "C", 8, 1), 0);
  EXPECT_EQ(state->pool.entries(), 600);
}

TEST(DraftStateTest, KeyboardTeamsAndTheDraftersAid) {
  struct Row {
    int teams;
    // Only the first `teams` flags count. The rows cover two teams with one computer team (no
    // aid), three with two (no aid), and a computer team that is not the last one.
    const char* flags;
    int keyboard;
    bool aid;
  } rows[] = {
      {2, "0111111111111111", 1, false}, {2, "1111111111111111", 0, false},
      {3, "0011111111111111", 2, true},  {3, "0111111111111111", 1, false},
      {4, "1000111111111111", 3, true},  {16, "0000000000000001", 15, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.teams) + " " + row.flags);
    DraftHeader header;
    header.teams = row.teams;
    header.computer_flags = row.flags;
    EXPECT_EQ(KeyboardTeams(header), row.keyboard);
    EXPECT_EQ(AllComputerDraft(header), row.keyboard == 0);
    EXPECT_EQ(OffersDraftersAid(header), row.aid);
  }
}

TEST(DraftStateTest, SeedsFromTheClockUnlessZolpSeedFixesThem) {
  auto env = [](std::optional<std::string> value) -> EnvLookup {
    // Answers to ZOLP_SEED only, so a lookup of any other name would come back as unset.
    return [value](const std::string& name) { return name == "ZOLP_SEED" ? value : std::nullopt; };
  };
  EXPECT_EQ(DraftSeed(env("42"), 1000.5), 42u);
  // Leading zeros do not change the number, and the clock value plays no part.
  EXPECT_EQ(DraftSeed(env("0042"), 7.0), 42u);
  // The largest number taken as it is; one more no longer fits 32 bits and is hashed as text.
  EXPECT_EQ(DraftSeed(env("4294967295"), 7.0), 4294967295u);
  // Other text stands for a seed of its own.
  EXPECT_EQ(DraftSeed(env("4294967296"), 1.0), DraftSeed(env("4294967296"), 2.0));
  EXPECT_EQ(DraftSeed(env("june draft"), 1.0), DraftSeed(env("june draft"), 2.0));
  EXPECT_NE(DraftSeed(env("june draft"), 1.0), DraftSeed(env("july draft"), 1.0));
  // Unset or empty: the clock, to the microsecond.
  for (const EnvLookup& none : {env(std::nullopt), env(""), EnvLookup()}) {
    // 1.5 seconds are 1500000 microseconds, which fit in the low 32 bits, so folding in the upper
    // half changes nothing.
    EXPECT_EQ(DraftSeed(none, 1.5), 1500000u);
    // Two times one microsecond apart, at a size where a double can still tell them apart.
    EXPECT_NE(DraftSeed(none, 1700000000.000001), DraftSeed(none, 1700000000.000002));
  }
  // A negative clock counts as 0.
  EXPECT_EQ(DraftSeed(env(std::nullopt), -3.0), 0u);
}

}  // namespace
}  // namespace zolp
