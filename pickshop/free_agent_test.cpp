/*
 * Tests asking for a free agent and entering him, on a simulated machine whose keys are queued
 * before the call and whose screens, beeps and files are checked after it. The entering tests
 * compare the data base and the pool together, so that neither may change without the other. The
 * asking tests script the name, position and real team in the order the questions read them, and a
 * pending count of 0 shows that no key was left over.
 */
#include "pickshop/free_agent.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "pickshop/draft_fixture.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::RowOf;
using testing::TestMachine;
using testing_review::DraftOf;
using testing_review::Figures;
using testing_review::PoolOf;

// These become entries 1 and 2, so the next player entered must be 3; positions 1 and 8 differ so
// that their counts can be told apart.
const std::vector<Figures> kTwoPlayers{{"Abbott, Jim", 1, 3}, {"Gwynn, Tony", 8, 24}};

BrowserForm PickshopForm(const DraftState& draft) {
  BrowserForm form;
  form.keys = {PointerRule::kKeepOffBlank, false, true, {}};
  form.team_menu = PickshopTeamMenu(draft.league, draft.teams.teams_in_play);
  form.team_question = std::string(kPickshopTeamQuestion);
  return form;
}

// Each record is 36 characters of fields and 44 blanks, 80 in all, then CR LF. The name takes
// columns 11-30, the position column 31 and the real team columns 32-33 as a line of the team
// file: National League team 3 is written as 17, past the 14 American League lines, while the
// other two choices write the number unchanged.
TEST(FreeAgentTest, HisRecordEndsTheDataBaseAndReadsBackAsTheSamePlayer) {
  struct Row {
    const char* name;
    LeagueChoice league;
    FreeAgentForm agent;
    std::string record;
  } rows[] = {
      {"American League, the team of line 3, lower case kept",
       LeagueChoice::kAmerican,
       {"lower, case kept    ", 7, 3},
       "       62 lower, case kept    7 3235" + std::string(44, ' ')},
      {"National League: team 3 in play is line 17",
       LeagueChoice::kNational,
       {"Smith, Joe          ", 1, 3},
       "       62 Smith, Joe          117235" + std::string(44, ' ')},
      {"both leagues: the line as it is",
       LeagueChoice::kBoth,
       {"Jones, Al           ", 8, 20},
       "       62 Jones, Al           820235" + std::string(44, ' ')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    const std::string old = PoolOf(kTwoPlayers);
    t.dir.Put("MASTER.S90", old);
    auto draft = DraftOf(row.league, kTwoPlayers);

    ASSERT_EQ(EnterFreeAgent(ui, *draft, row.agent), 3);
    EXPECT_EQ(t.dir.Get("MASTER.S90"), old + row.record + "\r\n");
    const PlayerRecord& entry = draft->pool.Entry(3);
    EXPECT_EQ(entry.name, row.agent.name);
    EXPECT_EQ(entry.position, row.agent.position);
    EXPECT_EQ(entry.real_team, row.agent.real_team);
    EXPECT_TRUE(draft->pool.Available(3));

    // A second draft is set up from the written file alone, so the reader must undo what the
    // writer did: for the National League the 17 in the record has to come back as 3.
    auto continued = std::make_unique<DraftState>();
    SetUpDraft(*continued, row.league, testing_pool::FixtureTeamFile(), t.dir.Get("MASTER.S90"));
    ASSERT_EQ(continued->pool.records_read, 3);
    EXPECT_EQ(continued->pool.Entry(3).name, row.agent.name);
    EXPECT_EQ(continued->pool.Entry(3).position, row.agent.position);
    EXPECT_EQ(continued->pool.Entry(3).real_team, row.agent.real_team);
  }
}

TEST(FreeAgentTest, ADataBaseOfBrokenRecordsIsLeftAsItIs) {
  const std::string whole = PoolOf(kTwoPlayers);
  // Two blanks in place of CR LF keep the length a multiple of 82, so a check of the size alone
  // would accept this file; the cut row loses one byte, 164 to 163, and fails on size.
  std::string unended = whole;
  unended.replace(unended.size() - 2, 2, "  ");
  struct Row {
    const char* name;
    std::optional<std::string> content;
    const char* notice;
  } rows[] = {
      {"cut in the middle of a record", whole.substr(0, whole.size() - 1),
       "MASTER.S90 is not whole 82-byte records: it ends in part of a record"},
      {"a last record without CR LF", unended,
       "MASTER.S90 is damaged: its last record does not end with CR LF"},
      {"no data base", std::nullopt, "MASTER.S90 is missing: there is no data base to add him to"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    if (row.content) t.dir.Put("MASTER.S90", *row.content);
    auto draft = DraftOf(LeagueChoice::kBoth, kTwoPlayers);
    t.term.Type(" ");

    EXPECT_EQ(EnterFreeAgent(ui, *draft, {"Late, Signing       ", 8, 1}), 0);
    if (row.content) {
      EXPECT_EQ(t.dir.Get("MASTER.S90"), *row.content);
    } else {
      EXPECT_FALSE(t.dir.Has("MASTER.S90"));
    }
    EXPECT_EQ(draft->pool.entries(), 2);
    EXPECT_EQ(t.term.beeps(), 1);
    EXPECT_TRUE(t.term.Seen(24, row.notice));
    EXPECT_TRUE(t.term.Seen(25, "No free agent was added - Hit any key to continue"));
    EXPECT_EQ(t.term.pending(), 0u);
  }
}

TEST(FreeAgentTest, AFailedAppendLeavesTheDataBaseAndThePoolAsTheyWere) {
  const std::string old = PoolOf(kTwoPlayers);
  // Declared outside the three steps because the first builds it anew, the second works on it and
  // the last inspects it after the failure.
  std::unique_ptr<DraftState> draft;
  const int operations = testing::FailEachOperation(
      ENOSPC,
      [&](TestMachine& t) {
        t.dir.Put("MASTER.S90", old);
        draft = DraftOf(LeagueChoice::kBoth, kTwoPlayers);
      },
      [&](TestMachine& t) {
        Ui ui(t.m);
        EnterFreeAgent(ui, *draft, {"Late, Signing       ", 8, 1});
      },
      [&](TestMachine& t, int n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(t.dir.Get("MASTER.S90"), old);
        EXPECT_EQ(draft->pool.entries(), 2) << "no entry without his record";
      });
  // Guards against an empty pass: with no operation to fail, the checks above would not run.
  EXPECT_GE(operations, 2) << "the checks of the data base and the append";
}

TEST(FreeAgentTest, EveryAttemptCountsAgainstTheSlotsCancelledOrNot) {
  TestMachine t;
  Ui ui(t.m);
  // 596 records leave four free-agent slots.
  auto draft = DraftOf(LeagueChoice::kBoth, std::vector<Figures>(596, {"Filler, Al", 8, 1}));
  // Asking uses up slots without entering anyone, so the pool stays at 596 and the next four calls
  // spend the slots by attempts alone.
  ASSERT_EQ(draft->pool.FreeAgentSlots(), 4);
  const BrowserForm form = PickshopForm(*draft);
  const Key down = key::Ext(key::kDown), space = key::Char(' ');

  t.term.Type("\x1b");  // at the name
  EXPECT_FALSE(AskFreeAgent(ui, *draft, form, 1));
  t.term.Type("x\r\x1b");  // at the position
  EXPECT_FALSE(AskFreeAgent(ui, *draft, form, 1));
  t.term.Type("y\r");  // at the real team
  t.term.Press({down, space});
  t.term.Type("\x1b");
  EXPECT_FALSE(AskFreeAgent(ui, *draft, form, 1));
  EXPECT_EQ(draft->pool.free_agent_attempts, 3);

  t.term.Type("lower, case\r");
  t.term.Press({down, down, space, down, down, space});
  // The name is 11 characters, so this is the index of the Enter key after it: the screen taken
  // while that key is awaited shows the whole name typed.
  const std::size_t name_typed = t.term.keys_read() + 11;
  const std::optional<FreeAgentForm> agent = AskFreeAgent(ui, *draft, form, 1);
  ASSERT_TRUE(agent);
  EXPECT_EQ(agent->name, "lower, case         ");
  EXPECT_EQ(agent->position, 3);
  EXPECT_EQ(agent->real_team, 3);
  EXPECT_EQ(draft->pool.free_agent_attempts, 4);
  EXPECT_EQ(RowOf(t.term.ScreenAtKey(name_typed), 24),
            "Enter the player's name, last name first lower, case");
  EXPECT_TRUE(
      t.term.Seen(24, "Select the POSITION by moving the arrow and pressing the space bar."));
  EXPECT_TRUE(t.term.Seen(3, " SP: 0/10"));
  EXPECT_TRUE(t.term.Seen(24, kPickshopTeamQuestion));

  // The fifth call finds no slot: the blank answers its notice, and the attempt is still counted,
  // 4 to 5.
  t.term.Type(" ");
  EXPECT_FALSE(AskFreeAgent(ui, *draft, form, 1));
  EXPECT_EQ(draft->pool.free_agent_attempts, 5);
  EXPECT_EQ(RowOf(t.term.shown(), 24),
            "   Sorry - Maximum number of free agents have been added to the master pool.");
  EXPECT_EQ(RowOf(t.term.shown(), 25), "                           Hit any key to continue");
  EXPECT_EQ(t.term.pending(), 0u);
}

TEST(FreeAgentTest, ABlankNameIsRefusedWithABeepAndAskedAgain) {
  struct Row {
    const char* name;
    const char* blank;  // typed at the first question
  } rows[] = {
      {"Enter at once", "\r"},
      {"only blanks typed", "   \r"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestMachine t;
    Ui ui(t.m);
    auto draft = DraftOf(LeagueChoice::kBoth, kTwoPlayers);
    const BrowserForm form = PickshopForm(*draft);
    t.term.Type(row.blank);
    // Keys are numbered from 0, so the number of keys in the first answer, 1 or 4, is the index of
    // the first key of the second question, when the field must be empty again.
    const std::size_t asked_again = std::string_view(row.blank).size();
    t.term.Type("Late, Signing\r");
    t.term.Press({key::Char(' ')});  // the first position
    t.term.Press({key::Char(' ')});  // the first team

    const std::optional<FreeAgentForm> agent = AskFreeAgent(ui, *draft, form, 1);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->name, "Late, Signing       ");
    EXPECT_EQ(agent->position, 1);
    EXPECT_EQ(t.term.beeps(), 1);
    EXPECT_EQ(RowOf(t.term.ScreenAtKey(asked_again), 24),
              "Enter the player's name, last name first");
    EXPECT_EQ(draft->pool.free_agent_attempts, 1) << "one F3, one attempt";
    EXPECT_EQ(t.term.pending(), 0u);
  }
}

// The two picks give the teams opposite counts: team 1 has 0 pitchers and 1 outfielder, team 2 the
// reverse, so counting the wrong team fails both rows. Escape comes before any arrow key, which is
// why the marker still stands at SP.
TEST(FreeAgentTest, ThePositionBoxCountsTheTeamBeingPickedFor) {
  TestMachine t;
  Ui ui(t.m);
  auto draft = DraftOf(LeagueChoice::kBoth, kTwoPlayers);
  RecordPick(*draft, 2);  // team 1: the outfielder
  RecordPick(*draft, 1);  // team 2: the starting pitcher
  const BrowserForm form = PickshopForm(*draft);
  for (int team : {1, 2}) {
    SCOPED_TRACE(team);
    t.term.Type("Late, Signing\r\x1b");  // the name, then Escape at the position
    EXPECT_FALSE(AskFreeAgent(ui, *draft, form, team));
    EXPECT_EQ(RowOf(t.term.shown(), 3), team == 1 ? "║►SP: 0/10║" : "║►SP: 1/10║");
    EXPECT_EQ(RowOf(t.term.shown(), 10), team == 1 ? "║ OF: 1/20║" : "║ OF: 0/20║");
  }
}

}  // namespace
}  // namespace zolp
