// PICKSHOP on the virtual terminal against the delivered data base: whole
// drafts played by the draft player, stopped and continued, the draft file
// checked line by line, its refusals, faults and the hand-overs.
#include "pickshop/pickshop.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <set>

#include "common/error_handler.h"
#include "common/field.h"
#include "homebase/homebase.h"
#include "pickshop/draft_fixture.h"
#include "pickshop/draft_player.h"
#include "pickshop/prior_picks.h"

namespace zolp {
namespace {

using testing::CrLf;
using testing::DraftPlayer;
using testing_pool::Delivered;
using Machine_ = testing::BasicTestMachine<DraftPlayer>;

// A draft header is 37 columns: two for the number of teams, the order code, two for the rounds,
// sixteen flags and eight quotas of two columns each. Here that reads 2 teams, F, 60 rounds, flag
// 0 for team 1 at the keyboard and 1 for the computer's team 2, then 10, six times 5 and 20, which
// add up to the 60 rounds.
const std::string kContestHeader =
    " 2F600111111111111111"
    "10 5 5 5 5 5 520";
const std::vector<std::string>& kSetup = testing_gamedata::kTigersSetup;
const Key kSpace = key::Char(' '), kEsc = key::Char('\x1b');

// Puts the three files that a normal start-up reads into the test directory and fixes the seed, so
// the computer's draws repeat from run to run. It has to come before the play; a test that wants a
// file missing or different changes the directory after this call.
void Install(Machine_& t, DraftPlayer::Plan plan = {}) {
  t.dir.Put("MYPOOL.CRL", CrLf(kSetup));
  t.dir.Put("BASEBALL.TEM", Delivered("BASEBALL.TEM"));
  t.dir.Put("MASTER.S90", Delivered("MASTER.S90"));
  t.env["ZOLP_SEED"] = "1990";
  t.term.SetPlan(std::move(plan));
}

// Looks names up in the test machine's own table, so a ZOLP_SEED set in the real environment
// cannot change a draft. The lambda holds a reference to `t`, which therefore has to outlive it.
EnvLookup EnvOf(Machine_& t) {
  return [&t](const std::string& name) -> std::optional<std::string> {
    auto it = t.env.find(name);
    if (it == t.env.end()) return std::nullopt;
    return it->second;
  };
}

// Runs PICKSHOP with the draft player at the keys. If the keys run out, the exception becomes a
// test failure carrying the player's own explanation, and the request returned keeps its default
// value, so the caller's check for "HOMEBASE" fails as well instead of the whole test program
// stopping.
HandOverRequest Play(Machine_& t, const std::string& setup = "MYPOOL.CRL") {
  HandOverRequest next;
  try {
    next = RunPickshop(t.m, setup, EnvOf(t));
  } catch (const KeysExhausted&) {
    ADD_FAILURE() << t.term.failure();
  }
  // A failure the player noted without running out of keys is caught here, after a run that
  // otherwise ended normally.
  EXPECT_EQ(t.term.failure(), "");
  return next;
}

// Splits at CR LF and nothing else; empty input gives no lines.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      // The mark keeps a cut-off last line from passing for a whole one: "a\r\nb" gives "a" and
      // "b<no line end>", which no expected line equals.
      lines.push_back(bytes.substr(at) + "<no line end>");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// A draft state built from the same two files as the program's but outside its screens, to
// generate draft files and to replay them. It is used for two-team drafts as SetUpDraft leaves it;
// a draft with another header needs BeginDraft first.
std::unique_ptr<DraftState> Reference(LeagueChoice league = LeagueChoice::kBoth) {
  auto state = std::make_unique<DraftState>();
  SetUpDraft(*state, league, Delivered("BASEBALL.TEM"), Delivered("MASTER.S90"));
  return state;
}

// A finished contest draft of the delivered data base, as its file's lines:
// the computer drafts both teams.
std::vector<std::string> FinishedDraft() {
  // The seed is fixed, so each call gives the same 121 lines and tests may compare against them.
  auto state = Reference();
  state->random = DraftRandom(5);
  DraftHeader header = state->header;
  // All sixteen flags at 1 let the computer pick for team 1 too, so no keys are needed.
  header.computer_flags = "1111111111111111";
  BeginDraft(*state, header);
  // The file still gets the contest header, with team 1 at the keyboard, so that PICKSHOP
  // continues it as a user's draft although the computer made the picks. For the same reason team
  // 1's picks here need not follow the rule that CheckPicks tests.
  std::vector<std::string> lines{kContestHeader};
  PlayComputerDraft(*state, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// The header counts as a line, so 8 means the header and seven picks. `n` must not exceed the
// number of lines, as the iterator is moved without a check.
std::vector<std::string> First(const std::vector<std::string>& lines, std::size_t n) {
  return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Every pick line of a two-team contest draft names a player of the data
// base once, column by column as the draft file has it, and the user's picks
// by position are the first player listed of the first position his team
// still needed (the draft player's choice); returns each team's players per
// position.
std::array<std::array<int, kPositionCount + 1>, 3> CheckPicks(
    const std::vector<std::string>& lines, const std::set<int>& by_team_rounds = {}) {
  // The file is replayed into a fresh draft state. Each line is judged against the state as it
  // stood before that pick, and the pick is placed at the end of the loop pass, so the next line
  // sees one player fewer and the next team's turn.
  auto reference = Reference();
  // Teams and positions are numbered from 1, so index 0 of both arrays stays at zero; that is why
  // there are 3 rows for two teams.
  std::array<std::array<int, kPositionCount + 1>, 3> count{};
  std::set<int> seen;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    SCOPED_TRACE("line " + std::to_string(k + 1) + ": " + lines[k]);
    const PickLine pick = ParsePickLine(lines[k]);
    EXPECT_TRUE(reference->pool.Available(pick.entry));
    // The replay stops at a bad number, because the record could not be looked up and every later
    // line would be judged against a wrong turn.
    if (!reference->pool.Available(pick.entry)) break;
    EXPECT_TRUE(seen.insert(pick.entry).second) << "picked twice";
    const PlayerRecord& player = reference->pool.Entry(pick.entry);
    // The line is rebuilt from the data base record and compared whole, which covers the number,
    // name, position and team code and the blanks between them in one check.
    EXPECT_EQ(lines[k],
              FormatPickLine(pick.entry, player.name, reference->positions.Code(player.position),
                             reference->teams.Code(player.real_team)));
    const PickPlace place = NextPick(*reference);
    // Only team 1 follows a fixed rule. The computer's choice depends on its draws, so its picks
    // are checked for being valid and not repeated, not for which player they name.
    if (place.team == 1) {
      std::array<int, kMaxPlayerEntries> listed{};
      // In a round played by real team, the pick must be the first player listed for the first
      // real team of the menu.
      if (by_team_rounds.count(place.round) != 0) {
        AvailableOfRealTeam(*reference, 1, 1, listed);
      } else {
        // Finds the first position with room: with ten starting pitchers drafted position 1 is
        // full, so round 11 expects the first relief pitcher, position 2. The loop ends because
        // the quotas add up to the 60 rounds, so a team whose turn it is still has an open
        // position.
        int needed = 1;
        while (PositionFull(*reference, 1, needed)) ++needed;
        std::array<int, kMaxPerPosition> of_position{};
        AvailableAtPosition(*reference, needed, of_position);
        listed[0] = of_position[0];
      }
      EXPECT_EQ(pick.entry, listed[0]) << "not the first player listed";
    }
    ++count[static_cast<std::size_t>(place.team)][static_cast<std::size_t>(player.position)];
    PlacePick(*reference, pick.entry);
  }
  return count;
}

// A finished file: the contest header, 120 picks, both teams at the quotas.
void CheckFinished(const std::vector<std::string>& lines) {
  // One header and two teams times 60 rounds make 121 lines. A wrong count stops the check here,
  // before the first line is read.
  ASSERT_EQ(lines.size(), 121u);
  EXPECT_EQ(lines[0], kContestHeader);
  const auto count = CheckPicks(lines);
  // Index 0 is the unused position; the other eight are the quotas of the contest header in the
  // same order.
  const std::array<int, kPositionCount + 1> quotas{0, 10, 5, 5, 5, 5, 5, 5, 20};
  EXPECT_EQ(count[1], quotas);
  EXPECT_EQ(count[2], quotas);
}

// Watches every acknowledgement of a computer pick: as its key is read, the
// last line of the draft file is the pick announced on row 24 ("I picked
// NAME - ..."). Counts the acknowledgements in `checked`.
DraftPlayer::Plan WatchingAcknowledgements(Machine_& t, DraftPlayer::Plan plan, int& checked) {
  // The hook keeps references to `t` and `checked`, so both must live until the play is over. It
  // reads JUNE.90B by name and thus suits only drafts played under that name.
  plan.on_answer = [&t, &checked](const std::string& what, const ScreenImage& screen) {
    if (what != "computer") return;
    ++checked;
    const std::string row_24 = testing::RowOf(screen, 24);
    const std::size_t from = row_24.find("I picked ");
    ASSERT_NE(from, std::string::npos) << row_24;
    const std::string announced = row_24.substr(from + 9, row_24.find(" - ") - from - 9);
    const std::vector<std::string> lines = Lines(t.dir.Get("JUNE.90B"));
    ASSERT_GT(lines.size(), 1u);
    // Columns 6 to 25 of a pick line hold the name padded with blanks; it is trimmed because the
    // announcement shows it without them.
    EXPECT_EQ(TrimField(lines.back().substr(5, 20)).first, announced)
        << "line " << lines.size() << " is not the pick announced: " << row_24;
  };
  return plan;
}

TEST(PickshopTest, AWholeDraftAgainstTheComputer) {
  Machine_ t;
  int acknowledged = 0;
  Install(t, WatchingAcknowledgements(t, {}, acknowledged));
  const HandOverRequest next = Play(t);
  // Each computer pick was on the disk while its announcement waited.
  EXPECT_EQ(acknowledged, 60);
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  CheckFinished(Lines(t.dir.Get("JUNE.90B")));
  EXPECT_EQ(t.term.confirmed(), 60);

  // One screen row through the three empty list boxes that stand to the right of the position
  // boxes.
  const std::string frames =
      "║                     ║║                     ║║                     ║";
  const std::string lines[] = {"SP: 0/10", "RP: 0/ 5", "C : 0/ 5", "1B: 0/ 5",
                               "2B: 0/ 5", "3B: 0/ 5", "SS: 0/ 5", "OF: 0/20"};
  // The expected rows 1 to 24: the user's name on row 1, his position box on rows 2 to 11, the
  // computer's name on row 12 and its box on rows 13 to 22, the round on row 23 and the prompt on
  // row 24. The pointer stands only at the first position of the user's box.
  std::string expected =
      " Tigers\n╔═════════╗╔═════════════════════╗╔═════════════════════╗"
      "╔═════════════════════╗\n";
  for (int p = 0; p < 8; ++p)
    expected += "║" + std::string(p == 0 ? "►" : " ") + lines[p] + "║" + frames + "\n";
  expected += "╚═════════╝" + frames + "\n Quimboes  " + frames + "\n╔═════════╗" + frames + "\n";
  for (int p = 0; p < 8; ++p) expected += "║ " + lines[p] + "║" + frames + "\n";
  expected += "╚═════════╝" + frames +
              "\n Round: 1  ╚═════════════════════╝╚═════════════════════╝╚═════════════════════╝\n"
              " Select next pick by POSITION by moving the arrow and pressing the space bar\n";
  EXPECT_EQ(testing::RowsOf(t.term.first_turn(), 1, 24), expected);
  // Cells are counted from 0 with 80 to a row, so 23 * 80 + 1 is row 24, column 2, the first
  // letter of the prompt after its leading blank.
  EXPECT_EQ(t.term.first_turn().cells[23 * 80 + 1].attr, kReverse);

  // The first computer pick, its acknowledgement, then round 2 and the end.
  EXPECT_TRUE(t.term.Seen(25, "Hit a key to acknowledge this pick and proceed ...."));
  EXPECT_TRUE(t.term.Seen(24, "I picked "));
  EXPECT_TRUE(t.term.Seen(23, " Round: 2 "));
  EXPECT_TRUE(t.term.Seen(24, "Round 60 - The draft is complete - hit a key to continue"));
  // Once the user has filled every position the computer still needs, the
  // computer says so, once.
  const auto& answered = t.term.answered();
  EXPECT_EQ(std::count(answered.begin(), answered.end(), "note"), 1);
  EXPECT_TRUE(t.term.Seen(14, "So wipe your brow, sit back, and take your time"));
}

TEST(PickshopTest, StoppedInRoundElevenAndContinuedToTheEnd) {
  Machine_ t;
  Install(t, {.quit_at_round = 11});
  EXPECT_EQ(Play(t).program, "HOMEBASE");
  const std::vector<std::string> stopped = Lines(t.dir.Get("JUNE.90B"));
  // The user quits at his turn in round 11, so ten rounds of two picks and the header are on file:
  // 21 lines.
  ASSERT_EQ(stopped.size(), 21u);
  CheckPicks(stopped);
  EXPECT_TRUE(
      t.term.Seen(24, "You pressed the Escape key. Are you sure you want to quit now? (N/Y)"));

  // A second machine that gets nothing from the first but the draft file, so the continued draft
  // can rest only on what was written to disk.
  Machine_ again;
  Install(again);
  again.dir.Put("JUNE.90B", CrLf(stopped));
  EXPECT_EQ(Play(again).program, "HOMEBASE");
  EXPECT_TRUE(
      again.term.Seen(18, "A 2 owner draft with this name exists with 10 rounds completed."));
  EXPECT_TRUE(again.term.Seen(20, "Do you want to continue or get a printout of this draft (Y/N)"));
  const std::vector<std::string> finished = Lines(again.dir.Get("JUNE.90B"));
  CheckFinished(finished);
  // Continuing must append to the file and leave the lines already there as they were.
  EXPECT_EQ(First(finished, 21), stopped);
  // Ten of the user's 60 picks were read back from the file, so he confirms 50 more.
  EXPECT_EQ(again.term.confirmed(), 50);
}

TEST(PickshopTest, TheDraftFileDialog) {
  // Most cases cut their file from this draft. Eight lines are the header and seven picks, which
  // is three whole rounds of two teams and a half one: the dialog keeps six picks, so seven lines
  // remain in the file.
  const std::vector<std::string> finished = FinishedDraft();
  std::vector<std::string> wrong_player = First(finished, 8);
  wrong_player[3].replace(5, 6, "Nobody");
  std::vector<std::string> bad_order = First(finished, 8);
  // Index 2 is the third column of the header, the order code.
  bad_order[0][2] = 'X';
  // Seven pick lines, every line ended by CR alone.
  std::string cr_only;
  for (const std::string& line : First(finished, 8)) cr_only += line + "\r";
  // The header fills its 37 columns exactly, so the added text begins in column 38.
  const std::string run_on = kContestHeader + "   written over\r\n" + finished[1] + "\r\n";
  const std::string no_pick = CrLf(First(finished, 3)) + "Dear owner, here are my picks\r\n";
  // A case gives the file before either as lines, which get CR LF, or as raw bytes when the line
  // ends themselves matter. The members with defaults come last so that most cases can leave them
  // out.
  struct Case {
    const char* name;
    std::vector<std::string> file;  // JUNE.90B before; none when empty
    DraftPlayer::Plan plan;
    std::vector<std::string> after;  // JUNE.90B after
    std::vector<std::pair<int, std::string>> seen;
    int beeps = 0;
    std::string bytes = {};   // JUNE.90B before, byte for byte, in place of `file`
    bool untouched = false;   // JUNE.90B after is `bytes`
    std::string backup = {};  // JUNE.B90 after; none when empty
  } cases[] = {
      {"an empty name and a name with a point are refused with a beep",
       {},
       {.names = {"", "A.B", "JUNE"}, .quit_at_round = 1},
       {kContestHeader},
       {{22, "(There are no prior drafts on this disk for your league choice.)"},
        {24, "Enter a filename for this draft of 8 characters or less"}},
       2},
      {"Escape at the name: back to HOMEBASE, no file written", {}, {.names = {"\x1b"}}, {}, {}},
      {"seven pick lines continue as three rounds, the seventh dropped",
       First(finished, 8),
       {.quit_at_round = 4},
       First(finished, 7),
       {{1, "JUNE    .90B"},
        {22, "Prior drafts are shown at top with remaining space - 15000 Bytes needed!"},
        {24, "Enter a filename for this draft - do not include the .90B"},
        {18, "A 2 owner draft with this name exists with 3 rounds completed."}}},
      {"N starts the draft anew under the same name, the old one kept as JUNE.B90",
       First(finished, 8),
       {.continue_answer = 'n', .quit_at_round = 1},
       {kContestHeader},
       {},
       0,
       {},
       false,
       CrLf(First(finished, 8))},
      {"lines ended by CR alone continue as three rounds, written back with CR LF",
       {},
       {.quit_at_round = 4},
       First(finished, 7),
       {{18, "A 2 owner draft with this name exists with 3 rounds completed."}},
       0,
       cr_only},
      {"N over lines ended by CR alone keeps them byte for byte",
       {},
       {.continue_answer = 'n', .quit_at_round = 1},
       {kContestHeader},
       {},
       0,
       cr_only,
       false,
       cr_only},
      {"more than a header on the first line: told, the file untouched",
       {},
       {.names = {"JUNE", "\x1b"}},
       {},
       {{18, "JUNE.90B cannot be played, so it is left as it is:"},
        {19, "Its first line holds more than a draft header (columns 38 on are not blank)."}},
       1,
       run_on,
       true},
      {"a line that is no pick line: told, the file untouched",
       {},
       {.names = {"JUNE", "\x1b"}},
       {},
       {{19, "Pick 3 (line 4) names no player number."}},
       1,
       no_pick,
       true},
      {"a finished draft ends at once",
       finished,
       {},
       finished,
       {{24, "Round 60 - The draft is complete - hit a key to continue"}}},
      {"an order code that cannot be played: told, the file untouched",
       bad_order,
       {.names = {"JUNE", "\x1b"}},
       bad_order,
       {{18, "JUNE.90B cannot be played, so it is left as it is:"},
        {19, "Its order code is \"X\"; only F (team order) and S (serpentine) can be played."}},
       1},
      {"a pick that is not the data base's player: told, the file untouched",
       wrong_player,
       {.names = {"JUNE", "\x1b"}},
       wrong_player,
       {{19, "Pick 3 (line 4) is not player"}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine_ t;
    Install(t, c.plan);
    if (!c.file.empty()) t.dir.Put("JUNE.90B", CrLf(c.file));
    // Raw bytes go in without CrLf, which would add the line ends that these cases are meant to
    // lack.
    if (!c.bytes.empty()) t.dir.Put("JUNE.90B", c.bytes);
    EXPECT_EQ(Play(t).program, "HOMEBASE");
    if (c.untouched) {
      EXPECT_EQ(t.dir.Get("JUNE.90B"), c.bytes);
    } else {
      // An empty `after` means that no draft file may exist, as after Escape at the name prompt.
      EXPECT_EQ(t.dir.Has("JUNE.90B"), !c.after.empty());
      EXPECT_EQ(t.dir.Get("JUNE.90B"), CrLf(c.after));
    }
    // The old draft is kept as JUNE.B90 only when it is started anew; in the other cases the mere
    // presence of that file is a failure.
    EXPECT_EQ(t.dir.Has("JUNE.B90"), !c.backup.empty());
    if (!c.backup.empty()) {
      EXPECT_EQ(t.dir.Get("JUNE.B90"), c.backup);
    }
    for (const auto& [row, text] : c.seen) {
      EXPECT_TRUE(t.term.Seen(row, text)) << "row " << row << ": " << text;
    }
    // The count is exact, so a beep too many fails as well: the two bad names give 2, each refused
    // file 1, a plain continuation none.
    EXPECT_EQ(t.term.beeps(), c.beeps);
  }
}

TEST(PickshopTest, AFullPositionIsRefused) {
  // Team 1 has its five shortstops, team 2 five catchers.
  auto state = Reference();
  // The position lists are asked for afresh before each pick, since the first player listed has
  // just been taken. In team order the first pick of a round is team 1's, so position 7 goes to
  // team 1 and position 3 to team 2.
  std::vector<std::string> lines{kContestHeader};
  for (int round = 1; round <= 5; ++round) {
    for (int position : {7, 3}) {
      std::array<int, kMaxPerPosition> listed{};
      AvailableAtPosition(*state, position, listed);
      lines.push_back(PickLineOf(*state, listed[0]));
      PlacePick(*state, listed[0]);
    }
  }
  const Key down = key::Ext(key::kDown);
  // The pointer starts at position 1, so six steps down reach position 7, the shortstop, and the
  // space bar selects it.
  const std::vector<Key> to_shortstop = {down, down, down, down, down, down, kSpace};
  // A free agent at the full position: his name, then the shortstop in the
  // position box; the real team is the first of the menu.
  std::vector<Key> free_agent = {key::Ext(key::F(3))};
  for (char c : std::string("Late, Signing\r")) free_agent.push_back(key::Char(c));
  free_agent.insert(free_agent.end(), to_shortstop.begin(), to_shortstop.end());
  Machine_ t;
  // Five rounds are on file, so the user's turn is in round 6. He tries the full position twice,
  // once from the menu and once with a new free agent, and then quits without a pick.
  Install(t, {.quit_at_round = 6, .forced = {to_shortstop, free_agent}});
  t.dir.Put("JUNE.90B", CrLf(lines));
  EXPECT_EQ(Play(t).program, "HOMEBASE");
  EXPECT_TRUE(t.term.Seen(24, "You have already filled that position - hit a key to pick again"));
  // The position box starts its lines on row 3, so the seventh position is on row 9.
  EXPECT_TRUE(t.term.Seen(9, "SS: 5/ 5"));
  EXPECT_TRUE(t.term.Seen(24, "Shortstop filled - please try again - Hit any key to continue"));
  // One beep for each of the two refusals.
  EXPECT_EQ(t.term.beeps(), 2);
  EXPECT_EQ(t.dir.Get("JUNE.90B"), CrLf(lines));
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Delivered("MASTER.S90")) << "no free agent added";
}

TEST(PickshopTest, PicksByRealTeamAndTheWayBackFromTheConfirmation) {
  // The four answers are used up in order: Escape turns the first pick down and "y" takes the
  // next; in round 2 "n" turns down and Enter takes. Both ways of saying no and both of saying yes
  // are covered.
  Machine_ t;
  // Round 1 by real team (the first team, Baltimore), reconsidered once;
  // round 2 from the starting pitchers, reconsidered once.
  Install(t, {.quit_at_round = 3,
              .by_team_rounds = {1},
              .confirm_answers = {kEsc, key::Char('y'), key::Char('n'), key::Char('\r')}});
  EXPECT_EQ(Play(t).program, "HOMEBASE");
  const std::vector<std::string> lines = Lines(t.dir.Get("JUNE.90B"));
  // The header and two rounds of two picks.
  ASSERT_EQ(lines.size(), 5u);
  CheckPicks(lines, {1});
  // The real team's code begins in column 29 of a pick line.
  EXPECT_EQ(lines[1].substr(28), "BAL");
  EXPECT_TRUE(t.term.Seen(24, "Select the real team to work on or Esc (back up)"));
  EXPECT_TRUE(t.term.Seen(1, "Baltimore Orioles"));
  // A team list shows each player's position where the team code would be.
  EXPECT_TRUE(t.term.Seen(3, "-SP║"));

  // Reconsidered: a player of a team list goes back to the position menu, one
  // of a position's list to that list.
  const std::vector<std::string>& answered = t.term.answered();
  // Collects the step that directly follows each refusal. The bound `i + 1 < answered.size()`
  // keeps the look ahead inside the list when a refusal is its last entry.
  std::vector<std::string> after_reconsidering;
  for (std::size_t i = 0; i + 1 < answered.size(); ++i) {
    if (answered[i] == "confirm:no") after_reconsidering.push_back(answered[i + 1]);
  }
  EXPECT_EQ(after_reconsidering, (std::vector<std::string>{"position:team", "list"}));

  // A new free agent reconsidered: the list of his position follows, and he
  // stays in the data base.
  std::vector<Key> free_agent = {key::Ext(key::F(3))};
  // The blank after Enter selects the position at which the pointer already stands, the starting
  // pitchers.
  for (char c : std::string("Late, Signing\r ")) free_agent.push_back(key::Char(c));
  Machine_ agent;
  Install(agent, {.quit_at_round = 2, .forced = {free_agent}, .confirm_answers = {kEsc}});
  EXPECT_EQ(Play(agent).program, "HOMEBASE");
  const std::vector<std::string>& steps = agent.term.answered();
  const auto no = std::find(steps.begin(), steps.end(), "confirm:no");
  // Both conditions are needed before `no[1]` may be read: a refusal was found, and a step follows
  // it.
  ASSERT_TRUE(no != steps.end() && no + 1 != steps.end());
  EXPECT_EQ(no[1], "list");
  // Answers and screens share one index, so the step after the refusal leads to the screen on
  // which it was answered.
  const std::size_t list = static_cast<std::size_t>(no - steps.begin()) + 1;
  EXPECT_NE(testing::RowOf(agent.term.AnsweredScreen(list), 1).find(" Starting Pitchers "),
            std::string::npos);
  // The reference draft is built from the delivered data base, which lacks the new free agent, so
  // a pick of him in place of the first player listed would fail here.
  CheckPicks(Lines(agent.dir.Get("JUNE.90B")));
  // The record holds the name in 20 columns and then the position: 13 letters, 7 blanks and "1"
  // for a starting pitcher make the 21 characters compared.
  EXPECT_EQ(Lines(agent.dir.Get("MASTER.S90")).back().substr(10, 21), "Late, Signing       1");
}

TEST(PickshopTest, TheDraftersAidOffersThreePicksToTakeOrTurnDown) {
  // Teams 1 and 2 at the keyboard, team 3 the computer's; round 1 is done.
  const std::string header =
      " 3F600011111111111111"
      "10 5 5 5 5 5 520";
  auto state = Reference();
  // The state from Reference is set up for two teams; beginning the draft with this header makes
  // it three, so that round 1 has three turns.
  BeginDraft(*state, CheckDraftFile({header}, state->positions).header);
  std::vector<std::string> lines{header};
  // One pick each for teams 1, 2 and 3. Team 3, the computer's, gets a catcher, which shows up
  // later as 1/ 5 in its position box.
  for (int position : {1, 2, 3}) {
    std::array<int, kMaxPerPosition> listed{};
    AvailableAtPosition(*state, position, listed);
    lines.push_back(PickLineOf(*state, listed[0]));
    PlacePick(*state, listed[0]);
  }
  // The aid is offered in rounds 2 and 3. "2" takes the second suggestion, Escape turns the offer
  // down, and the user quits in round 4.
  Machine_ t;
  int acknowledged = 0;
  Install(t, WatchingAcknowledgements(
                 t, {.aid_answer = 'y', .quit_at_round = 4, .aid_answers = {key::Char('2'), kEsc}},
                 acknowledged));
  t.dir.Put("JUNE.90B", CrLf(lines));
  EXPECT_EQ(Play(t).program, "HOMEBASE");
  // The suggestion taken was on the disk while its announcement waited.
  EXPECT_EQ(acknowledged, 1);
  EXPECT_TRUE(t.term.Seen(22, "Do you want the special drafter's aid option (Y/N)"));
  const std::vector<std::string> after = Lines(t.dir.Get("JUNE.90B"));
  // The header and three rounds of three picks.
  ASSERT_EQ(after.size(), 10u);
  EXPECT_EQ(First(after, 4), lines);

  const auto& answered = t.term.answered();
  // The positions of the two offers in the list of answers also find the screens shown before and
  // after them.
  std::vector<std::size_t> offered;
  for (std::size_t i = 0; i < answered.size(); ++i) {
    if (answered[i] == "suggestions") offered.push_back(i);
  }
  ASSERT_EQ(offered.size(), 2u);
  // Round 2: the second suggestion taken, and announced.
  const ScreenImage& round_2 = t.term.AnsweredScreen(offered[0]);
  EXPECT_EQ(testing::RowOf(round_2, 25),
            "         Select 1, 2, or 3 to pick a suggestion or ESCape to override");
  const std::string suggested = testing::RowOf(round_2, 24);
  ASSERT_EQ(suggested.substr(0, 12), "I suggest 1-") << suggested;
  const std::size_t second = suggested.find(" 2-");
  ASSERT_NE(second, std::string::npos);
  // Index 0 is the header, 1 to 3 are round 1 and 4 to 6 round 2, so index 6 is team 3's pick in
  // round 2.
  EXPECT_EQ(after[6].substr(5, 20), suggested.substr(second + 3, 20));
  // The two names must differ, or taking the first suggestion by mistake would go unnoticed.
  EXPECT_NE(suggested.substr(12, 20), suggested.substr(second + 3, 20));
  const ScreenImage& announced = t.term.AnsweredScreen(offered[0] + 1);
  EXPECT_EQ(testing::RowOf(announced, 25),
            "              Hit a key to acknowledge this pick and proceed ...");
  EXPECT_NE(
      testing::RowOf(announced, 24).find("I picked " + TrimField(after[6].substr(5, 20)).first),
      std::string::npos);
  // Round 3: turned down, the user picks for the computer's team from its
  // own position box.
  EXPECT_EQ(answered[offered[1] + 1], "position");
  EXPECT_EQ(testing::RowOf(t.term.AnsweredScreen(offered[1] + 1), 24),
            " Select next pick by POSITION by moving the arrow and pressing the space bar");
  // Row 5 is the third line of the upper position box. The 1 is the catcher that team 3 got in
  // round 1, so the box shown is the computer team's and not the user's.
  EXPECT_EQ(testing::RowOf(t.term.AnsweredScreen(offered[1] + 1), 5).substr(0, 15), "║ C : 1/ 5║");
}

TEST(PickshopTest, DraftsOfTheComputerAloneRunWithoutAKey) {
  struct Case {
    const char* name;
    std::string header;
    int league_item;
    std::string file;
    std::string row_25;  // on the last screen
  } cases[] = {
      {"two computer teams, to the end",
       " 2F601111111111111111"
       "10 5 5 5 5 5 520",
       3, "JUNE.90B", ""},
      {"eight National League teams run out of players",
       " 8S601111111111111111"
       "10 5 5 5 5 5 520",
       2, "JUNE.90N", "ran out of players at position="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine_ t;
    Install(t, {.league_item = c.league_item});
    // A file with nothing but a header is a draft with no rounds completed; it is how these cases
    // set teams and flags that the contest header does not have.
    t.dir.Put(c.file, CrLf({c.header}));
    EXPECT_EQ(Play(t).program, "HOMEBASE");
    const std::vector<std::string> lines = Lines(t.dir.Get(c.file));
    EXPECT_EQ(lines[0], c.header);
    // Splitting and joining give the same bytes only if each line ends in CR LF; a cut-off last
    // line would carry the mark that Lines adds.
    EXPECT_EQ(CrLf(lines), t.dir.Get(c.file)) << "whole lines";
    for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_GT(ParsePickLine(lines[k]).entry, 0);
    if (c.row_25.empty()) {
      EXPECT_EQ(lines.size(), 121u);
      EXPECT_TRUE(t.term.Seen(1, " Computer  2"));
      EXPECT_TRUE(t.term.Seen(24, "Round 60 - The draft is complete - hit a key to continue"));
    } else {
      EXPECT_TRUE(t.term.Seen(25, c.row_25));
      // Where the players run out depends on the draft, so only a lower limit is asked for. All 60
      // rounds of eight teams would be 480 picks.
      EXPECT_GT(lines.size(), 100u);
    }
    EXPECT_FALSE(t.term.Seen(25, "Hit a key to acknowledge"));
    // Only the end is waited for: its notice and the output question.
    const std::vector<std::string> keys(t.term.answered().begin() + 2, t.term.answered().end());
    EXPECT_EQ(keys, (std::vector<std::string>{c.row_25.empty() ? "complete" : "notice", "output"}));
  }
}

TEST(PickshopTest, StartUp) {
  struct Case {
    const char* name;
    std::string setup;
    // Runs after Install and changes the directory it has filled; nullptr leaves the directory as
    // it is.
    std::function<void(Machine_&)> prepare;
    DraftPlayer::Plan plan;
    HandOverRequest next;
    std::vector<std::pair<int, std::string>> seen;
    std::string draft_file;             // written, or none
    std::string first_row = " Tigers";  // row 1 at the first turn
    // Rows as they stood when the last key was read, whole.
    std::vector<std::pair<int, std::string>> last_rows = {};
  } cases[] = {
      {"no setup name: asked for and handed back",
       "",
       nullptr,
       {.setup_name = "mypool", .quit_at_round = 1},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{24, "Enter the setup filename of this pool"}, {12, "MYPOOL"}},
       "JUNE.90B"},
      {"a setup name without extension reads NAME.CRL",
       "MYPOOL",
       nullptr,
       {.quit_at_round = 1},
       {"HOMEBASE", "MYPOOL"},
       {},
       "JUNE.90B"},
      {"the league menu and the National League",
       "MYPOOL.CRL",
       nullptr,
       {.league_item = 2, .quit_at_round = 1},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{22, "You must choose Both Leagues (this year) to enter the contest"},
        {20, "You may choose to include players from either or both leagues in this draft."},
        {24, "Pick the League by moving the pointer and selecting with the space bar"},
        {10, "║►American League ║"}},
       "JUNE.90N"},
      {"a missing team file",
       "MYPOOL.CRL",
       [](Machine_& m) { std::filesystem::remove(m.dir.path() / "BASEBALL.TEM"); },
       {},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{22, "*****FILE BASEBALL.TEM IS NOT ON DISK"},
        {24, "BASEBALL.TEM must be on the disk (in this directory) - hit a key to continue"}},
       ""},
      {"a missing data base",
       "MYPOOL.CRL",
       [](Machine_& m) { std::filesystem::remove(m.dir.path() / "MASTER.S90"); },
       {},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{24, "MASTER.S90 must be on the disk (in this directory) - hit a key to continue"}},
       "",
       "",
       {{22, "*****FILE MASTER.S90 IS NOT ON DISK"}}},
      {"a long team name keeps its first 10 characters; SAMPLE has no free agents",
       "SAMPLE.CRL",
       [](Machine_& m) {
         std::vector<std::string> setup = kSetup;
         // The name is cut to its first 10 characters, "Sluggers" with the blank and the "o", and
         // the screen puts one blank before it.
         setup[1] = "Sluggers of Eastfield";
         m.dir.Put("SAMPLE.CRL", CrLf(setup));
       },
       {.quit_at_round = 1, .forced = {{key::Ext(key::F(3))}}},
       {"HOMEBASE", "SAMPLE.CRL"},
       {{24, "NO free agents with the SAMPLE setup - Hit any key to continue"}},
       "JUNE.90B",
       " Sluggers o"},
      {"a setup file of two lines is enough: the team name is line 2",
       "MYPOOL.CRL",
       [](Machine_& m) {
         m.dir.Put("MYPOOL.CRL", CrLf({"BASEBALL", "Tigers"}));
       },
       {.quit_at_round = 1},
       {"HOMEBASE", "MYPOOL.CRL"},
       {},
       "JUNE.90B",
       " Tigers"},
      {"a setup file without a line 2 goes to the general error handler",
       "MYPOOL.CRL",
       [](Machine_& m) { m.dir.Put("MYPOOL.CRL", CrLf({"BASEBALL"})); },
       {},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{21, "Press any key to return to the main menu"}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine_ t;
    Install(t, c.plan);
    if (c.prepare) c.prepare(t);
    const HandOverRequest next = Play(t, c.setup);
    EXPECT_EQ(next.program, c.next.program);
    // A usable name goes back as it was handed over, so "MYPOOL" returns without an extension.
    // Only a name typed at the prompt is replaced by its file name: "mypool" comes back as
    // "MYPOOL.CRL".
    EXPECT_EQ(next.setup_file_name, c.next.setup_file_name);
    for (const auto& [row, text] : c.seen) {
      EXPECT_TRUE(t.term.Seen(row, text)) << "row " << row << ": " << text;
    }
    for (const auto& [row, text] : c.last_rows) {
      // Keeps the subtraction below from wrapping round when no key was read.
      ASSERT_GT(t.term.keys_read(), 0u);
      // The whole row is compared, not a part of it. The contest note on row 22 is longer than the
      // notice of the missing file, so without the clearing of the row its tail would remain
      // behind the notice, which a search for the text would not reveal.
      EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(t.term.keys_read() - 1), row), text);
    }
    if (c.draft_file.empty()) {
      EXPECT_FALSE(t.dir.Has("JUNE.90B"));
    } else {
      // The user quits in round 1 before any pick, so the file holds its header and nothing else.
      EXPECT_EQ(t.dir.Get(c.draft_file), CrLf({kContestHeader}));
      EXPECT_EQ(testing::RowOf(t.term.first_turn(), 1), c.first_row);
    }
  }
}

TEST(PickshopTest, TheLoadCountsEveryTenthRecordOnTheLineOfTheRecordCount) {
  Machine_ t;
  Install(t);
  auto ps = std::make_unique<Pickshop>(t.m);
  // StartPickshop is called directly here, so the test sets the name that RunPickshop would have
  // stored.
  ps->shared_setup_file_name = "MYPOOL.CRL";
  ASSERT_FALSE(StartPickshop(*ps, EnvOf(t)).has_value());
  // With 561 records the last number shown is 560. Each number has a blank on both sides: the 34
  // characters of text, nine numbers of 4 and two of 5 fill the 80 columns exactly, so 120 starts
  // the next row, and each full row after that holds sixteen numbers.
  EXPECT_EQ(testing::RowsOf(t.m.screen.image(), 15, 18),
            "Reading the 561 player data base:  10  20  30  40  50  60  70  80  90  100  110\n"
            " 120  130  140  150  160  170  180  190  200  210  220  230  240  250  260  270\n"
            " 280  290  300  310  320  330  340  350  360  370  380  390  400  410  420  430\n"
            " 440  450  460  470  480  490  500  510  520  530  540  550  560\n");
}

TEST(PickshopTest, AFailingFileOperationKeepsEveryWholePickAndLeadsBackToHomebase) {
  // The draft as it is written without a fault: three rounds.
  std::string full;
  {
    // A run without a fault gives the bytes against which every run with a fault is measured; the
    // fixed seed makes the two comparable.
    Machine_ whole;
    Install(whole, {.quit_at_round = 4});
    EXPECT_EQ(Play(whole).program, "HOMEBASE");
    full = whole.dir.Get("JUNE.90B");
    ASSERT_EQ(Lines(full).size(), 7u);
  }
  int cut_in_the_draft = 0;
  HandOverRequest next;
  const int walked = testing::FailEachOperation<Machine_>(
      ENOSPC, [](Machine_& m) { Install(m, {.quit_at_round = 4}); },
      [&](Machine_& m) {
        // Cleared first, so that the result of the run before cannot stand in for one that this
        // run did not return.
        next = {};
        next = RunPickshop(m.m, "MYPOOL.CRL", EnvOf(m));
      },
      [&](Machine_& m, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        EXPECT_EQ(next.program, "HOMEBASE");
        EXPECT_EQ(m.term.failure(), "");
        const std::string file = m.dir.Has("JUNE.90B") ? m.dir.Get("JUNE.90B") : "";
        const bool notice =
            m.term.Seen(20, "Your disk is full, put in a different disk or erase some files");
        // A file shorter than the full one means that the fault hit before the last pick was
        // written, and then the user must have been told. A fault that left the file complete
        // needs no such notice.
        if (file.size() < full.size()) {
          EXPECT_TRUE(notice);
        }
        // What is on disk must be the beginning of the faultless draft. Together with the line end
        // checked next, this rules out changed lines and half-written ones.
        EXPECT_EQ(full.substr(0, file.size()), file) << "not whole lines of the draft";
        EXPECT_TRUE(file.empty() || file.ends_with("\r\n"));
        const std::size_t lines = Lines(file).size();
        // Two to six lines are a header with one to five picks. A fault at the append of picks 2
        // to 6 leaves just these, which is where the 5 expected below comes from.
        if (lines >= 2 && lines < 7) ++cut_in_the_draft;
      });
  EXPECT_GT(walked, 10);
  EXPECT_GE(cut_in_the_draft, 5) << "a fault at each pick's append";
}

TEST(PickshopTest, StartingAnewKeepsTheOldDraftWholeInOneOfTwoFilesWhateverFails) {
  const std::string old = CrLf(First(FinishedDraft(), 8));
  int kept_aside = 0;
  const int walked = testing::FailEachOperation<Machine_>(
      ENOSPC,
      [&old](Machine_& m) {
        // "n" starts the draft anew over the old file, and the user quits before a pick, so the
        // faults fall on the start-up, the backup and the new header.
        Install(m, {.continue_answer = 'n', .quit_at_round = 1});
        m.dir.Put("JUNE.90B", old);
      },
      [](Machine_& m) { RunPickshop(m.m, "MYPOOL.CRL", EnvOf(m)); },
      [&](Machine_& m, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        // The old draft is compared byte for byte in both places, so a shortened copy does not
        // count as kept.
        const bool in_draft = m.dir.Get("JUNE.90B") == old;
        const bool in_backup = m.dir.Has("JUNE.B90") && m.dir.Get("JUNE.B90") == old;
        EXPECT_TRUE(in_draft || in_backup);
        // Both files hold the old draft when the fault comes after the backup is made and before
        // the new header has replaced the original. Counting this proves that the walk reached
        // that moment.
        if (in_draft && in_backup) ++kept_aside;
      });
  EXPECT_GT(walked, 10);
  EXPECT_GE(kept_aside, 1) << "a fault at the fresh header, after the backup";
}

TEST(PickshopTest, AReviewIsNeverWrittenOverTheDraftOrTheDataBase) {
  struct Row {
    const char* name;
    const char* typed;  // after F4, up to the way back to the draft
    const char* notice;
  } rows[] = {
      {"the draft being played", "fcon.90b\r\x1b\x1b",
       "*****con.90b IS ONE OF THE SUITE'S OWN FILES"},
      {"the data base", "fMaster.S90\r\x1b\x1b", "*****Master.S90 IS ONE OF THE SUITE'S OWN FILES"},
      {"an old report, Escape at the overwrite question", "fOLD.RPT\r\x1b\x1b",
       "FILE OLD.RPT ALREADY EXISTS - OK TO OVERWRITE (Y/N)?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Key> keys{key::Ext(key::F(4))};
    // The text goes in one key at a time, the control characters included: \r is Enter and \x1b
    // Escape.
    for (const char* c = row.typed; *c != '\0'; ++c) keys.push_back(key::Char(*c));
    Machine_ t;
    // The draft is named CON, so its file is CON.90B. The first row types that name in small
    // letters and must still be refused.
    Install(t, {.names = {"CON"}, .quit_at_round = 2, .forced = {keys}});
    t.dir.Put("OLD.RPT", "old\r\n");
    EXPECT_EQ(Play(t).program, "HOMEBASE");
    // Refusals begin with asterisks and stand on row 22; the question about overwriting stands on
    // row 24.
    EXPECT_TRUE(t.term.Seen(row.notice[0] == '*' ? 22 : 24, row.notice));
    const std::vector<std::string> draft = Lines(t.dir.Get("CON.90B"));
    // The review must not disturb the draft either: the header and both picks of round 1 are there
    // after the return from it.
    ASSERT_EQ(draft.size(), 3u);
    EXPECT_EQ(draft[0], kContestHeader);
    CheckPicks(draft);
    EXPECT_EQ(t.dir.Get("MASTER.S90"), Delivered("MASTER.S90"));
    EXPECT_EQ(t.dir.Get("OLD.RPT"), "old\r\n");
  }
}

TEST(PickshopTest, HomebaseHandsOverAndGetsTheSetupNameBack) {
  Machine_ t;
  Install(t, {.quit_at_round = 2});
  std::vector<std::string> trail;
  testing::ProgramTable programs{{"HOMEBASE", RunHomebase},
                                 {"PICKSHOP", [&](Machine& m, const std::string& setup) {
                                    // The wrapper passes the test's environment; the form of
                                    // RunPickshop without one would take the seed from the process
                                    // environment.
                                    return RunPickshop(m, setup, EnvOf(t));
                                  }}};
  const HandOverRequest end =
      testing::FollowHandOvers(t.m, programs, {"HOMEBASE", "MYPOOL.CRL"}, &trail);
  // PICKSHOP hands back to HOMEBASE with the setup name it was given, and HOMEBASE then ends the
  // chain with an empty program name.
  EXPECT_EQ(trail, (std::vector<std::string>{"HOMEBASE", "PICKSHOP", "HOMEBASE"}));
  EXPECT_EQ(end.program, "");
  EXPECT_EQ(end.setup_file_name, "MYPOOL.CRL");
  EXPECT_EQ(Lines(t.dir.Get("JUNE.90B")).size(), 3u);
}

}  // namespace
}  // namespace zolp
