/*
 * Checks how the computer drafter chooses positions and players, ends a draft and raises its note,
 * mostly by writing a situation straight into a fixture draft and calling one step of the choice.
 * Team 2 plays the computer and team 1 the user. Generated player names read as position, tier and
 * number, so P3-2-1 is a tier-2 player of position 3, and name prefixes show who was taken. Tests
 * whose result depends on a draw set the seed themselves.
 */
#include "pickshop/computer_drafter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "pickshop/draft_fixture.h"

namespace zolp {
namespace {

using testing_pool::FixtureDraft;
using testing_pool::Player;
using testing_pool::TieredPlayers;
using Counts = std::array<int, kPositionCount + 1>;

// Slot 0 is unused. These counts meet the fixture's quota at each position, so a team given kFull
// has nothing open.
constexpr Counts kFull{0, 10, 5, 5, 5, 5, 5, 5, 20};
constexpr Counts kNone{};
constexpr Counts kThreeEach{0, 3, 3, 3, 3, 3, 3, 3, 3};

// Each row is built so that one step decides. In the last row the computer has just positions 3
// and 7 open and the user has filled both, so contested comes out empty, the note falls due and
// the two open positions stand; both are empty with three tier-1 players each, and 3 comes before
// 7 in the order for both leagues.
TEST(ComputerDrafterTest, EachStepOfThePositionCascadeDecides) {
  struct Row {
    const char* name;
    LeagueChoice league;
    Counts computer;  // team 2's players per position
    Counts user;      // team 1's
    Counts tier_one;  // tier-1 players per position in the pool
    int last_position;
    int expected;
    bool note_due;
  } rows[] = {
      {"round 1, both leagues: the catcher", LeagueChoice::kBoth, kNone, kNone, kThreeEach, 0, 3,
       false},
      {"round 1, American League: the shortstop", LeagueChoice::kAmerican, kNone, kNone, kThreeEach,
       0, 7, false},
      {"round 1, National League: the catcher", LeagueChoice::kNational, kNone, kNone, kThreeEach,
       0, 3, false},
      // The first three steps decide before the tier is looked at: no tier-1
      // player is left, and the tier stays. No note is due while one position
      // is open, even one the user has filled.
      {"one open position",
       LeagueChoice::kBoth,
       {0, 10, 5, 5, 5, 5, 5, 5, 19},
       {0, 0, 0, 0, 0, 0, 0, 0, 20},
       kNone,
       0,
       8,
       false},
      {"one position open for the user too",
       LeagueChoice::kBoth,
       {0, 0, 0, 0, 0, 3, 0, 0, 0},
       {0, 10, 5, 5, 5, 0, 5, 5, 20},
       kNone,
       0,
       5,
       false},
      {"one position less than half filled",
       LeagueChoice::kBoth,
       {0, 5, 3, 3, 3, 0, 3, 3, 10},
       kNone,
       kNone,
       0,
       5,
       false},
      {"a lone tier-1 player is taken at once, whatever the order",
       LeagueChoice::kAmerican,
       kNone,
       kNone,
       {0, 3, 3, 1, 3, 3, 3, 3, 3},
       0,
       3,
       false},
      {"a lone tier-1 player waits at a position half filled",
       LeagueChoice::kAmerican,
       {0, 0, 0, 3, 0, 0, 0, 0, 0},
       kNone,
       {0, 3, 3, 1, 3, 3, 3, 3, 3},
       0,
       7,
       false},
      {"the one position with tier-1 players left",
       LeagueChoice::kBoth,
       kNone,
       kNone,
       {0, 0, 0, 0, 3, 0, 0, 0, 0},
       0,
       4,
       false},
      {"the position suggested before in this turn is passed over", LeagueChoice::kBoth, kNone,
       kNone, kThreeEach, 3, 7, false},
      {"a position begun is passed over",
       LeagueChoice::kBoth,
       {0, 0, 0, 1, 0, 0, 0, 0, 0},
       kNone,
       kThreeEach,
       0,
       7,
       false},
      {"every position begun: the first in preference order",
       LeagueChoice::kBoth,
       {0, 1, 1, 1, 1, 1, 1, 1, 1},
       kNone,
       kThreeEach,
       0,
       3,
       false},
      {"none less than half filled: every open position stays",
       LeagueChoice::kBoth,
       {0, 6, 3, 3, 3, 3, 3, 3, 12},
       kNone,
       kThreeEach,
       0,
       3,
       false},
      {"the user holds every position the computer needs: the note is due",
       LeagueChoice::kBoth,
       {0, 10, 5, 0, 5, 5, 5, 0, 20},
       {0, 0, 0, 5, 0, 0, 0, 5, 0},
       kThreeEach,
       0,
       3,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Players of a team in play in every league choice.
    const int team = row.league == LeagueChoice::kNational ? 15 : 1;
    auto state = FixtureDraft(row.league, TieredPlayers(row.tier_one, team));
    // Counts are written directly instead of through RecordPick, so the pool still holds all its
    // players and the tier counts stay as the row gave them.
    state->count[2] = row.computer;
    state->count[1] = row.user;
    PositionChoice choice = ChoosePosition(*state, 2, row.last_position);
    EXPECT_EQ(choice.end, DrafterEnd::kNone);
    EXPECT_EQ(choice.position, row.expected);
    EXPECT_EQ(state->competing_note == DraftState::CompetingNote::kDue, row.note_due);
    EXPECT_EQ(state->pool.active_tier, 1);
  }
}

TEST(ComputerDrafterTest, TierAdvancesWhenNoPositionHasPlayersOfIt) {
  // No tier-1 player at all; of tier 2 one lone catcher and two of each
  // other position.
  std::vector<Player> players = TieredPlayers(kNone);
  std::erase_if(players, [](const Player& p) { return p.name == "P3-2-2"; });
  auto state = FixtureDraft(LeagueChoice::kAmerican, players);

  // The first pass finds all tier-1 counts at 0, raises the tier and starts over. In the second,
  // position 7 comes first in the American order but has two players and merely joins the scarce
  // set; position 3 has one and is returned.
  PositionChoice choice = ChoosePosition(*state, 2, 0);
  EXPECT_EQ(choice.position, 3);
  EXPECT_EQ(state->pool.active_tier, 2);
  EXPECT_EQ(state->pool.tier_count, (Counts{0, 2, 2, 1, 2, 2, 2, 2, 2}));

  // Recording the catcher lowers the count of his tier, now the active one.
  state->picks_made = 1;
  const int catcher = ChoosePlayer(*state, 3).entry;
  ASSERT_EQ(RecordPick(*state, catcher), PickRefusal::kNone);
  EXPECT_EQ(state->pool.tier_count[3], 0);
}

TEST(ComputerDrafterTest, APositionOutOfItsBestTierTakesTheNextTierDown) {
  // Catchers have no tier-1 player but two of tier 2 and one of tier 5; every
  // other position still has tier-1 players.
  std::vector<Player> players = TieredPlayers({0, 2, 2, 0, 2, 2, 2, 2, 2});
  players.push_back({"Late, Catcher", 3, 1, 5});
  auto state = FixtureDraft(LeagueChoice::kBoth, players);
  std::map<std::string, int> taken;
  // Fifty seeds give the tier-5 catcher many chances to turn up. The four-character prefix puts
  // both tier-2 catchers under one key, so a second key would mean another tier was drawn from.
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    state->random = DraftRandom(seed);
    ++taken[state->pool.Entry(ChoosePlayer(*state, 3).entry).name.substr(0, 4)];
  }
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken.begin()->first, "P3-2");
  EXPECT_EQ(state->pool.active_tier, 1);
}

TEST(ComputerDrafterTest, TheThreeEndsOfTheDraftAreResults) {
  {
    SCOPED_TRACE("every position filled");
    auto state = FixtureDraft(LeagueChoice::kBoth, TieredPlayers(kThreeEach));
    state->count[2] = kFull;
    EXPECT_EQ(ChoosePosition(*state, 2, 0).end, DrafterEnd::kEveryonePicked);
    EXPECT_EQ(DrafterEndMessage({DrafterEnd::kEveryonePicked}),
              "shouldn't get here - everyone picked!");
  }
  {
    SCOPED_TRACE("no tier left");
    // Only players the computer never takes: tier 0 (blank) and 9.
    auto state =
        FixtureDraft(LeagueChoice::kBoth, {{"Blank, Tier", 3, 1, 0}, {"Nine, Tier", 7, 1, 9}});
    // Both players fall outside the tiers counted, so the counts stay at 0 while the tier climbs
    // from 1 to 8 in seven advances; the eighth attempt is refused.
    PositionChoice choice = ChoosePosition(*state, 2, 0);
    EXPECT_EQ(choice.end, DrafterEnd::kNoTierLeft);
    EXPECT_EQ(state->pool.active_tier, 8);
    EXPECT_EQ(DrafterEndMessage({DrafterEnd::kNoTierLeft}), "LOGIC ERROR - ");
  }
  {
    SCOPED_TRACE("no catcher of tiers 1-8");
    std::vector<Player> players = TieredPlayers({0, 2, 2, 0, 2, 2, 2, 2, 2});
    std::erase_if(players, [](const Player& p) { return p.position == 3; });
    players.push_back({"Nine, Tier", 3, 1, 9});
    auto state = FixtureDraft(LeagueChoice::kBoth, players);
    state->count[2] = kFull;
    // With position 3 alone open, ChoosePosition returns it without a look at the tiers, and the
    // failure comes from ChoosePlayer.
    state->count[2][3] = 0;
    state->picks_made = 1;
    ComputerChoice choice = ChooseComputerPick(*state);
    EXPECT_EQ(choice.count, 0);
    EXPECT_EQ(choice.stop.end, DrafterEnd::kRanOutOfPlayers);
    EXPECT_EQ(choice.stop.position, 3);
    EXPECT_EQ(DrafterEndMessage(choice.stop), "ran out of players at position= 3");
    EXPECT_EQ(state->picks_made, 1);
  }
}

// The first candidate has two shares of n + 1 and the others one each. With n = 3 that is the
// range below 0.5, then a quarter for each of the others; with n = 2 the border lies at two
// thirds, so 0.34 still gives 1 and 0.67 gives 2.
TEST(ComputerDrafterTest, TheDrawTakesTheFirstCandidateTwiceAsOften) {
  struct Row {
    double u;
    int n;
    int expected;
  } rows[] = {{0.0, 3, 1},
              {0.2499, 3, 1},
              {0.25, 3, 1},
              {0.4999, 3, 1},
              {0.5, 3, 2},
              {0.7499, 3, 2},
              {0.75, 3, 3},
              {0.99999, 3, 3},
              {0.3, 1, 1},
              {0.99, 2, 2},
              {0.33, 2, 1},
              {0.34, 2, 1},
              {0.67, 2, 2},
              // Out of range, or not a number: still a candidate of the list.
              {-0.5, 3, 1},
              {1.0, 3, 3},
              {1e300, 3, 3},
              {std::nan(""), 3, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.u) + " of " + std::to_string(row.n));
    EXPECT_EQ(DrawCandidate(row.u, row.n), row.expected);
  }

  auto state = FixtureDraft(LeagueChoice::kBoth, TieredPlayers(kThreeEach));
  std::map<std::string, int> times;
  constexpr int kSeeds = 8000;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    state->random = DraftRandom(seed);
    ++times[state->pool.Entry(ChoosePlayer(*state, 3).entry).name.substr(0, 6)];
  }
  // Checked before the lookups below, because operator[] would add a missing name with a count of
  // 0. The tolerance of 0.02 is 160 of the 8000 draws.
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times["P3-1-1"] / double(kSeeds), 0.50, 0.02);
  EXPECT_NEAR(times["P3-1-2"] / double(kSeeds), 0.25, 0.02);
  EXPECT_NEAR(times["P3-1-3"] / double(kSeeds), 0.25, 0.02);
}

TEST(ComputerDrafterTest, ALoneCandidateIsTakenWithoutADraw) {
  auto state = FixtureDraft(LeagueChoice::kBoth, TieredPlayers({0, 2, 2, 1, 2, 2, 2, 2, 2}), 7);
  EXPECT_EQ(state->pool.Entry(ChoosePlayer(*state, 3).entry).name.substr(0, 6), "P3-1-1");
  DraftRandom fresh(7);
  // Had ChoosePlayer drawn, the left side would be the second number of the seed-7 sequence,
  // compared with the first number of fresh.
  EXPECT_EQ(state->random.Next(), fresh.Next());
}

TEST(ComputerDrafterTest, TheNoteIsShownOnceAfterTheUserFillsWhatTheComputerNeeds) {
  // A 0 in the first place puts team 1 at the keyboard; the second string makes an all-computer
  // draft, where the note must be withheld.
  for (const char* flags : {"0111111111111111", "1111111111111111"}) {
    const bool keyboard = flags[0] == '0';
    SCOPED_TRACE(keyboard ? "the user at the keyboard" : "every team the computer's");
    auto state = FixtureDraft(LeagueChoice::kBoth, TieredPlayers(kThreeEach));
    state->header.computer_flags = flags;
    state->picks_made = 101;  // round 51, team 2
    // Open for team 2 are positions 3 (4 of 5) and 7 (2 of 5), both filled by the user. Twice 4 is
    // not below 5 but twice 2 is, so 7 is the one urgent position.
    state->count[2] = {0, 10, 5, 4, 5, 5, 5, 2, 20};
    state->count[1] = {0, 9, 5, 5, 5, 5, 5, 5, 17};
    EXPECT_FALSE(TakeCompetingNote(*state));

    ComputerChoice choice = ChooseComputerPick(*state);
    ASSERT_EQ(choice.count, 1);
    EXPECT_EQ(choice.suggestion[0].position, 7);  // shortstop: under half
    ASSERT_EQ(RecordPick(*state, choice.suggestion[0].entry), PickRefusal::kNone);
    EXPECT_EQ(TakeCompetingNote(*state), keyboard);
    EXPECT_FALSE(TakeCompetingNote(*state));
    // A further choice cannot make the note due again once shown; in the all-computer draft it
    // stays due but withheld.
    ChooseComputerPick(*state);
    EXPECT_FALSE(TakeCompetingNote(*state));
  }
}

TEST(ComputerDrafterTest, TheAidOffersThreePlayersAndRecordsNothing) {
  auto state = FixtureDraft(LeagueChoice::kBoth, TieredPlayers(kThreeEach));
  state->drafters_aid = true;
  state->picks_made = 1;
  ComputerChoice choice = ChooseComputerPick(*state);
  ASSERT_EQ(choice.count, 3);
  // The second avoids the position of the first; the third may take it again.
  EXPECT_EQ(choice.suggestion[0].position, 3);
  EXPECT_EQ(choice.suggestion[1].position, 7);
  EXPECT_EQ(choice.suggestion[2].position, 3);
  // Position 3 comes up twice, so the exclusion of earlier entries is what keeps the same catcher
  // from being offered again.
  EXPECT_NE(choice.suggestion[0].entry, choice.suggestion[2].entry);
  for (const Suggestion& s : choice.suggestion) EXPECT_TRUE(state->pool.Available(s.entry));
  EXPECT_EQ(state->picks_made, 1);
  EXPECT_EQ(state->pool.tier_count, (Counts{0, 3, 3, 3, 3, 3, 3, 3, 3}));

  // A lone catcher who is the only position left: one suggestion, and no end.
  std::vector<Player> players = TieredPlayers({0, 2, 2, 1, 2, 2, 2, 2, 2});
  std::erase_if(players, [](const Player& p) { return p.name.starts_with("P3-2"); });
  state = FixtureDraft(LeagueChoice::kBoth, players);
  state->drafters_aid = true;
  state->picks_made = 1;
  state->count[2] = kFull;
  // One catcher short, the team has a single open position, so the second round gets 3 again
  // although it was just suggested; the lone catcher is excluded, ChoosePlayer runs out, and the
  // first suggestion stands.
  state->count[2][3] = 4;
  choice = ChooseComputerPick(*state);
  EXPECT_EQ(choice.count, 1);
  EXPECT_EQ(choice.stop.end, DrafterEnd::kNone);
  EXPECT_EQ(state->pool.Entry(choice.suggestion[0].entry).name.substr(0, 6), "P3-1-1");
}

}  // namespace
}  // namespace zolp
