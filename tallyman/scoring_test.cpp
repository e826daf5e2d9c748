/*
 * Checks the scoring rules first on single players and then on whole tallies. Each tally goes
 * through StartTally, ScoreRecord in record order and, in the two fixture tests, TotalTeamScores
 * followed by RecountTeamScores, so that the sums from subtotals and from owned records can be
 * compared. Stored points are chosen apart from the category figures, which shows which of the two
 * reaches a score.
 */
#include "tallyman/scoring.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/line_template.h"

namespace zolp {
namespace {

// Sets both positions alike, though scoring reads only the assigned one. The name is padded with
// blanks to the full field width.
PlayerRecord Record(int position, std::array<int, kCategoryCount> categories, int points) {
  PlayerRecord r;
  r.name = "Player";
  r.name.resize(kNameWidth, ' ');
  r.assigned_position = position;
  r.position = position;
  r.category = categories;
  r.points = points;
  return r;
}

// Each row is checked twice, by calling CategoryPoints directly and by scoring a one-player tally.
// The first row stores 7 in category 5 of a pitcher: it must earn nothing and must not be kept, so
// both expected arrays end in 0.
TEST(ScoringTest, CategoryPointsAndTheFiguresShown) {
  struct Row {
    const char* name;
    int position;
    std::array<int, kCategoryCount> values;
    std::array<int, 6> points;  // [1]..[5]
    std::array<int, 6> kept;    // the figures the player keeps, [1]..[5]
    std::string era_shown;      // pitchers only
  } rows[] = {
      {"starting pitcher",
       1,
       {264, 193, 24, 0, 7},
       {0, 336, 193, 240, 0, 0},
       {0, 264, 193, 24, 0, 0},
       " 2.64"},
      {"relief pitcher",
       2,
       {355, 70, 5, 30, 0},
       {0, 245, 70, 50, 150, 0},
       {0, 355, 70, 5, 30, 0},
       " 3.55"},
      {"ERA 0 is worth nothing",
       1,
       {0, 50, 3, 0, 0},
       {0, 0, 50, 30, 0, 0},
       {0, 0, 50, 3, 0, 0},
       " 6.00"},
      {"ERA above 6.00 too",
       2,
       {725, 60, 2, 10, 0},
       {0, 0, 60, 20, 50, 0},
       {0, 725, 60, 2, 10, 0},
       " 6.00"},
      {"ERA of 6.00", 1, {600, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 600, 1, 0, 0, 0}, " 6.00"},
      {"ERA of .01", 1, {1, 0, 0, 0, 0}, {0, 599, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, " 0.01"},
      {"negative ERA", 1, {-5, 0, 0, 0, 0}, {0, 605, 0, 0, 0, 0}, {0, -5, 0, 0, 0, 0}, "-0.05"},
      {"hitter",
       3,
       {362, 128, 215, 59, 2},
       {0, 362, 128, 215, 59, 2},
       {0, 362, 128, 215, 59, 2},
       ""},
      {"outfielder", 8, {250, 0, 90, 30, 41}, {0, 250, 0, 90, 30, 41}, {0, 250, 0, 90, 30, 41}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (int k = 1; k <= kCategoryCount; ++k) {
      // The record's figures count from 0 and the points from 1, hence k - 1 on one side only.
      EXPECT_EQ(CategoryPoints(row.position, k, row.values[k - 1]), row.points[k]) << k;
    }
    // The player keeps his figures beside their points (a pitcher has no
    // category 5).
    auto tally = std::make_unique<Tally>();
    Owners owner{};
    owner[1] = 1;
    StartTally(*tally, 1, owner);
    ScoreRecord(*tally, 1, Record(row.position, row.values, 0));
    EXPECT_EQ(tally->Player(1).category, row.kept);
    EXPECT_EQ(tally->Player(1).category_points, row.points);
    if (IsPitcherPosition(row.position)) {
      EXPECT_EQ(FormatLine("##.##", {ShownEra(row.kept[1])}), row.era_shown);
    }
  }
}

// The tally is held on the heap because its tables are large. Each test gets a new fixture, so no
// counts or owners carry over.
struct TallyFixture : ::testing::Test {
  std::unique_ptr<Tally> tally = std::make_unique<Tally>();
  Owners owner{};
};

TEST_F(TallyFixture, ListsAndScoresFollowTheDataBaseOrderAndTheStoredPoints) {
  owner[1] = 2;
  owner[2] = 1;
  owner[4] = 1;  // position 0: listed nowhere
  owner[5] = 2;
  owner[6] = 1;  // position 9
  // Record 3 has no owner, so its 999 points must appear in no list, subtotal or score.
  StartTally(*tally, 2, owner);
  // The categories add up to 304, not 400, so a score built from them would show.
  ScoreRecord(*tally, 1, Record(8, {300, 1, 1, 1, 1}, 400));
  // Stored points that are not the sum of the categories are what counts.
  ScoreRecord(*tally, 2, Record(1, {264, 193, 24, 0, 0}, 10));
  ScoreRecord(*tally, 3, Record(8, {999, 999, 999, 999, 999}, 999));  // nobody's
  ScoreRecord(*tally, 4, Record(0, {1, 1, 1, 1, 1}, 70));
  ScoreRecord(*tally, 5, Record(8, {250, 1, 1, 1, 1}, 300));
  ScoreRecord(*tally, 6, Record(9, {1, 1, 1, 1, 1}, 5));
  EXPECT_EQ(tally->records_read, 6);

  EXPECT_EQ(tally->position_count[8], 2);
  EXPECT_EQ(tally->position_list[8][0], 1);
  EXPECT_EQ(tally->position_list[8][1], 5);
  EXPECT_EQ(tally->position_count[0], 0);
  // An assertion, because the next line dereferences the pointer.
  ASSERT_NE(tally->TeamPlayer(2, 8, 2), nullptr);
  EXPECT_EQ(tally->TeamPlayer(2, 8, 2)->points, 300);
  EXPECT_EQ(tally->TeamPlayer(2, 8, 3), nullptr);
  EXPECT_EQ(tally->TeamPlayer(1, 1, 1)->category_points[1], 336);
  EXPECT_EQ(tally->subtotal[2][8], 700);

  TotalTeamScores(*tally);
  // Only record 2 counts so far: positions 0 and 9 have no subtotal, so the 70 and 5 points come
  // in with the recount.
  EXPECT_EQ(tally->score[1], 10);
  EXPECT_EQ(tally->score[2], 700);
  std::vector<int> told;
  RecountTeamScores(*tally, [&](int r) { told.push_back(r); });
  EXPECT_EQ(tally->score[1], 10 + 70 + 5);
  EXPECT_EQ(tally->score[2], 700);
  EXPECT_EQ(GrandTotal(*tally), 785);
  // Progress is told at multiples of 100, and six records never reach one.
  EXPECT_TRUE(told.empty());
}

TEST_F(TallyFixture, PlayersPastTheListLimitsStillScore) {
  // 201 starting pitchers drafted: team 1 owns 61 of them, teams 2 to 4 the rest.
  for (int r = 1; r <= 201; ++r) owner[static_cast<std::size_t>(r)] = r <= 61 ? 1 : 2 + r % 3;
  // Records 62 to 201 are spread over teams 2 to 4, 46 or 47 to each, so team 1 alone passes the
  // limit of 60.
  StartTally(*tally, 4, owner);
  // Records 202 to 300 belong to nobody but still raise records_read to 300, which the progress
  // check below relies on.
  for (int r = 1; r <= 300; ++r) ScoreRecord(*tally, r, Record(1, {300, 0, 0, 0, 0}, 1));
  EXPECT_EQ(tally->position_count[1], kMaxDraftedPerPosition);
  // Record 201 is the one left out here; for the team list it is record 61.
  EXPECT_EQ(tally->past_position_limit, 1);
  EXPECT_EQ(tally->team_count[1][1], kMaxTeamPositionPlayers);
  EXPECT_EQ(tally->past_team_limit, 1);
  TotalTeamScores(*tally);
  // All 61 points count although the list holds 60 players, since the subtotal is added to before
  // the list limit is tested.
  EXPECT_EQ(tally->score[1], 61);
  EXPECT_EQ(GrandTotal(*tally), 201);
  std::vector<int> told;
  RecountTeamScores(*tally, [&](int r) { told.push_back(r); });
  // The call for 300 shows that progress follows record numbers, drafted or not.
  EXPECT_EQ(told, (std::vector<int>{100, 200, 300}));
  EXPECT_EQ(GrandTotal(*tally), 201);
}

}  // namespace
}  // namespace zolp
