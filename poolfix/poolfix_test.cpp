/*
 * Runs the whole editor against a scripted terminal and a directory of test files, then checks the
 * hand-over, the screens and the exact bytes of the data base. A test queues its keys first;
 * RunPoolfix then plays them from the main screen through lists and menus to the finish question.
 * Screens are looked up by the number of the key about to be read, counted from 0, so adding a key
 * to a script shifts the later screen numbers. Expected files are built by editing a copy of the
 * starting records. Later tests add a changing file, failing operations and the round trip through
 * HOMEBASE.
 */
#include "poolfix/poolfix.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/error_handler.h"
#include "gamedata/gamedata_fixture.h"
#include "homebase/homebase.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;

const Key kUp = key::Ext(key::kUp), kDown = key::Ext(key::kDown), kPgUp = key::Ext(key::kPgUp),
          kPgDn = key::Ext(key::kPgDn), kF2 = key::Ext(key::F(2)), kF3 = key::Ext(key::F(3)),
          kSpace = key::Char(' '), kEsc = key::Char('\x1b'), kEnter = key::Char('\r'),
          kTab = key::Char('\t');

// Fills a record up to its 80 characters; the line end is added by CrLf. A longer text would be
// cut without notice.
std::string Padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

// Five players: three starting pitchers (Abbott of team 3; Boddicker of team
// 2, inactive; Zimmer of team 12, whose columns 5-10 are blank), a shortstop
// and an outfielder of team 12.
const std::vector<std::string> kRecords = {
    Padded("    1  35 Abbott, Jim         1 3  5443 392115 12  0"),
    Padded("    1   11Boddicker, Mike     1 2  4495 400145 15  0"),
    Padded("          Zimmer, Bob         112  7321 301 88 11  0"),
    Padded("    7  10 Ripken, Cal         7 1 21428 264 80166 93  3"),
    Padded("    8 150 Henderson, Rickey   812122669 274113148 57 77"),
};

// Called without records it gives the starting file; called with an edited copy it gives the file
// expected after a run.
std::string Base(std::vector<std::string> records = kRecords) {
  return CrLf(records);
}

std::string Teams() {
  return testing_gamedata::TeamFileText(testing_gamedata::NumberedTeams(26));
}

const std::vector<std::string>& kSetup = testing_gamedata::kTigersSetup;

// The keys of a text typed ("\r" is Enter, "\x1b" Escape).
std::vector<Key> Typed(std::string_view text) {
  // Each character becomes one key, so control characters can stand inside the text: "b-5\r" is B,
  // the answer -5 and Enter.
  std::vector<Key> keys;
  for (char c : text) keys.push_back(key::Char(c));
  return keys;
}

// The keys that open the command menu of the n-th starting pitcher.
std::vector<Key> Pitcher(int n) {
  // The first space bar takes the position under the arrow, which starts on SP. The list opens
  // with its pointer on the first player, so n - 1 steps down reach the n-th: 3 gives space, down,
  // down, space. Since the three pitchers are the first three records, n is also the record
  // number.
  std::vector<Key> keys{kSpace};
  for (int i = 1; i < n; ++i) keys.push_back(kDown);
  keys.push_back(kSpace);
  return keys;
}

// Holds one machine with the three files the editor reads at start-up. Tests that need several
// runs, or another kind of terminal, leave t alone and call Install on machines of their own.
struct PoolfixTest : ::testing::Test {
  testing::TestMachine t;
  void SetUp() override { Install(t); }
  // A template because the machine's type depends on its terminal, and static so that tests
  // outside this fixture can call it.
  template <typename M>
  static void Install(M& m) {
    m.dir.Put("MYPOOL.CRL", CrLf(kSetup));
    m.dir.Put("BASEBALL.TEM", Teams());
    m.dir.Put("MASTER.S90", Base());
  }
  // Keys are only queued here; nothing reacts until Run. Several calls add to the same script in
  // order.
  void Press(const std::vector<Key>& keys) {
    for (Key k : keys) t.term.Press(k);
  }
  // Keys left over mean that the editor ended earlier than the script intended, so a run that took
  // a wrong turn fails even if its result looks right.
  HandOverRequest Run(const std::string& setup = "MYPOOL.CRL") {
    HandOverRequest next = RunPoolfix(t.m, setup);
    EXPECT_EQ(t.term.pending(), 0u) << "keys left over";
    return next;
  }
};

// Compares all 25 rows, so any shift of a box, prompt or label shows. The screen is the one at the
// first key read, before Escape has any effect.
TEST_F(PoolfixTest, TheMainScreenAsDrawn) {
  Press({kEsc, key::Char('y')});
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  const std::string frames =
      "║                     ║║                     ║║                     ║";
  // Trailing blanks of a row are not part of the comparison: row 1 is 80 columns wide but expected
  // as " Positions".
  std::string expected =
      " Positions\n"
      "╔═══╤═══╗  ╔═════════════════════╗╔═════════════════════╗╔═════════════════════╗\n"
      "║►SP│ 2B║  " +
      frames +
      "\n"
      "║ RP│ 3B║  " +
      frames +
      "\n"
      "║ C │ SS║  " +
      frames +
      "\n"
      "║ 1B│ OF║  " +
      frames +
      "\n"
      "╚═══╧═══╝  " +
      frames +
      "\n"
      "╔════╤════╗" +
      frames + "\n";
  // Rows 9 to 21 hold the 26 teams in two columns, the right one 13 ahead: the first row pairs T1
  // with T14, the last T13 with T26. Each label is filled to 4 characters to keep the borders in
  // line.
  for (int k = 1; k <= 13; ++k) {
    std::string left = " T" + std::to_string(k), right = " T" + std::to_string(k + 13);
    left.resize(4, ' ');
    right.resize(4, ' ');
    expected += "║" + left + "│" + right + "║" + frames + "\n";
  }
  expected += "╚════╧════╝" + frames +
              "\n"
              "           ╚═════════════════════╝╚═════════════════════╝╚═════════════════════╝\n"
              "        Select POSITION by moving the arrow and pressing the space bar\n"
              "  F1-Help F2-Find Player by Real Team F3-Show New Position F4-Show Bid Price\n";
  EXPECT_EQ(testing::RowsOf(t.term.ScreenAtKey(0), 1, 25), expected);
  // Cells are counted from 0 along the rows, so this is row 25, column 3: the "F" of "F1-Help"
  // behind its two blanks.
  EXPECT_EQ(t.term.ScreenAtKey(0).cells[24 * 80 + 2].attr, kReverse);
  EXPECT_TRUE(
      t.term.Seen(24, "You pressed the Escape key. Are you finished making changes? (Y/N)"));
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Base()) << "nothing written without a player's menu";
}

// Each case plays one visit to a player's menu and compares the whole file afterwards. Closing the
// menu writes the four fields even if no command was given, so nearly every case for pitcher 3
// expects his blank columns 5-10 filled: "0   00" is 0 in column 5, the price 0 right-aligned in
// columns 6-9 and the mark 0 in column 10.
TEST_F(PoolfixTest, CommandMenuPaths) {
  // One stretch of a record expected to differ from the start. Record and column both count from
  // 1, and the text replaces as many characters as it has: {3, 32, " 7"} puts team 7 into columns
  // 32-33 of the third record.
  struct Edit {
    int record;
    int first_column;
    std::string text;
  };
  // The menu of a starting pitcher: 3 is Zimmer (blank columns 5-10), 2
  // Boddicker (inactive).
  struct Case {
    // The keys must include the one that closes the menu, normally Escape. Choosing a new real
    // team closes it by itself, so that case ends with the space bar. A notice takes one key of
    // its own: in "b7x\rx" the first x belongs to the answer and the second dismisses the refusal.
    const char* name;
    int pitcher;
    std::vector<Key> keys;  // in his menu, up to its end
    std::vector<Edit> edits;
    // Row and text pairs that must have been on the screen at some time during the run, in any
    // order. A list starts on row 3, so pitcher 2 appears on row 4 and pitcher 3 on row 5.
    std::vector<std::pair<int, std::string>> seen;
  } cases[] = {
      {"Escape writes the four fields even when nothing changed: blanks become 0",
       3,
       {kEsc},
       {{3, 5, "0   00"}},
       {{25, "Enter the letter corresponding to your choice or Escape when you are done."},
        {24, "Edit (R)eal Team, (P)osition, Make (I)nactive, edit (B)id price, or ESCape"}}},
      {"I makes him inactive: 1 in column 10, -NA in the list only",
       3,
       {key::Char('i'), kEsc},
       {{3, 5, "0   01"}},
       {{24, "Edit (R)eal Team, (P)osition, (A)ctivate, edit (B)id price, or ESCape"},
        {5, "Zimmer, Bob  -NA-T12"}}},
      {"A activates an inactive player: -OK in the list",
       2,
       {key::Char('A'), kEsc},
       {{2, 10, "0"}},
       {{4, "Boddicker, Mi-OK-T2"}}},
      {"I then A in one menu leaves him active",
       3,
       {key::Char('i'), key::Char('a'), kEsc},
       {{3, 5, "0   00"}},
       {}},
      {"B with 25",
       3,
       {key::Char('b'), key::Char('2'), key::Char('5'), kEnter, kEsc},
       {{3, 5, "0  250"}},
       {{24, "Recommended price:  0 Enter new price or ENTER25"}, {1, "New Price: 25"}}},
      {"B with 12.5 keeps the fraction",
       3,
       {key::Char('b'), key::Char('1'), key::Char('2'), key::Char('.'), key::Char('5'), kEnter,
        kEsc},
       {{3, 5, "012.50"}},
       {}},
      {"B with -5",
       3,
       {key::Char('B'), key::Char('-'), key::Char('5'), kEnter, kEsc},
       {{3, 5, "0  -50"}},
       {}},
      {"B answered with Enter, 0 or Escape keeps the price",
       3,
       {key::Char('b'), kEnter, key::Char('b'), key::Char('0'), kEnter, key::Char('b'),
        key::Char('7'), kEsc, kEsc},
       {{3, 5, "0   00"}},
       {}},
      {"B with 1,000, 1e3 or 7x is refused with a notice, the price kept",
       1,
       Typed("b1,000\rxb1e3\rxb7x\rx\x1b"),
       {{1, 5, "1  350"}},
       {{24, "A bid price is a plain number, such as 25 or 12.5 - the price stays 35"},
        {25, "Hit any key to continue"}}},
      {"a refusal after a negative price names it after a blank",
       3,
       Typed("b-5\rb12345\rx\x1b"),
       {{3, 5, "0  -50"}},
       {{24, "A bid price must fit in 4 characters (-999 to 9999) - the price stays -5"}}},
      {"R with a team writes at once and ends the menu",
       3,
       {key::Char('r'), kDown, kDown, kDown, kDown, kDown, kDown, kSpace},
       {{3, 5, "0   00"}, {3, 32, " 7"}},
       {{24, "Select the new real team of Zimmer, Bob       or Esc (back up)"}}},
      {"R and Escape go back to the menu", 3, {key::Char('r'), kEsc, kEsc}, {{3, 5, "0   00"}}, {}},
      {"P shows a notice and changes nothing",
       3,
       {key::Char('p'), key::Char('x'), kEsc},
       {{3, 5, "0   00"}},
       {{24, "This version does not support position changes - Hit any key to continue"}}},
      {"F3 in the menu shows the new positions when the list comes back",
       3,
       {kF3, kEsc},
       {{3, 5, "0   00"}},
       {{5, "Zimmer, Bob  -  -T12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case changes its data base, so each gets a new machine with fresh files.
    testing::TestMachine run;
    Install(run);
    for (Key k : Pitcher(c.pitcher)) run.term.Press(k);
    for (Key k : c.keys) run.term.Press(k);
    run.term.Press({kEsc, kEsc, key::Char('y')});  // the list, the main screen, finished
    HandOverRequest next = RunPoolfix(run.m, "MYPOOL.CRL");
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_EQ(run.term.pending(), 0u);
    // The expected file starts from the untouched records and takes just the listed edits, so a
    // byte changed anywhere else fails the case.
    std::vector<std::string> records = kRecords;
    for (const Edit& e : c.edits) {
      records[static_cast<std::size_t>(e.record - 1)].replace(
          static_cast<std::size_t>(e.first_column - 1), e.text.size(), e.text);
    }
    EXPECT_EQ(run.dir.Get("MASTER.S90"), Base(records));
    for (const auto& [row, text] : c.seen) {
      EXPECT_TRUE(run.term.Seen(row, text)) << "row " << row << ": " << text;
    }
  }
}

// The move is made from inside a team's list, which must then be built again without the player.
// The key numbers used below come from this script: F2 is key 0, the eleven steps down are 1 to
// 11, and the space bar that opens team 12 is 12.
TEST_F(PoolfixTest, TheTeamSearchListsTheFormerTeamAfterAMove) {
  Press({kF2});  // the real-team menu
  for (int i = 1; i < 12; ++i) Press({kDown});
  Press({kSpace});                                        // team 12: Zimmer and Henderson
  // The pointer of the team menu starts at team 1, not at the player's present team, so two steps
  // down reach team 3. The choice closes his menu and writes his record; no Escape is needed.
  Press({kSpace, key::Char('r'), kDown, kDown, kSpace});  // Zimmer to team 3
  Press({kEsc});                                          // team 12's list, now Henderson alone
  Press({kTab});  // the real-team menu: back to the positions
  Press({kEsc, key::Char('y')});
  EXPECT_EQ(Run().program, "HOMEBASE");

  std::vector<std::string> records = kRecords;
  // Moving him writes all four fields, so the blank columns 5-10 are filled along with the new
  // team in columns 32-33.
  records[2].replace(4, 6, "0   00");
  records[2].replace(31, 2, " 3");
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Base(records));

  EXPECT_TRUE(t.term.Seen(24, "Select the real team to select from or Esc (back up)"));
  EXPECT_TRUE(t.term.Seen(25, "F1-Help F2-Find Player by Position F3-Show New Position"));
  // The pointer of the positions menu is gone; the box borders are whole.
  EXPECT_EQ(testing::RowsOf(t.term.ScreenAtKey(13), 1, 9),
            " Positions   Team 12\n"
            "╔═══╤═══╗  ╔═════════════════════╗╔═════════════════════╗╔═════════════════════╗\n"
            "║ SP│ 2B║  ║►Zimmer, Bob      -SP║║                     ║║                     ║\n"
            "║ RP│ 3B║  ║ Henderson, Rickey-OF║║                     ║║                     ║\n"
            "║ C │ SS║  ║                     ║║                     ║║                     ║\n"
            "║ 1B│ OF║  ║                     ║║                     ║║                     ║\n"
            "╚═══╧═══╝  ║                     ║║                     ║║                     ║\n"
            "╔════╤════╗║                     ║║                     ║║                     ║\n"
            "║ T1 │ T14║║                     ║║                     ║║                     ║\n");
  // After the move: his former team without him.
  EXPECT_EQ(testing::RowsOf(t.term.ScreenAtKey(18), 3, 4),
            "║ SP│ 2B║  ║►Henderson, Rickey-OF║║                     ║║                     ║\n"
            "║ RP│ 3B║  ║                     ║║                     ║║                     ║\n");
  EXPECT_TRUE(t.term.Seen(24, "Select POSITION by moving the arrow and pressing the space bar"));
}

// A terminal that lets another program change the files while POOLFIX runs:
// `change` is done once, at the first key read that finds `pending_at` keys
// left in the script (the key about to be read among them).
struct ChangingTerminal : VirtualTerminal {
  // Counting what is left, not what was read, lets a test name the moment by the length of the
  // rest of its script. The count includes the key about to be read.
  std::size_t pending_at = 0;
  std::function<void()> change;
  std::optional<Key> ReadKey(int timeout_ms) override {
    // The exchange empties change before the call, so a second read with the same number of keys
    // left, for instance after a timeout, does not repeat it. Without a change set, the terminal
    // acts like its base.
    if (change && pending() == pending_at) std::exchange(change, nullptr)();
    return VirtualTerminal::ReadKey(timeout_ms);
  }
};

TEST(PoolfixOtherProgramTest, ARecordThatNowHoldsAnotherPlayerIsLeftAsItIs) {
  testing::BasicTestMachine<ChangingTerminal> t;
  PoolfixTest::Install(t);
  std::vector<std::string> swapped = kRecords;
  // Exchanges two whole lines of equal length, so nothing but the players' places differs from the
  // file that was loaded.
  std::swap(swapped[0], swapped[1]);
  for (Key k : Pitcher(1)) t.term.Press(k);  // Abbott's menu
  // Price 44 and close; the notice; the main screen; Zimmer's menu, closed;
  // finished.
  std::vector<Key> rest = Typed("b44\r\x1bx\x1b");
  // The remaining 8 keys follow the 7 typed above, 15 in all. With 15 keys left the next one is
  // the "b" in the first pitcher's menu: his record is loaded and his menu open, but nothing has
  // been written.
  for (Key k : {kSpace, kDown, kDown, kSpace, kEsc, kEsc, kEsc, key::Char('y')}) {
    rest.push_back(k);
  }
  for (Key k : rest) t.term.Press(k);
  // Lines 1 and 2 are swapped by another program once Abbott's menu is open.
  t.term.pending_at = rest.size();
  // The lambda holds swapped by reference, but swapped gets its last edit only after the run, so
  // the file receives the plain exchange.
  t.term.change = [&] { t.dir.Put("MASTER.S90", Base(swapped)); };
  EXPECT_EQ(RunPoolfix(t.m, "MYPOOL.CRL").program, "HOMEBASE");
  EXPECT_EQ(t.term.pending(), 0u);
  EXPECT_TRUE(t.term.Seen(24, "MASTER.S90 line 1 now holds another player - not changed"));
  // Boddicker, now on line 1, keeps his price and team; Zimmer, still on
  // line 3, is written.
  swapped[2].replace(4, 6, "0   00");
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Base(swapped));
}

// Both keys are tried in both directions: Tab leaves the positions first and the real teams last,
// PgDn does the two switches between.
TEST_F(PoolfixTest, TabAndPgDnSwitchBetweenThePositionsAndTheRealTeams) {
  // Positions menu -> real teams -> positions -> real teams -> positions.
  Press({kTab, kPgDn, kPgDn, kTab, kEsc, key::Char('y')});
  EXPECT_EQ(Run().program, "HOMEBASE");
  const char* position_prompt = "Select POSITION by moving the arrow and pressing the space bar";
  const char* team_prompt = "Select the real team to select from or Esc (back up)";
  // Entry k is the prompt on the screen before key k is handled, so the first one is the start and
  // the fifth shows the effect of the fourth key, the last switch.
  const char* expected[] = {position_prompt, team_prompt, position_prompt, team_prompt,
                            position_prompt};
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE("before key " + std::to_string(k + 1));
    const std::string row24 = testing::RowOf(t.term.ScreenAtKey(k), 24);
    EXPECT_NE(row24.find(expected[k]), std::string::npos) << row24;
  }
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Base());
}

// Covers a list with no team and no lines behind it. The space bar must not open a menu there,
// since closing one would write a record; the unchanged file at the end confirms that.
TEST_F(PoolfixTest, PgUpInTheRealTeamMenuChoosesNoPlayer) {
  // No team: an empty list under an empty title, where the space bar finds
  // nobody; the real-team menu comes back.
  Press({kF2, kPgUp, kSpace, kEsc, key::Char('y')});
  EXPECT_EQ(Run().program, "HOMEBASE");
  // Row 1 would carry the team's name behind " Positions"; with no team chosen nothing follows.
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(2), 1), " Positions");
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(2), 24),
            "   Move the pointer to the player you want and use the space bar to select");
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Base());
}

// The notice of the new price takes the place of the third title and is shorter than it, so the
// rest of the row has to be cleared up to column 80.
TEST_F(PoolfixTest, ANewPriceLeavesNothingOfATitleThatReachedTheScreensEdge) {
  // 41 players of team 1, whose name of 21 characters is the third title, at
  // columns 60-80.
  std::vector<std::string> records;
  // A list column has the 20 rows from 3 to 22, so 41 players fill two columns and put one into
  // the third, which then gets a title too.
  for (int k = 1; k <= 41; ++k) {
    std::string name = "Player " + std::to_string(k);
    // The name must fill its 20 characters, or position and team behind it would leave columns
    // 31-33.
    name.resize(20, ' ');
    records.push_back(Padded("    1   1 " + name + "1 1"));
  }
  t.dir.Put("MASTER.S90", Base(records));
  std::string teams = Teams();
  // Replaces the text of the first line up to its CR, which renames team 1 and keeps the line end
  // and the other 25 teams.
  teams.replace(0, teams.find('\r'), "\"Philadelphia Phillies\",\"PHI\"");
  t.dir.Put("BASEBALL.TEM", teams);
  // F2, the space bar on team 1 and the space bar on the first player are keys 0 to 2; B, 2, 5 and
  // Enter are 3 to 6. Key 2 is thus read at the finished list and key 7 with the new price on the
  // screen.
  Press({kF2, kSpace, kSpace, key::Char('b'), key::Char('2'), key::Char('5'), kEnter});
  Press({kEsc, kEsc, kEsc, key::Char('y')});
  EXPECT_EQ(Run().program, "HOMEBASE");
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(2), 1),
            " Positions   Philadelphia Phillies  Philadelphia Phillies  Philadelphia Phillies");
  // "New Price: 25" ends at column 71. Without clearing, "Phillies" from columns 73-80 of the old
  // title would still stand behind it.
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(7), 1),
            " Positions   Philadelphia Phillies  Philadelphia Phillies New Price: 25");
}

// The four keys are Escape, n, Escape, Escape: the question is asked twice, refused once and then
// accepted by Escape itself.
TEST_F(PoolfixTest, TheFinishQuestion) {
  // "n" brings the main screen back; Escape, like any key but n, ends.
  Press({kEsc, key::Char('n'), kEsc, kEsc});
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(1), 24),
            "     You pressed the Escape key. Are you finished making changes? (Y/N)");
  // The question stands on an otherwise cleared screen, so after "n" the main screen has to be
  // drawn anew.
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(1), 1), "");
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(2), 24),
            "        Select POSITION by moving the arrow and pressing the space bar");
}

// Covers the ways a run can begin, most of them ending before the main screen. No case opens a
// player's menu, so the data base must come out as it went in. The setup name is handed back as it
// was given or typed: "MYPOOL" stays without its extension although MYPOOL.CRL is read.
TEST_F(PoolfixTest, StartUp) {
  struct Case {
    const char* name;
    std::string setup;
    // Changes the installed files before the run; null where the standard files serve.
    std::function<void(testing::TestMachine&)> prepare;
    std::vector<Key> keys;
    HandOverRequest next;
    std::vector<std::pair<int, std::string>> seen;
  } cases[] = {
      {"no setup name: asked for, typed in lower case",
       "",
       nullptr,
       {key::Char('m'), key::Char('y'), key::Char('p'), key::Char('o'), key::Char('o'),
        key::Char('l'), kEnter, kEsc, key::Char('y')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{24, "Enter the setup file name of this pool"}, {12, "║MYPOOL  ║"}}},
      {"Escape at the setup prompt", "", nullptr, {kEsc}, {"HOMEBASE", ""}, {}},
      {"an empty answer at the setup prompt names .CRL, which cannot be read",
       "",
       nullptr,
       {kEnter, key::Char('x')},
       {"HOMEBASE", ".CRL"},
       {{20, "The drive may be empty or the name is illegal"},
        {21, "Press any key to return to the main menu"}}},
      {"a name without extension reads NAME.CRL",
       "MYPOOL",
       nullptr,
       {kEsc, key::Char('y')},
       {"HOMEBASE", "MYPOOL"},
       {{24, "Select POSITION by moving the arrow and pressing the space bar"}}},
      {"a missing team file",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) { std::filesystem::remove(m.dir.path() / "BASEBALL.TEM"); },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{22, "*****FILE BASEBALL.TEM IS NOT ON DISK"},
        {24, "BASEBALL.TEM must be on the disk (in this directory) - hit a key to continue"}}},
      {"a missing data base is told until a key is pressed",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) { std::filesystem::remove(m.dir.path() / "MASTER.S90"); },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{22, "*****FILE MASTER.S90 IS NOT ON DISK"},
        {24, "MASTER.S90 must be on the disk (in this directory) - hit a key to continue"}}},
      {"a short line in the data base",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) {
         std::vector<std::string> records = kRecords;
         records[1].pop_back();
         m.dir.Put("MASTER.S90", Base(records));
       },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{21, "MASTER.S90 line 2 is not a whole player record (80 characters and CR LF)"},
        {22, "Nothing can be changed until a good copy of MASTER.S90 is put back."},
        {24, "Hit any key to continue"}}},
      {"lines ended by LF alone",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) {
         // Every line still has its 80 characters but only one byte of line end, so the very first
         // is refused.
         m.dir.Put("MASTER.S90", kRecords[0] + "\n" + kRecords[1] + "\n");
       },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{21, "MASTER.S90 line 1 is not a whole player record (80 characters and CR LF)"}}},
      {"the loading line counts by tens; a cut last record is refused",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) {
         std::string content;
         // Five copies of five players make 25 records, enough for the counter to show 10 and 20.
         // Dropping the final byte takes the LF from record 25; the 24 before it are whole.
         for (int i = 0; i < 5; ++i) content += Base();
         m.dir.Put("MASTER.S90", content.substr(0, content.size() - 1));
       },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{1, "Reading the  24  player file  10  20 "},
        {21, "MASTER.S90 line 25 is not a whole player record"}}},
      {"a setup file of fewer than 14 lines goes to the general error handler",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) {
         m.dir.Put("MYPOOL.CRL", CrLf({"BASEBALL", "Tigers"}));
       },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{21, "Press any key to return to the main menu"}}},
      {"a write-protected data base is told before anything can be changed",
       "MYPOOL.CRL",
       [](testing::TestMachine& m) {
         // Reading stays possible, so the load itself could succeed; the refusal comes from the
         // lack of write permission. One key ends the run, which shows that no menu was reached
         // first.
         std::filesystem::permissions(m.dir.path() / "MASTER.S90",
                                      std::filesystem::perms::owner_read |
                                          std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
       },
       {key::Char('x')},
       {"HOMEBASE", "MYPOOL.CRL"},
       {{20, "The disk is write-protected, you cannot put anything on it"},
        {21, "Press any key to return to the main menu"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine run;
    Install(run);
    // An empty std::function throws when called, so the cases without preparation are skipped
    // here.
    if (c.prepare) c.prepare(run);
    // Taken after the preparation, so a damaged file is compared with its damaged self. A missing
    // data base counts as empty text, before and after.
    const std::string before = run.dir.Has("MASTER.S90") ? run.dir.Get("MASTER.S90") : "";
    for (Key k : c.keys) run.term.Press(k);
    HandOverRequest next = RunPoolfix(run.m, c.setup);
    EXPECT_EQ(next.program, c.next.program);
    EXPECT_EQ(next.setup_file_name, c.next.setup_file_name);
    EXPECT_EQ(run.term.pending(), 0u);
    for (const auto& [row, text] : c.seen) {
      EXPECT_TRUE(run.term.Seen(row, text)) << "row " << row << ": " << text;
    }
    EXPECT_EQ(run.dir.Has("MASTER.S90") ? run.dir.Get("MASTER.S90") : "", before);
  }
}

// Plays the same edit again and again with a failure at a different file operation each time.
// Whatever fails, the data base must be entirely old or entirely new, never a mixture, and the
// user must have been told whenever his change was lost.
TEST_F(PoolfixTest, AFailingFileOperationLeavesTheRecordOldOrNewAndLeadsBackToHomebase) {
  std::vector<std::string> changed = kRecords;
  // This player's columns 5-9 are filled already, so the edit changes one byte of the file: the
  // blank in column 10 becomes 1.
  changed[0].replace(9, 1, "1");
  const std::string old_base = Base(), new_base = Base(changed);
  const std::string notice = ErrorText(dos::kMediaError, 0);
  // The counters and next are shared by the callbacks below: the second one stores the hand-over
  // of its run, the third checks it and counts the outcome.
  int written = 0, refused = 0;
  HandOverRequest next;
  int walked = testing::FailEachOperation(
      EIO, [](testing::TestMachine& m) { Install(m); },
      [&](testing::TestMachine& m) {
        // Abbott made inactive; then the list, the main screen, finished.
        for (Key k : Pitcher(1)) m.term.Press(k);
        // A failure can end the run early and leave some of these keys unread, so the check below
        // does not look at pending keys.
        m.term.Press({key::Char('i'), kEsc, kEsc, kEsc, key::Char('y')});
        next = RunPoolfix(m.m, "MYPOOL.CRL");
      },
      [&](testing::TestMachine& m, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        const std::string base = m.dir.Get("MASTER.S90");
        EXPECT_TRUE(base == old_base || base == new_base);
        EXPECT_EQ(next.program, "HOMEBASE");
        EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
        // The old record stays only when the failure was told.
        EXPECT_EQ(m.term.Seen(20, notice), base == old_base);
        // The conditional picks the counter itself, not its value, so the increment reaches
        // refused or written.
        ++(base == old_base ? refused : written);
      });
  EXPECT_GE(walked, 7);
  EXPECT_GE(refused, 2) << "the read back and the write of the record can fail";
  // Guards the test against passing on failures alone: at least one run must have got the new
  // record onto the disk.
  EXPECT_GE(written, 1);
}

// Runs both programs for real, one after the other on the same machine, with a single script for
// all three stages. Each program has to read exactly its own share of the keys, or the next one
// would start in the wrong place.
TEST_F(PoolfixTest, HomebaseHandsOverAndGetsTheSetupNameBack) {
  Press({kDown, kSpace});  // HOMEBASE: CHANGE player data
  Press(Pitcher(1));       // POOLFIX: Abbott
  Press({key::Char('i'), kEsc, kEsc, kEsc, key::Char('y')});
  Press({kEsc});  // HOMEBASE: farewell
  std::vector<std::string> trail;
  // The names are the ones the hand-over requests carry; following them goes on until a request
  // names no program, which is how the farewell ends the chain.
  testing::ProgramTable programs{{"HOMEBASE", RunHomebase}, {"POOLFIX", RunPoolfix}};
  HandOverRequest end = testing::FollowHandOvers(t.m, programs, {"HOMEBASE", "MYPOOL.CRL"}, &trail);
  EXPECT_EQ(trail, (std::vector<std::string>{"HOMEBASE", "POOLFIX", "HOMEBASE"}));
  EXPECT_EQ(end.program, "");
  EXPECT_EQ(end.setup_file_name, "MYPOOL.CRL");
  // The farewell builds its advice from the setup name, so this shows that the name survived the
  // trip to the editor and back.
  EXPECT_NE(t.Text(23).find("COPY MYPOOL.* d:"), std::string::npos);
  std::vector<std::string> records = kRecords;
  records[0].replace(9, 1, "1");
  EXPECT_EQ(t.dir.Get("MASTER.S90"), Base(records));
}

}  // namespace
}  // namespace zolp
