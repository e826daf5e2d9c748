/*
 * Fixes the column layout of draft headers and pick lines by comparing them with literal text,
 * then reads them back, cut and overlong ones included. It also covers the arithmetic from pick
 * number to round, turn and team. The last test belongs to the setup record and uses a test
 * machine's file layer, whereas the draft tests work on strings alone.
 */
#include "gamedata/draft_file.h"

#include <gtest/gtest.h>

#include "gamedata/setup_record.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

TEST(DraftFileTest, NewHeaderIsTheOneEveryDraftStartsWith) {
  PositionTable positions;
  SetUpPositionTable(LeagueChoice::kBoth, positions);
  const std::string line = FormatDraftHeader(NewDraftHeader(positions));
  EXPECT_EQ(line,
            " 2F600111111111111111"
            "10 5 5 5 5 5 520");
  EXPECT_EQ(line.size(), 37u);
  // No players per position are passed in, so the values that reappear in the second formatting
  // must have come from the line itself.
  DraftHeader back = ParseDraftHeader(line);
  EXPECT_EQ(FormatDraftHeader(back), line);
  EXPECT_TRUE(back.IsContest());
  EXPECT_FALSE(back.IsComputerTeam(1));
  EXPECT_TRUE(back.IsComputerTeam(2));
}

TEST(DraftFileTest, HeadersAsRead) {
  // Each kept value equals its own index, so a 3 for position 3 shows that the default survived.
  // Only the serpentine row carries a third pair, and there the 7 replaces it.
  const std::array<int, kPositionCount + 1> kept{0, 1, 2, 3, 4, 5, 6, 7, 8};
  struct Case {
    const char* name;
    const char* line;
    int teams;
    char order;
    int rounds;
    bool contest;
    int third_position;  // players per position 3 after reading
  } cases[] = {
      {"contest", " 2F600111111111111111", 2, 'F', 60, true, 3},
      {"every team the computer's", " 2F601111111111111111", 2, 'F', 60, false, 3},
      {"four teams serpentine", " 4S300011111111111111 9 8 7", 4, 'S', 30, false, 7},
      {"cut after the flags of two teams", " 2F6001", 2, 'F', 60, true, 3},
      {"cut inside the flags", " 2F600", 2, 'F', 60, false, 3},
      {"empty line", "", 0, ' ', 0, false, 3},
      {"one pair only", " 2F600111111111111111 4", 2, 'F', 60, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DraftHeader h = ParseDraftHeader(c.line, kept);
    // The cut rows differ by one flag: " 2F6001" still shows team 2 as the computer's and is a
    // contest, while " 2F600" leaves that flag blank and is not.
    EXPECT_EQ(h.teams, c.teams);
    EXPECT_EQ(h.order_code, c.order);
    EXPECT_EQ(h.planned_rounds, c.rounds);
    EXPECT_EQ(h.IsContest(), c.contest);
    EXPECT_EQ(h.per_position[3], c.third_position);
  }
  EXPECT_EQ(ParseDraftHeader(" 2F600111111111111111 4", kept).per_position[1], 4);
}

TEST(DraftFileTest, PickLinesAsWrittenAndRead) {
  struct Case {
    const char* name;
    int entry;
    const char* player;
    const char* position;
    const char* team;
    const char* line;
  } cases[] = {
      {"entry 600", 600, "Varno, Frank", "SP", "NYY", " 600 Varno, Frank        SP NYY"},
      {"entry 7", 7, "Harbisch, Tom", "OF", "KC", " 7   Harbisch, Tom       OF KC"},
      {"a name too long", 12, "Abcdefghijklmnopqrstuvwxyz", "C ", "BOS",
       " 12  AbcdefghijklmnopqrstC  BOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = FormatPickLine(c.entry, c.player, c.position, c.team);
    EXPECT_EQ(line, c.line);
    PickLine back = ParsePickLine(line);
    EXPECT_EQ(back.entry, c.entry);
    // Compared with the columns of the line, not with the name passed in, because the name comes
    // back padded or cut to 20 characters.
    EXPECT_EQ(back.name, std::string(line.substr(5, 20)));
    EXPECT_EQ(back.position_code, std::string(c.position).substr(0, 2));
    EXPECT_EQ(back.team_code, c.team);
  }
  // The line ends before column 6, so the name must be empty and nothing may throw.
  EXPECT_EQ(ParsePickLine(" 5").entry, 5);
  EXPECT_EQ(ParsePickLine(" 5").name, "");
}

TEST(DraftFileTest, PicksFallToRoundsAndTeams) {
  struct Case {
    int k, teams;
    char order;
    PickPlace place;
  } cases[] = {
      {1, 2, 'F', {1, 1, 1}}, {2, 2, 'F', {1, 2, 2}}, {3, 2, 'F', {2, 1, 1}},
      {7, 2, 'F', {4, 1, 1}}, {3, 2, 'S', {2, 1, 2}}, {4, 2, 'S', {2, 2, 1}},
      {5, 4, 'S', {2, 1, 4}}, {9, 4, 'S', {3, 1, 1}}, {120, 2, 'F', {60, 2, 2}},
  };
  // Picks 3 and 4 of two teams show the turn-round: in order "S" they go to teams 2 and 1, and
  // pick 9 of four teams is back at team 1 in round 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.k) + " of " + std::to_string(c.teams) + c.order);
    PickPlace p = PlaceOfPick(c.k, c.teams, c.order);
    EXPECT_EQ(p.round, c.place.round);
    EXPECT_EQ(p.turn, c.place.turn);
    EXPECT_EQ(p.team, c.place.team);
  }
  EXPECT_EQ(RoundsCompleted(7, 2), 3);
  EXPECT_EQ(RoundsCompleted(120, 2), 60);
  EXPECT_EQ(RoundsCompleted(0, 2), 0);
}

TEST(SetupRecordTest, FourteenLinesReadAndWrittenAsTheyAre) {
  testing::TestMachine t;
  std::vector<std::string> lines{"BASEBALL", "Tigers of the North"};
  for (int k = 3; k <= 14; ++k) lines.push_back(k == 5 ? "" : "line " + std::to_string(k));
  lines.push_back("a 15th line is no part of the record");
  t.dir.Put("MYPOOL.CRL", testing::CrLf(lines));
  SetupRecord r = ReadSetupRecord(t.files, "MYPOOL.CRL");
  EXPECT_EQ(r.team_file_base(), "BASEBALL");
  // The name is cut to ten characters, the blank at the end included.
  EXPECT_EQ(r.team_name(), "Tigers of ");
  EXPECT_EQ(r.line[5], "");
  WriteSetupRecord(t.files, "COPY.CRL", r);
  // Removes the 15th line from the expectation, as the copy may hold only the fourteen that belong
  // to the record.
  lines.pop_back();
  EXPECT_EQ(t.dir.Get("COPY.CRL"), testing::CrLf(lines));

  // One line short of fourteen has to raise the input-past-end error, not give a partly filled
  // record.
  t.dir.Put("SHORT.CRL", testing::CrLf(std::vector<std::string>(13, "x")));
  try {
    ReadSetupRecord(t.files, "SHORT.CRL");
    FAIL() << "a setup file of 13 lines was read";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number, dos::kInputPastEnd);
  }
}

}  // namespace
}  // namespace zolp
