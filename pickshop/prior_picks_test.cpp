/*
 * Tests the reading of draft files from raw bytes to a filled DraftState. Header rows go through
 * HeaderProblem and CheckDraftFile, and whole drafts through ReadPriorPicks, whose effect is read
 * off the pick table, the counts and the pool marks. Two pools serve the cases: a large one in
 * which picks 1, 2, 3 and so on take the entries of the same number, and a small one with a player
 * for each kind of refusal. Expected messages are spelled out in full, so a change of wording in
 * the code must be made here as well.
 */
#include "pickshop/prior_picks.h"

#include <gtest/gtest.h>

#include "pickshop/draft_fixture.h"
#include "platform/files.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing_pool::FixtureDraft;
using testing_pool::Player;
using Kind = DraftFileCheck::Kind;

// Two teams, team order, 60 rounds, team 1 on the keyboard and team 2 on the computer. The quotas
// 10, six times 5, and 20 add up to the 60 rounds.
const char kContestHeader[] =
    " 2F600111111111111111"
    "10 5 5 5 5 5 520";

// The quotas of this table fill in for pairs a header leaves out. The row cut after its flags
// passes because they add up to its 60 rounds.
PositionTable Positions() {
  PositionTable positions;
  SetUpPositionTable(LeagueChoice::kBoth, positions);
  return positions;
}

TEST(PriorPicksTest, HeadersThatCannotBePlayedAreToldInPlainWords) {
  // A row breaks one rule where it can, because HeaderProblem reports just the first fault it
  // meets. Most lines are split before the quotas, at column 22.
  struct Row {
    const char* name;
    const char* line;
    const char* problem;  // nullptr: it can be played
  } rows[] = {
      {"the contest",
       " 2F600111111111111111"
       "10 5 5 5 5 5 520",
       nullptr},
      {"cut after the flags of its teams", " 2F6001", nullptr},
      {"four teams, serpentine, 30 rounds",
       " 4S300011111111111111"
       " 5 3 3 3 3 3 3 7",
       nullptr},
      {"sixteen teams",
       "16F600000000000000001"
       "10 5 5 5 5 5 520",
       nullptr},
      {"seventeen teams",
       "17F600111111111111111"
       "10 5 5 5 5 5 520",
       "It is a draft of 17 teams; a draft has 2 to 16 teams."},
      {"one team",
       " 1F600111111111111111"
       "10 5 5 5 5 5 520",
       "It is a draft of 1 team; a draft has 2 to 16 teams."},
      {"order code X",
       " 2X600111111111111111"
       "10 5 5 5 5 5 520",
       "Its order code is \"X\"; only F (team order) and S (serpentine) can be played."},
      {"order code f",
       " 2f600111111111111111"
       "10 5 5 5 5 5 520",
       "Its order code is \"f\"; only F (team order) and S (serpentine) can be played."},
      {"blank order code",
       " 2 600111111111111111"
       "10 5 5 5 5 5 520",
       "Its order code is \" \"; only F (team order) and S (serpentine) can be played."},
      {"61 rounds",
       " 2F610111111111111111"
       "10 5 5 5 5 5 521",
       "It plans 61 rounds; a draft has 1 to 60 rounds."},
      {"no rounds",
       " 2F 00111111111111111"
       " 0 0 0 0 0 0 0 0",
       "It plans 0 rounds; a draft has 1 to 60 rounds."},
      {"a computer flag of 2", " 2F60021111111111111110 5 5 5 5 5 520",
       "The computer flag of team 2 is \"2\"; it must be 0 (keyboard) or 1 (computer)."},
      {"cut inside the flags", " 2F600",
       "The computer flag of team 2 is \" \"; it must be 0 (keyboard) or 1 (computer)."},
      {"players per position short of the rounds",
       " 2F600111111111111111"
       "10 5 5 5 5 5 519",
       "Its players per position add up to 59, not to its 60 rounds."},
      {"players per position not numbers",
       " 2F600111111111111111"
       "10 5 5 X 5 5 520",
       "Its players per position (columns 22-37) are not all numbers."},
      {"a text", "Dear owner, here is my draft",
       "Its first line is no draft header: columns 1-2 hold no number of teams."},
      {"left-aligned teams", "2 F60011111111111111110 5 5 5 5 5 520",
       "Its first line is no draft header: columns 1-2 hold no number of teams."},
      {"no rounds number", " 2FAB011111111111111110 5 5 5 5 5 520",
       "Its first line is no draft header: columns 4-5 hold no number of rounds."},
      {"empty", "", "Its first line is no draft header: columns 1-2 hold no number of teams."},
  };
  const PositionTable positions = Positions();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<std::string> problem = HeaderProblem(row.line, positions);
    if (row.problem == nullptr) {
      EXPECT_EQ(problem, std::nullopt);
    } else {
      // The fallback text makes a header that was wrongly accepted show up as a readable mismatch.
      EXPECT_EQ(problem.value_or("(none)"), row.problem);
      EXPECT_LE(problem.value_or("").size(), 79u);  // one message row
      // CheckDraftFile looks at the header before the picks, so it must pass on the same sentence
      // even with a pick line behind it.
      DraftFileCheck check = CheckDraftFile({row.line, " 1   Someone"}, positions);
      EXPECT_EQ(check.kind, Kind::kRefused);
      EXPECT_EQ(check.problem, row.problem);
    }
  }
}

// Twice the players of the contest's quotas at every position, in position
// order: picks 1, 2, 3, ... taking entries 1, 2, 3, ... give each of two
// teams its quota everywhere after 120 picks.
std::vector<Player> ContestPool() {
  std::vector<Player> players;
  // Indexed by position, with 0 unused. Doubled, the quotas make entries 1-20 position 1, 21-30
  // position 2, and so on, 120 players in all.
  const int quota[] = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  for (int p = 1; p <= kPositionCount; ++p) {
    for (int i = 1; i <= 2 * quota[p]; ++i) {
      players.push_back({"Pos" + std::to_string(p) + ", No" + std::to_string(i), p, 1, 1});
    }
  }
  return players;
}

std::vector<std::string> DraftLines(const DraftState& state, const std::string& header, int picks) {
  std::vector<std::string> lines{header};
  // Pick n takes pool entry n, so a test can tell from the entry number which pick filled a place
  // in the table.
  for (int n = 1; n <= picks; ++n) lines.push_back(PickLineOf(state, n));
  return lines;
}

TEST(PriorPicksTest, CompletedRoundsAreReadAndAnUnfinishedOneIsPlayedAgain) {
  auto state = FixtureDraft(LeagueChoice::kBoth, ContestPool());
  // Seven picks of two teams are three full rounds and the first pick of round 4.
  const std::vector<std::string> lines = DraftLines(*state, kContestHeader, 7);
  DraftFileCheck check = CheckDraftFile(lines, state->positions);
  EXPECT_EQ(check.kind, Kind::kContinuable);
  EXPECT_EQ(check.rounds_completed, 3);

  ASSERT_EQ(ReadPriorPicks(*state, lines), std::nullopt);
  EXPECT_EQ(state->picks_made, 6);
  EXPECT_EQ(RoundsDone(*state), 3);
  for (int round = 1; round <= 3; ++round) {
    // The table is indexed by team, then round. In team order, round 3 gives entry 5 to team 1 and
    // entry 6 to team 2.
    EXPECT_EQ(state->pick[1][round], 2 * round - 1);
    EXPECT_EQ(state->pick[2][round], 2 * round);
  }
  EXPECT_EQ(state->count[1][1], 3);
  // Of the 20 players at position 1, six were drafted, which leaves 14.
  EXPECT_EQ(state->pool.tier_count[1], 14);
  // The first pick of round 4 is not read: its player is available again,
  // and round 4 starts with team 1.
  EXPECT_TRUE(state->pool.Available(7));
  EXPECT_EQ(NextPick(*state).round, 4);
  EXPECT_EQ(NextPick(*state).team, 1);
  EXPECT_FALSE(DraftComplete(*state));

  // The header and the six picks of the completed rounds; the seventh pick is cut off.
  std::vector<std::string> kept(lines.begin(), lines.begin() + 7);
  EXPECT_EQ(ContinuationContent(lines, check.rounds_completed, 2), testing::CrLf(kept));
}

TEST(PriorPicksTest, AFinishedDraftEndsAtOnceAndAHeaderAloneStartsAnew) {
  auto state = FixtureDraft(LeagueChoice::kBoth, ContestPool());
  const std::vector<std::string> lines = DraftLines(*state, kContestHeader, 120);
  DraftFileCheck check = CheckDraftFile(lines, state->positions);
  // A finished draft still counts as continuable. That it is over shows only after its picks are
  // read, through DraftComplete.
  EXPECT_EQ(check.kind, Kind::kContinuable);
  EXPECT_EQ(check.rounds_completed, 60);
  ASSERT_EQ(ReadPriorPicks(*state, lines), std::nullopt);
  EXPECT_TRUE(DraftComplete(*state));
  EXPECT_EQ(RoundShown(*state), 60);
  // The teams take turns through each position's block of entries. Entries 1-20, for example, give
  // 10 to each team, and the other quotas fill in the same way.
  EXPECT_EQ(state->count[1], state->header.per_position);
  EXPECT_EQ(state->count[2], state->header.per_position);
  EXPECT_EQ(ContinuationContent(lines, 60, 2), testing::CrLf(lines));

  // The expected content is formatted from check.header, which shows whether the file's own values
  // or the defaults were kept. A short header comes back with blank flags and the table's quotas
  // filled in.
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    std::string content;  // the file of the new draft
  } rows[] = {
      {"no file", {}, std::string(kContestHeader) + "\r\n"},
      {"an empty file", {}, std::string(kContestHeader) + "\r\n"},
      {"a header alone keeps its values",
       {" 4S300011111111111111"
        " 5 3 3 3 3 3 3 7"},
       " 4S300011111111111111"
       " 5 3 3 3 3 3 3 7\r\n"},
      {"a header with the first pick of round 1",
       {kContestHeader, lines[1]},
       std::string(kContestHeader) + "\r\n"},
      {"a short header is written whole",
       {" 2F6001"},
       " 2F6001              "
       "10 5 5 5 5 5 520\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The state is fully drafted by now, which does not matter: CheckDraftFile takes just its
    // position table.
    check = CheckDraftFile(row.lines, state->positions);
    EXPECT_EQ(check.kind, Kind::kNew);
    EXPECT_EQ(check.rounds_completed, 0);
    EXPECT_EQ(NewDraftContent(check.header), row.content);
  }

  // More picks than the draft has rounds for.
  std::vector<std::string> extra = lines;
  // The 121st pick also repeats a player, but the surplus is what gets reported, since
  // CheckDraftFile compares no players.
  extra.push_back(lines[1]);
  check = CheckDraftFile(extra, state->positions);
  EXPECT_EQ(check.kind, Kind::kRefused);
  EXPECT_EQ(check.problem, "It holds more picks than 2 teams make in 60 rounds.");
}

TEST(PriorPicksTest, SerpentineDraftsAreReadInTheOrderTheyArePlayed) {
  auto state = FixtureDraft(LeagueChoice::kBoth, ContestPool());
  // Three teams and seven picks make two completed rounds and one pick left over.
  const std::vector<std::string> lines = DraftLines(*state,
                                                    " 3S600111111111111111"
                                                    "10 5 5 5 5 5 520",
                                                    7);
  ASSERT_EQ(ReadPriorPicks(*state, lines), std::nullopt);
  EXPECT_EQ(state->picks_made, 6);
  EXPECT_EQ(state->pick[1][1], 1);
  EXPECT_EQ(state->pick[3][1], 3);
  // Round 2 runs from team 3 back to team 1, so team 3 picks twice in a row (3 and 4) and team 1
  // waits for pick 6.
  EXPECT_EQ(state->pick[3][2], 4);
  EXPECT_EQ(state->pick[1][2], 6);
  EXPECT_EQ(NextPick(*state).team, 1);
  EXPECT_EQ(NextPick(*state).round, 3);
}

// A National League pool for two teams of one starting pitcher and one
// outfielder each.
std::vector<Player> SmallPool() {
  // The tests address these players by entry number, so their order matters: 1-3 are starters, 4-5
  // fielders, 6 is in the other league, 7 has no valid position and 8 is inactive.
  return {
      {"Starter, One", 1, 15, 1}, {"Starter, Two", 1, 16, 1},       {"Starter, Three", 1, 17, 1},
      {"Fielder, One", 8, 15, 1}, {"Fielder, Two", 8, 16, 1},       {"American, Star", 8, 3, 1},
      {"Nowhere, Man", 9, 15, 1}, {"Resting, Arm", 1, 18, 1, true},
  };
}
// Two teams and two rounds, with one player each at positions 1 and 8. The quotas add up to 2, as
// the header check demands.
const char kSmallHeader[] =
    " 2F 20111111111111111"
    " 1 0 0 0 0 0 0 1";

TEST(PriorPicksTest, PicksTheDraftCouldNotHaveMadeAreRefusedAndNothingChanges) {
  // Never drafted from: it formats the pick lines and serves as the untouched pool that each
  // refused state is compared with.
  auto fresh = FixtureDraft(LeagueChoice::kNational, SmallPool());
  auto line = [&fresh](int entry) { return PickLineOf(*fresh, entry); };
  struct Row {
    const char* name;
    int pick;  // the pick replaced
    std::string line;
    const char* problem;
  } rows[] = {
      {"another player under his number", 2, FormatPickLine(2, "Someone, Else", "SP", "N2"),
       "Pick 2 (line 3) is not player 2 of the player data base."},
      {"the other league", 4, line(6),
       "Pick 4 (line 5) is a player of a league this draft leaves out."},
      {"no position", 4, line(7),
       "Pick 4 (line 5) is a player without a position in the player data base."},
      {"picked twice", 2, line(1), "Pick 2 (line 3) takes player 1 a second time."},
      {"a position over its quota", 3, line(3),
       "Pick 3 (line 4) gives team 1 more players at Starting Pitcher than its 1."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto state = FixtureDraft(LeagueChoice::kNational, SmallPool());
    // A legal full draft in itself: team 1 gets entries 1 and 4, team 2 gets 2 and 5. Replacing
    // one line leaves a single reason for the refusal.
    std::vector<std::string> lines{kSmallHeader, line(1), line(2), line(4), line(5)};
    lines[static_cast<std::size_t>(row.pick)] = row.line;
    // The shape of the lines is still good, so the quick check lets the file through and the
    // refusal has to come from ReadPriorPicks.
    EXPECT_EQ(CheckDraftFile(lines, state->positions).kind, Kind::kContinuable);
    EXPECT_EQ(ReadPriorPicks(*state, lines).value_or("(none)"), row.problem);
    EXPECT_EQ(state->picks_made, 0);
    EXPECT_EQ(state->pool.entries(), 8);
    EXPECT_EQ(state->pool.mark, fresh->pool.mark);
    EXPECT_EQ(state->pool.tier_count, fresh->pool.tier_count);
    // Still the fixture's 60 rounds and not the file's 2, which proves that the header was not
    // taken over either.
    EXPECT_EQ(state->header.planned_rounds, 60);
  }
  // The same free agent twice.
  auto state = FixtureDraft(LeagueChoice::kNational, SmallPool());
  // Number 700 lies beyond the eight records, so the repeat must be caught by the free agents' own
  // record of numbers.
  const std::string free_agent = FormatPickLine(700, "Newman, Free", "OF", "N4");
  EXPECT_EQ(ReadPriorPicks(*state, {kSmallHeader, line(1), line(2), free_agent, free_agent}),
            "Pick 4 (line 5) takes player 700 a second time.");
}

TEST(PriorPicksTest, LinesThatAreNoWholePickLinesAreRefusedInAnyRound) {
  auto state = FixtureDraft(LeagueChoice::kNational, SmallPool());
  auto line = [&state](int entry) { return PickLineOf(*state, entry); };
  // Each file fails on form alone. The row with words in the unfinished round has them at pick 3,
  // which would never be replayed, and is refused all the same.
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    const char* problem;
  } rows[] = {
      {"no number",
       {kSmallHeader, line(1), "     Starter, Two        SP N2"},
       "Pick 2 (line 3) names no player number."},
      {"a number past column 4",
       {kSmallHeader, line(1), "    12Starter, Two        SP N2"},
       "Pick 2 (line 3) names no player number."},
      {"an empty line between picks",
       {kSmallHeader, line(1), "", line(4), line(5)},
       "Pick 2 (line 3) is an empty line."},
      {"words in the unfinished round",
       {kSmallHeader, line(1), line(2), "Dear owner"},
       "Pick 3 (line 4) names no player number."},
      {"a pick that runs on past its team code",
       {kSmallHeader, line(1), line(2) + "   more"},
       "Pick 2 (line 3) holds more than a pick line (columns 32 on are not blank)."},
      {"a header that runs on",
       {std::string(kSmallHeader) + " 1"},
       "Its first line holds more than a draft header (columns 38 on are not blank)."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DraftFileCheck check = CheckDraftFile(row.lines, state->positions);
    EXPECT_EQ(check.kind, Kind::kRefused);
    EXPECT_EQ(check.problem, row.problem);
    EXPECT_LE(check.problem.size(), 80u);
  }
  // Trailing blanks are no more than the line.
  EXPECT_EQ(
      CheckDraftFile({std::string(kSmallHeader) + "   ", line(1) + "  ", line(2)}, state->positions)
          .kind,
      Kind::kContinuable);
}

TEST(PriorPicksTest, AnyLineEndReadsAsOneAndOnlyAHeaderStartsAnew) {
  testing::TempDir dir;
  FileSystem files(dir.path(), [](const std::string&) { return std::nullopt; });
  auto state = FixtureDraft(LeagueChoice::kBoth, ContestPool());
  const std::vector<std::string> lines = DraftLines(*state, kContestHeader, 7);
  // Puts the given end after each line, the last one included.
  auto joined = [&lines](const std::string& end) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    return bytes;
  };
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } rows[] = {
      {"CR LF", joined("\r\n"), lines},
      {"CR alone", joined("\r"), lines},
      {"LF alone", joined("\n"), lines},
      {"mixed, the last line without an end",
       lines[0] + "\r" + lines[1] + "\n" + lines[2] + "\r\n" + lines[3],
       {lines.begin(), lines.begin() + 4}},
      {"empty lines and a Ctrl-Z at the end are no picks", joined("\r") + "\r\n\r\r\x1a", lines},
      {"a header and line ends only", lines[0] + "\r\r\r\n\n", {lines[0]}},
      {"a Ctrl-Z inside is an ordinary byte", lines[0] + "\r\x1a\r", {lines[0], "\x1a"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same name is written anew for each row, so a read always sees the current row's bytes.
    dir.Put("JUNE.90B", row.bytes);
    // Empty lines and a Ctrl-Z at the end of the file are dropped, while a Ctrl-Z followed by a
    // line end survives as a line of its own.
    EXPECT_EQ(ReadDraftLines(files, "JUNE.90B"), row.lines);
  }
  // Seven picks ended by CR alone are three completed rounds, not a header.
  dir.Put("JUNE.90B", joined("\r"));
  const DraftFileCheck check = CheckDraftFile(ReadDraftLines(files, "JUNE.90B"), state->positions);
  EXPECT_EQ(check.kind, Kind::kContinuable);
  EXPECT_EQ(check.rounds_completed, 3);

  const Season season = Season::Default();
  // The letter moves from behind the two digits to before them, 90B to B90, and the base name
  // keeps its case.
  EXPECT_EQ(DraftBackupName("JUNE.90B", season), "JUNE.B90");
  EXPECT_EQ(DraftBackupName("june.90N", season), "june.N90");
  EXPECT_EQ(DraftBackupName("A.90A", season), "A.A90");
  EXPECT_EQ(DraftBackupName("JUNE.85B", Season{1985}), "JUNE.B85");
}

TEST(PriorPicksTest, FreeAgentsBeyondTheDataBaseAreRebuiltFromTheirLines) {
  auto state = FixtureDraft(LeagueChoice::kNational, SmallPool());
  // Two full rounds for two teams. The free agents' numbers 12 and 15 leave gaps after the eight
  // records on purpose: they become entries 9 and 10, in the order of their picks.
  const std::vector<std::string> lines{
      kSmallHeader,
      PickLineOf(*state, 1),
      FormatPickLine(12, "Newman, Free", "OF", "N4"),
      FormatPickLine(15, "mystery, man", "ZZ", "XYZ"),
      PickLineOf(*state, 8),  // made inactive since he was drafted
  };
  ASSERT_EQ(ReadPriorPicks(*state, lines), std::nullopt);
  EXPECT_TRUE(DraftComplete(*state));
  // Free agents do not raise records_read, so the border between data base players and added ones
  // stays where it was.
  EXPECT_EQ(state->pool.records_read, 8);
  EXPECT_EQ(state->pool.free_agents_added, 2);
  EXPECT_EQ(state->pool.free_agent_attempts, 2) << "they count against the free-agent slots";
  ASSERT_EQ(state->pool.entries(), 10);
  const PlayerRecord& newman = state->pool.Entry(9);
  // The added name is padded with blanks to 20 columns.
  EXPECT_EQ(newman.name, "Newman, Free        ");
  EXPECT_EQ(newman.position, 8);
  EXPECT_EQ(newman.real_team, 4);
  EXPECT_EQ(newman.draft_tier, 0);
  const PlayerRecord& mystery = state->pool.Entry(10);
  EXPECT_EQ(mystery.name, "mystery, man        ");
  // Neither code is known, so position and real team are 0 and the pick is still accepted.
  EXPECT_EQ(mystery.position, 0);
  EXPECT_EQ(mystery.real_team, 0);
  EXPECT_EQ(state->pick[2][1], 9);
  EXPECT_EQ(state->pick[1][2], 10);
  EXPECT_EQ(state->pick[2][2], 8);
  for (int n : {1, 8, 9, 10}) EXPECT_EQ(state->pool.mark[n], EntryMark::kDrafted);
  // Team 1 has made two picks, but the one without a position adds to no count; only its starter
  // shows.
  EXPECT_EQ(state->count[1], (std::array<int, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(state->count[2], (std::array<int, 9>{0, 1, 0, 0, 0, 0, 0, 0, 1}));
  // Two of the three starting pitchers who were available are left; the
  // inactive one never counted.
  EXPECT_EQ(state->pool.tier_count[1], 2);

  // No room in the pool for a free agent.
  std::vector<Player> full(600, Player{"Some, Pitcher", 1, 15, 3});
  state = FixtureDraft(LeagueChoice::kNational, full);
  EXPECT_EQ(ReadPriorPicks(*state, {kSmallHeader, PickLineOf(*state, 1),
                                    FormatPickLine(601, "Newman, Free", "OF", "N4")}),
            "Pick 2 (line 3) is a free agent, and the pool has no room for another.");
}

TEST(PriorPicksTest, DraftNamesAndTheFileAsRead) {
  // Refused are the empty name, a name with its extension, one of nine characters, and names
  // holding a blank, a colon or an asterisk.
  struct Row {
    const char* name;
    bool legal;
  } rows[] = {{"JUNE", true}, {"june", true},      {"A1_B-2", true},
              {"", false},    {"JUNE.90B", false}, {"TOOLONGNM", false},
              {"A B", false}, {"B:JUNE", false},   {"*", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsDraftName(row.name), row.legal);
  }
  // The typed case is kept; just the extension is added.
  EXPECT_EQ(DraftFileName("june", Season::Default(), LeagueChoice::kNational), "june.90N");

  testing::TempDir dir;
  FileSystem files(dir.path(), [](const std::string&) { return std::nullopt; });
  std::string content = std::string(kContestHeader) + "\r\n";
  // With the header this makes 1001 lines, more than the reader takes.
  for (int k = 1; k <= 1000; ++k) content += " 1   Someone\n";
  dir.Put("big.90b", content);
  // Stored in lower case and asked for in upper case, so the lookup must ignore case.
  std::vector<std::string> lines = ReadDraftLines(files, "BIG.90B");
  // The limit is 1 + 16 * 60 + 1 = 962 lines, which cuts the file short without an error.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMaxDraftFileLines));
  EXPECT_EQ(lines[0], kContestHeader);
  EXPECT_EQ(lines[1], " 1   Someone");
  // The 961 picks that remain exceed the 120 of two teams in 60 rounds, so a file cut at the limit
  // is still recognized as too long.
  EXPECT_EQ(CheckDraftFile(lines, Positions()).kind, Kind::kRefused);
  EXPECT_THROW(ReadDraftLines(files, "NONE.90B"), DosError);
}

}  // namespace
}  // namespace zolp
