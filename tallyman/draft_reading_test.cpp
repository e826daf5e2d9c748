/*
 * Feeds small drafts, built in memory, through the reader and checks owners, verdicts and notices.
 * Most tests use Read, which makes a header and a run of numbered picks; the others pass
 * hand-written lines, or whole file contents split by ForEachDraftLine, where line ends matter.
 * Pick k names record k in the built drafts, so the owner table can be read as the list of turns.
 */
#include "tallyman/draft_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zolp {
namespace {

// Index 0 is a filler, as positions start at 1. The short headers used here stop before the
// per-position pairs, so these values stand in; no test looks at them.
const std::array<int, kPositionCount + 1> kPerPosition{0, 10, 5, 5, 5, 5, 5, 5, 20};

// A draft of `picks` pick lines, pick k naming record k (999 past that: an
// entry number has at most 3 digits after its leading blank).
DraftContents Read(const std::string& header, int picks) {
  DraftContents draft;
  ReadDraftLine(draft, header, kPerPosition);
  for (int k = 1; k <= picks; ++k) {
    // Records past 640 have no place in the owner table, so in long drafts those picks affect the
    // round count but give nobody a player.
    ReadDraftLine(draft, FormatPickLine(std::min(k, 999), "Player", "SP", "NYY"), kPerPosition);
  }
  return draft;
}

// The result starts at record 1, so its element 0 is the owner of record 1, and 0 marks a record
// without an owner.
std::vector<int> OwnersOf(const DraftContents& draft, int records) {
  std::vector<int> teams;
  for (int r = 1; r <= records; ++r) teams.push_back(draft.owner[static_cast<std::size_t>(r)]);
  return teams;
}

// last_round and the rounds drafted differ when a round is only started: 5 picks of 2 teams
// complete 2 rounds, but the last pick lies in round 3. In the serpentine draft of twenty, round 2
// opens with team 20 at pick 21 and reaches team 16 at pick 25, the first of that round to be
// kept.
TEST(DraftReadingTest, PicksGoToTheTeamsInFixedOrSerpentineOrder) {
  struct Row {
    const char* name;
    std::string header;
    int picks;
    std::vector<int> owners;
    int last_round;
  } rows[] = {
      {"fixed order", " 4F 2", 8, {1, 2, 3, 4, 1, 2, 3, 4}, 2},
      {"serpentine", " 4S 2", 8, {1, 2, 3, 4, 4, 3, 2, 1}, 2},
      {"serpentine, round 3 in order again", " 3S 3", 9, {1, 2, 3, 3, 2, 1, 1, 2, 3}, 3},
      {"a started round after the planned ones", " 2F 2", 5, {1, 2, 1, 2, 1}, 3},
      {"one team", " 1F 3", 3, {1, 1, 1}, 3},
      // Turns count all twenty teams; the picks of teams 17-20 (records
      // 17-20, then 21-24 as round 2 runs back from team 20) are left out.
      {"twenty teams, serpentine",
       "20S 2",
       40,
       {1, 2, 3, 4, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 0, 0, 0, 0,
        0, 0, 0, 0, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4, 3, 2, 1},
       2},
      {"seventeen teams, fixed: pick 18 is team 1's second",
       "17F 1",
       19,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 1, 2},
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DraftContents draft = Read(row.header, row.picks);
    // Stops the test here, as owners mean something only in a usable draft.
    ASSERT_EQ(JudgeDraft(draft), DraftVerdict::kUsable);
    // Must leave the owners alone, since each row has at least one whole round.
    SettleDraft(draft);
    EXPECT_EQ(OwnersOf(draft, row.picks), row.owners);
    EXPECT_EQ(draft.last_round, row.last_round);
  }
}

// The picks are chosen so that one rule decides each row. The 122 picks for 61 planned rounds are
// complete, so only the plan can be at fault. The 1199 picks of twenty teams make 59 rounds;
// divided by the 16 reported teams they would make 74 and pass as finished.
TEST(DraftReadingTest, OnlyDraftsThatCanBeReportedAreUsed) {
  struct Row {
    const char* name;
    std::string header;
    int picks;
    DraftVerdict verdict;
    std::string notice;
  } rows[] = {
      {"59 of 60 rounds", " 4F60", 4 * 59, DraftVerdict::kIncomplete,
       "This draft had only 59 rounds drafted out of 60 - please try again"},
      {"one pick short of a round counts", " 2F60", 119, DraftVerdict::kIncomplete,
       "This draft had only 59 rounds drafted out of 60 - please try again"},
      {"all 60 rounds", " 4F60", 4 * 60, DraftVerdict::kUsable, ""},
      {"only a header", " 2F60", 0, DraftVerdict::kUsable, ""},
      {"seventeen teams, all 60 rounds", "17F60", 17 * 60, DraftVerdict::kUsable, ""},
      {"rounds of twenty teams count all twenty", "20F60", 20 * 60 - 1, DraftVerdict::kIncomplete,
       "This draft had only 59 rounds drafted out of 60 - please try again"},
      {"no team count", "  F60", 3, DraftVerdict::kBadTeamCount,
       "JUNE.90B does not say how many teams it has - please try again"},
      {"a team count of 0", " 0F60", 3, DraftVerdict::kBadTeamCount,
       "JUNE.90B does not say how many teams it has - please try again"},
      {"a team count that is no number", "xxF60", 3, DraftVerdict::kBadTeamCount,
       "JUNE.90B does not say how many teams it has - please try again"},
      {"a team count below 0", "-2F60", 3, DraftVerdict::kBadTeamCount,
       "JUNE.90B does not say how many teams it has - please try again"},
      {"61 rounds planned", " 2F61", 122, DraftVerdict::kBadRounds,
       "JUNE.90B is not a draft of 1 to 60 rounds - please try again"},
      {"no rounds planned", " 2F  ", 2, DraftVerdict::kBadRounds,
       "JUNE.90B is not a draft of 1 to 60 rounds - please try again"},
      {"unknown order with rounds", " 2X 1", 2, DraftVerdict::kBadOrder,
       "JUNE.90B has a pick order other than F or S - please try again"},
      {"unknown order without a round", " 2X 1", 1, DraftVerdict::kUsable, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DraftContents draft = Read(row.header, row.picks);
    EXPECT_EQ(JudgeDraft(draft), row.verdict);
    // A usable draft has an empty notice.
    EXPECT_EQ(RefusalText(JudgeDraft(draft), draft, "JUNE.90B"), row.notice);
  }
}

TEST(DraftReadingTest, ALineThatRunsOnPastAHeaderOrAPickIsDamage) {
  const std::string pick = FormatPickLine(7, "Player", "SP", "NYY");
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    int damaged_line;
  } rows[] = {
      {"whole lines, trailing blanks and short picks", {" 2F 1   ", pick + "  ", " 8"}, 0},
      {"a header that runs on", {" 2F 1" + std::string(32, ' ') + "x", pick, pick}, 1},
      {"two picks on one line", {" 2F 1", pick, pick + pick}, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DraftContents draft;
    for (const std::string& line : row.lines) ReadDraftLine(draft, line, kPerPosition);
    EXPECT_EQ(draft.damaged_line, row.damaged_line);
    EXPECT_EQ(JudgeDraft(draft),
              row.damaged_line == 0 ? DraftVerdict::kUsable : DraftVerdict::kDamaged);
  }
  // An otherwise empty draft will do, because this notice reads nothing but damaged_line.
  DraftContents draft;
  draft.damaged_line = 3;
  EXPECT_EQ(RefusalText(DraftVerdict::kDamaged, draft, "JUNE.90B"),
            "JUNE.90B is damaged (line 3 is no draft line) - please try again");
}

TEST(DraftReadingTest, ALineThatCannotBeAPickIsDamageWhereverItStands) {
  // Three rounds of two teams, read from the file's bytes as TALLYMAN reads them.
  std::vector<std::string> picks;
  for (int k = 1; k <= 6; ++k) picks.push_back(FormatPickLine(k, "Player", "SP", "NYY"));
  // The default of -1 matches no pick, so no empty line is put in.
  auto file = [&](const std::string& end, int blank_after = -1) {
    std::string content = " 2F 3" + end;
    for (int k = 1; k <= 6; ++k) {
      content += picks[static_cast<std::size_t>(k - 1)] + end;
      // A second line end straight after the pick's own makes the empty line.
      if (k == blank_after) content += end;
    }
    return content;
  };
  struct Row {
    const char* name;
    std::string content;
    int damaged_line;
  } rows[] = {
      {"a whole draft, empty lines at the end", file("\r\n") + "\r\n\r\n", 0},
      {"an entry number of 0 is a number", " 2F 1\r\n   0 Nobody\r\n 2   Two\r\n", 0},
      {"an empty line after pick 2", file("\r\n", 2), 4},
      {"lines ended by LF CR", file("\n\r"), 2},
      {"a garbage line", " 2F 1\rgarbage", 2},
      {"a name where the number goes", " 2F 1\r\n 1   One\r\n     Two\r\n", 3},
      {"a number past column 4", " 2F 1\r\n 1   One\r\n  12345\r\n", 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DraftContents draft;
    ForEachDraftLine(row.content, [&](std::string_view line) {
      ReadDraftLine(draft, line, kPerPosition);
      return true;
    });
    EXPECT_EQ(draft.damaged_line, row.damaged_line);
    const DraftVerdict verdict = JudgeDraft(draft);
    if (row.damaged_line == 0) {
      EXPECT_EQ(verdict, DraftVerdict::kUsable);
    } else {
      // The number is written with one blank before it, as NumberText gives it for a positive
      // number.
      EXPECT_EQ(RefusalText(verdict, draft, "JUNE.90B"),
                "JUNE.90B is damaged (line " + std::to_string(row.damaged_line) +
                    " is no draft line) - please try again");
    }
  }
}

// Three picks of four teams are less than a round. The owner is checked before settling too, to
// show that SettleDraft clears him and that reading had recorded him.
TEST(DraftReadingTest, WithoutADraftedRoundNobodyOwnsAPlayer) {
  DraftContents draft = Read(" 4S60", 3);
  EXPECT_EQ(draft.RoundsDrafted(), 0);
  EXPECT_EQ(draft.owner[1], 1);
  SettleDraft(draft);
  EXPECT_EQ(draft.header.order_code, ' ');
  EXPECT_EQ(OwnersOf(draft, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(draft.last_round, 0);
}

// A pick that is left out still uses up its turn. Record 7 is pick 5 and goes to team 1 in round
// 3; if the three bad numbers were skipped, it would be pick 2 and go to team 2.
TEST(DraftReadingTest, RecordNumbersOutsideTheTableAreLeftOut) {
  DraftContents draft;
  ReadDraftLine(draft, " 2F 2", kPerPosition);
  for (const char* pick : {" 640 Last", " 641 Past", "   0 None", "9999 Far", " 7   Seven"}) {
    ReadDraftLine(draft, pick, kPerPosition);
  }
  EXPECT_EQ(JudgeDraft(draft), DraftVerdict::kUsable);
  EXPECT_EQ(draft.lines, 6);
  // Five picks of two teams, the bad ones included, make two whole rounds.
  EXPECT_EQ(draft.RoundsDrafted(), 2);
  EXPECT_EQ(draft.picks_outside, 3);
  // 640 is the last record the table holds; 641, 0 and 9999 are the three counted as outside.
  EXPECT_EQ(draft.owner[640], 1);
  EXPECT_EQ(draft.owner[7], 1);
  EXPECT_EQ(draft.last_round, 3);
}

}  // namespace
}  // namespace zolp
