#include "tallyman/tallyman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "common/line_template.h"
#include "gamedata/draft_file.h"
#include "gamedata/gamedata_fixture.h"
#include "gamedata/player_record.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

using testing::CrLf;
using testing::FrameTerminal;

const Key kDown = key::Ext(key::kDown);
const Key kEsc = key::Char('\x1b');
const Key kSpace = key::Char(' ');

// --- Expected lines, written from the column tables --------------------------

/// A text placed on a report line: from a column, or ending in one.
struct Placed {
  int column;
  std::string text;
};
Placed L(int column, std::string text) {
  return {column, std::move(text)};
}
Placed R(int last_column, std::string text) {
  const int column = last_column - static_cast<int>(text.size()) + 1;
  return {column, std::move(text)};
}
std::string Cols(const std::vector<Placed>& texts) {
  std::string line;
  for (const Placed& p : texts) {
    const std::size_t at = static_cast<std::size_t>(p.column - 1);
    if (line.size() > at) ADD_FAILURE() << "overlap at column " << p.column << ": " << p.text;
    line.resize(at, ' ');
    line += p.text;
  }
  return line;
}

const std::string kSeparator(79, '-');
const std::string kBothLeagues =
    std::string(7, ' ') + "Grennick Fantasy BASEBALL - American and National Leagues Draft ";
const std::string kCommissioner = std::string(22, ' ') + "Pat Example, resident commissioner";
const std::string kTeamTitle = std::string(18, ' ') + "Player Scores by Fantasy Team by Position";

/// The bytes of a report file of these lines.
std::string File(const std::vector<std::string>& lines) {
  return CrLf(lines);
}

// --- Fixtures -------------------------------------------------------------------

struct Player {
  const char* name;
  int position;
  std::array<int, kCategoryCount> categories;
  int points;
  int bid;
  int home_runs;
};

std::string Master(const std::vector<Player>& players) {
  std::vector<std::string> lines;
  for (const Player& p : players) {
    PlayerRecord r;
    r.name = p.name;
    r.assigned_position = p.position;
    r.position = p.position;
    r.real_team = 5;
    r.category = p.categories;
    r.points = p.points;
    r.bid_price = p.bid;
    r.home_runs = p.home_runs;
    r.draft_tier = 1;
    lines.push_back(FormatPlayerRecord(r));
  }
  return CrLf(lines);
}

// Two players of each position; in the draft the first of each pair is the
// user's (team 1), the second the computer's.
const std::vector<Player> kPairs = {
    {"Ace, Able", 1, {264, 193, 24, 0, 0}, 769, 40, 0},
    {"Zero, Era", 1, {0, 50, 3, 0, 0}, 80, 1, 0},
    {"Closer, Sam", 2, {210, 70, 5, 30, 0}, 660, 1234, 0},
    {"Wild, Walt", 2, {725, 60, 2, 10, 0}, 130, 3, 0},
    {"Catcher, Cal", 3, {362, 128, 215, 59, 2}, 766, 12, 35},
    {"Backstop, Bo", 3, {250, 40, 90, 30, 0}, 410, 12, 5},
    {"First, Fred", 4, {300, 80, 150, 90, 5}, 625, 20, 20},
    {"Base, Barry", 4, {280, 70, 140, 80, 1}, 571, 15, 18},
    {"Second, Sid", 5, {270, 60, 130, 50, 20}, 530, 10, 8},
    {"Keystone, Kim", 5, {260, 50, 120, 40, 10}, 480, 9, 4},
    {"Third, Ted", 6, {290, 70, 150, 85, 3}, 598, 18, 25},
    {"Hot, Corner", 6, {240, 55, 110, 60, 3}, 468, 7, 12},
    {"Short, Stu", 7, {280, 75, 160, 55, 25}, 595, 16, 7},
    {"Glove, Gus", 7, {220, 40, 100, 35, 5}, 400, 4, 2},
    {"Outfield, Olly", 8, {310, 100, 180, 95, 30}, 715, 30, 30},
    {"Long Name Outfielder", 8, {200, 30, 80, 25, 15}, 350, 6, 9},
};

/// A draft file: the header, then one pick line per record number.
std::string Draft(const std::string& header, const std::vector<int>& records) {
  std::vector<std::string> lines{header};
  for (int r : records) lines.push_back(FormatPickLine(r, "Somebody", "SP", "NYY"));
  return CrLf(lines);
}
std::vector<int> Picks(int from, int to) {
  std::vector<int> r;
  for (int k = from; k <= to; ++k) r.push_back(k);
  return r;
}

const std::string kOnePerPosition = " 1 1 1 1 1 1 1 1";
// The user against the computer, eight rounds, one player per position.
const std::string kContestHeader = " 2F 80111111111111111" + kOnePerPosition;

struct TallymanTest : ::testing::Test {
  testing::BasicTestMachine<FrameTerminal> t;

  /// Whether row r held text on any screen presented.
  bool Shown(int r, std::string_view text) const {
    for (const ScreenImage& frame : t.term.frames) {
      if (testing::RowOf(frame, r).find(text) != std::string::npos) return true;
    }
    return false;
  }

  TallymanTest() {
    t.dir.Put("MYPOOL.CRL", CrLf({"BASEBALL", "Tigers and more", "Pat Example", "12 Main St", "",
                                  "Springfield", "IL", "", "62701", "", "", "", "", ""}));
    t.dir.Put("BASEBALL.TEM", "\"Baltimore Orioles\",\"BAL\"\r\n\"Boston Red Sox\",\"BOS\"\r\n");
    t.dir.Put("MASTER.S90", Master(kPairs));
    t.dir.Put("JUNE.90B", Draft(kContestHeader, Picks(1, 16)));
  }

  HandOverRequest Run(const std::string& setup = "MYPOOL.CRL") {
    HandOverRequest next = RunTallyman(t.m, setup);
    EXPECT_EQ(t.term.pending(), 0u) << "keys left over";
    return next;
  }
  // The league menu's third item, then the draft name.
  void BothLeaguesAndDraft(const std::string& draft = "JUNE") {
    t.term.Press({kDown, kDown, kSpace});
    t.term.Type(draft + "\r");
  }
  void ToFile(const std::string& name) { t.term.Type("f" + name + "\r"); }
  // Report menu item 1, 2 or 3 from a fresh menu.
  void Item(int n) {
    for (int i = 1; i < n; ++i) t.term.Press(kDown);
    t.term.Press(kSpace);
  }
  // The ranking by total points to a file, then the way out, and the run.
  void RankByTotalPointsToFile(const std::string& name) {
    Item(2);
    t.term.Press(kSpace);  // total points
    ToFile(name);
    t.term.Type("x");
    t.term.Press(kEsc);
    Run();
  }
};

// --- The reports, byte for byte -------------------------------------------------

TEST_F(TallymanTest, TeamScoresOfAContestDraftToAFile) {
  BothLeaguesAndDraft();
  Item(1);
  t.term.Type("y");  // subtotals
  ToFile("TEAMS.TXT");
  t.term.Type("x");  // after REPORT COMPLETE
  t.term.Press(kEsc);
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");

  struct Row {
    const char* code;
    Placed mine, mine_points, theirs, theirs_points;
  };
  auto row = [](const char* code, const char* a, const char* ap, const char* b, const char* bp) {
    return std::vector<std::string>{
        Cols({L(1, code), L(4, a), R(32, ap), L(42, b), R(70, bp)}),
        Cols({L(1, "SUBTOTAL"), R(32, ap), R(70, bp)}),
    };
  };
  std::vector<std::string> expected = {"", kBothLeagues, kCommissioner, kTeamTitle, "",
                                       // The user's team name is cut to 10 characters.
                                       Cols({L(4, "Tigers and"), L(42, "Quimboes")}), kSeparator};
  for (const auto& lines : {row("SP", "Ace, Able", "769", "Zero, Era", "80"),
                            row("RP", "Closer, Sam", "660", "Wild, Walt", "130"),
                            row("C", "Catcher, Cal", "766", "Backstop, Bo", "410"),
                            row("1B", "First, Fred", "625", "Base, Barry", "571"),
                            row("2B", "Second, Sid", "530", "Keystone, Kim", "480"),
                            row("3B", "Third, Ted", "598", "Hot, Corner", "468"),
                            row("SS", "Short, Stu", "595", "Glove, Gus", "400"),
                            row("OF", "Outfield, Olly", "715", "Long Name Outfielder", "350")}) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  }
  expected.push_back(kSeparator);
  // 769 + 660 + 766 + 625 + 530 + 598 + 595 + 715 and the computer's.
  expected.push_back(Cols({L(1, "TOTAL SCORE"), R(32, "5258"), R(70, "2889")}));
  expected.push_back(kSeparator);
  EXPECT_EQ(t.dir.Get("TEAMS.TXT"), File(expected));

  EXPECT_TRUE(Shown(18, "A file with this name exists with 8 rounds drafted."));
  EXPECT_TRUE(Shown(20, "Please wait while I read in the data"));
  EXPECT_TRUE(Shown(1, std::string(14, ' ') + "Reading the 16 player data base:  10"));
  EXPECT_FALSE(Shown(2, "Calculating Fantasy Team Scores"));
  EXPECT_TRUE(Shown(24, "Directing output to TEAMS.TXT"));
  EXPECT_TRUE(t.term.Seen(24, "REPORT COMPLETE - Hit any key to continue"));
}

// The load of a data base of `copies` times the sixteen players (the draft
// names the first sixteen records), on a machine whose clock moves on by
// `clock_step` seconds at every look: the screens presented from the first
// counter to the report menu.
std::vector<ScreenImage> LoadFrames(const std::string& header, int copies, double clock_step) {
  testing::BasicTestMachine<FrameTerminal> t;
  t.dir.Put("MYPOOL.CRL",
            CrLf({"BASEBALL", "Tigers", "Pat", "", "", "", "", "", "", "", "", "", "", ""}));
  t.dir.Put("BASEBALL.TEM", "\"Baltimore Orioles\",\"BAL\"\r\n");
  std::string master;
  const std::string pairs = Master(kPairs);
  for (int i = 0; i < copies; ++i) master += pairs;
  t.dir.Put("MASTER.S90", master);
  t.dir.Put("JUNE.90B", Draft(header, Picks(1, 16)));
  t.m.clock = [now = 1000.0, clock_step]() mutable { return now += clock_step; };
  t.term.Press({kDown, kDown, kSpace});
  t.term.Type("JUNE\r");
  t.term.Press(kEsc);  // at the report menu
  EXPECT_EQ(RunTallyman(t.m, "MYPOOL.CRL").program, "HOMEBASE");
  const auto& frames = t.term.frames;
  auto row_has = [](const ScreenImage& f, int r, const char* text) {
    return testing::RowOf(f, r).find(text) != std::string::npos;
  };
  auto first = std::find_if(frames.begin(), frames.end(),
                            [&](const ScreenImage& f) { return row_has(f, 1, "Reading the"); });
  auto menu = std::find_if(first, frames.end(), [&](const ScreenImage& f) {
    return row_has(f, 24, "Select by pressing space bar");
  });
  return {first, menu};
}

// The counters of the load reach the terminal at most every 50 ms and once
// at its end: as many screens for 56,000 records as for 5,600, the last of
// them the same as when every counter is sent, as it is on a slow load.
TEST(TallymanLoadTest, CountersReachTheTerminalAsTimeGoesNotAsRecordsDo) {
  const struct {
    const char* name;
    std::string header;
  } cases[] = {
      {"contest: the reading only", kContestHeader},
      {"league: reading and totalling", " 2F 80000000000000000" + kOnePerPosition},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ScreenImage> small = LoadFrames(c.header, 350, 0);
    const std::vector<ScreenImage> large = LoadFrames(c.header, 3500, 0);
    const std::vector<ScreenImage> slow = LoadFrames(c.header, 350, 1.0);
    ASSERT_FALSE(small.empty());
    EXPECT_EQ(large.size(), small.size());
    EXPECT_LE(small.size(), 4u);
    // On a slow load every counter shows: 560 while reading (and 56 while
    // totalling).
    EXPECT_GE(slow.size(), 560u);
    EXPECT_TRUE(slow.back() == small.back());
  }
}

TEST_F(TallymanTest, TeamScoresOfSixteenTeamsInFourBands) {
  std::vector<Player> players;
  std::vector<std::string> names;
  for (int team = 1; team <= 16; ++team) {
    names.push_back((team < 10 ? "Pitch 0" : "Pitch ") + std::to_string(team));
  }
  names[4] = "Longname, Fred";  // team 5's: cut to 11 characters
  for (int team = 1; team <= 16; ++team) {
    players.push_back({names[static_cast<std::size_t>(team - 1)].c_str(), 1, {}, 100 + team, 1, 0});
  }
  std::vector<std::string> fielders;
  for (int team = 1; team <= 16; ++team) {
    fielders.push_back((team < 10 ? "Field 0" : "Field ") + std::to_string(team));
  }
  for (int team = 1; team <= 16; ++team) {
    players.push_back(
        {fielders[static_cast<std::size_t>(team - 1)].c_str(), 8, {}, 200 + team, 1, 0});
  }
  t.dir.Put("MASTER.S90", Master(players));
  t.dir.Put("LEAGUE.90B", Draft("16F 20000000000000000 1 0 0 0 0 0 0 1", Picks(1, 32)));
  BothLeaguesAndDraft("LEAGUE");
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();

  auto name = [](int team, std::string_view text) {
    return text == "Pitch" ? (team < 10 ? "Pitch 0" : "Pitch ") + std::to_string(team)
                           : (team < 10 ? "Field 0" : "Field ") + std::to_string(team);
  };
  std::vector<std::string> expected = {"", kBothLeagues, kCommissioner, kTeamTitle, ""};
  for (int band = 0; band < 4; ++band) {
    const int a = 4 * band + 1, b = a + 1, c = a + 2, d = a + 3;
    auto owner = [](int team) { return "Owner " + std::to_string(team); };
    auto n = [](int value) { return std::to_string(value); };
    expected.push_back(Cols({L(4, owner(a)), L(23, owner(b)), L(42, owner(c)), L(61, owner(d))}));
    expected.push_back(kSeparator);
    expected.push_back(
        Cols({L(1, "SP"), L(4, a == 5 ? "Longname, F" : name(a, "Pitch")), R(20, n(100 + a)),
              L(23, name(b, "Pitch")), R(39, n(100 + b)), L(42, name(c, "Pitch")),
              R(58, n(100 + c)), L(61, name(d, "Pitch")), R(77, n(100 + d))}));
    expected.push_back(Cols({L(1, "OF"), L(4, name(a, "Field")), R(20, n(200 + a)),
                             L(23, name(b, "Field")), R(39, n(200 + b)), L(42, name(c, "Field")),
                             R(58, n(200 + c)), L(61, name(d, "Field")), R(77, n(200 + d))}));
    expected.push_back(kSeparator);
    expected.push_back(Cols({L(1, "TOTAL SCORE"), R(20, n(300 + 2 * a)), R(39, n(300 + 2 * b)),
                             R(58, n(300 + 2 * c)), R(77, n(300 + 2 * d))}));
    expected.push_back(kSeparator);
  }
  EXPECT_EQ(t.dir.Get("TEAMS.TXT"), File(expected));
  // Sixteen teams are no contest: the scores are totalled from the owners.
  EXPECT_TRUE(Shown(2, "Calculating Fantasy Team Scores"));
}

// A league of `teams` teams drafted over `rounds` rounds of which only the
// first two show: team t takes record t, a starting pitcher of 100 + t
// points, then record teams + t, an outfielder of 200 + t. Every later pick
// names record 2 x teams + 1, a player of no position who scores nothing
// and is listed nowhere. The header has one place for each of the two.
std::string LeagueMaster(int teams) {
  std::vector<std::string> names;
  for (const char* kind : {"Arm%02d, Starting Guy", "Bat%02d, Outfielder Al"}) {
    for (int team = 1; team <= teams; ++team) {
      char name[24];
      std::snprintf(name, sizeof name, kind, team);
      names.push_back(name);
    }
  }
  std::vector<Player> players;
  for (int team = 1; team <= teams; ++team) {
    players.push_back({names[static_cast<std::size_t>(team - 1)].c_str(), 1, {}, 100 + team, 1, 0});
  }
  for (int team = 1; team <= teams; ++team) {
    players.push_back(
        {names[static_cast<std::size_t>(teams + team - 1)].c_str(), 8, {}, 200 + team, 1, 0});
  }
  players.push_back({"Nobody, Anywhere", 0, {}, 0, 1, 0});
  return Master(players);
}
std::string LeagueDraft(int teams, int rounds) {
  std::vector<int> picks = Picks(1, 2 * teams);
  picks.resize(static_cast<std::size_t>(teams * rounds), 2 * teams + 1);
  char header[40];
  std::snprintf(header, sizeof header, "%2dF%2d0000000000000000 1 0 0 0 0 0 0 1", teams, rounds);
  return Draft(header, picks);
}

/// TALLYMAN run in `run` on the league of `teams` teams and `draft` (as
/// LEAGUE.90B), the setup and team files taken from `from`: the team report
/// with the answers typed after its menu item, then the way out.
void RunLeagueTeamReport(testing::BasicTestMachine<FrameTerminal>& run,
                         testing::BasicTestMachine<FrameTerminal>& from, int teams,
                         const std::string& draft, std::string_view answers) {
  run.dir.Put("MYPOOL.CRL", from.dir.Get("MYPOOL.CRL"));
  run.dir.Put("BASEBALL.TEM", from.dir.Get("BASEBALL.TEM"));
  run.dir.Put("MASTER.S90", LeagueMaster(teams));
  run.dir.Put("LEAGUE.90B", draft);
  run.term.Press({kDown, kDown, kSpace});
  run.term.Type("LEAGUE\r");
  run.term.Press(kSpace);
  run.term.Type(answers);
  run.term.Type("x");
  run.term.Press(kEsc);
  RunTallyman(run.m, "MYPOOL.CRL");
}

/// Where the column table puts one team of a band: its name column, the
/// last column of its figures (the points column + 4), and the team.
struct Slot {
  int name_column;
  int figures_end;
  int team;
};

/// The lines of one band of that league; the players' names, cut to the
/// band's name width, end in `pitcher` and `fielder` after "Arm01" or "Bat01".
std::vector<std::string> LeagueBand(const std::vector<Slot>& slots, const std::string& pitcher,
                                    const std::string& fielder) {
  std::vector<Placed> owners, pitchers{L(1, "SP")}, fielders{L(1, "OF")},
      totals{L(1, "TOTAL SCORE")};
  for (const Slot& s : slots) {
    char two[3];
    std::snprintf(two, sizeof two, "%02d", s.team);
    owners.push_back(L(s.name_column, "Owner " + std::to_string(s.team)));
    pitchers.push_back(L(s.name_column, "Arm" + std::string(two) + pitcher));
    pitchers.push_back(R(s.figures_end, std::to_string(100 + s.team)));
    fielders.push_back(L(s.name_column, "Bat" + std::string(two) + fielder));
    fielders.push_back(R(s.figures_end, std::to_string(200 + s.team)));
    totals.push_back(R(s.figures_end, std::to_string(300 + 2 * s.team)));
  }
  return {Cols(owners), kSeparator,   Cols(pitchers), Cols(fielders),
          kSeparator,   Cols(totals), kSeparator};
}

TEST_F(TallymanTest, TeamScoresInBandsAndBlocksByTeamCountAndRounds) {
  const std::vector<std::string> header = {"", kBothLeagues, kCommissioner, kTeamTitle, ""};
  // Bands of two and of three teams with names cut to 16 characters, and of
  // four with names cut to 11, from team a on.
  auto two = [](int a) {
    return LeagueBand({{4, 25, a}, {28, 49, a + 1}}, ", Starting ", ", Outfielde");
  };
  auto three = [](int a) {
    return LeagueBand({{4, 25, a}, {28, 49, a + 1}, {52, 73, a + 2}}, ", Starting ", ", Outfielde");
  };
  auto four = [](int a) {
    return LeagueBand({{4, 20, a}, {23, 39, a + 1}, {42, 58, a + 2}, {61, 77, a + 3}}, ", Star",
                      ", Outf");
  };
  struct Row {
    const char* name;
    int teams, rounds;
    // A block starts with a page header; in a file it follows the block
    // before without a form feed while that one was short.
    std::vector<std::vector<std::string>> parts;
  } rows[] = {
      {"four teams, 60 rounds: a block for each band of two",
       4,
       60,
       {header, two(1), header, two(3)}},
      {"six teams, 25 rounds: two bands of three still fit a block",
       6,
       25,
       {header, three(1), three(4)}},
      {"six teams, 26 rounds: a block for each band", 6, 26, {header, three(1), header, three(4)}},
      {"twelve teams, 15 rounds: one block of three bands",
       12,
       15,
       {header, four(1), four(5), four(9)}},
      {"twelve teams, 16 rounds: two blocks of two bands, the second with only one",
       12,
       16,
       {header, four(1), four(5), header, four(9)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::BasicTestMachine<FrameTerminal> run;
    RunLeagueTeamReport(run, t, row.teams, LeagueDraft(row.teams, row.rounds), "nfTEAMS.TXT\r");
    EXPECT_EQ(run.term.pending(), 0u);
    std::vector<std::string> expected;
    for (const auto& part : row.parts) expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(run.dir.Get("TEAMS.TXT"), File(expected));
  }
}

// Long drafts of four teams and more put each band in a block of its own,
// and a block that follows a short one starts on the same page. Its lines
// are counted onto that page, so that no page of a file or a printout
// holds more than 66 lines.
TEST_F(TallymanTest, TeamScoresOfLongDraftsKeepPagesOf66Lines) {
  struct Row {
    const char* name;
    int teams;
    char output;
    int bands;
  } rows[] = {
      {"four teams to a file", 4, 'f', 2},
      {"four teams on the printer", 4, 'p', 2},
      {"eight teams to a file", 8, 'f', 2},
      {"sixteen teams on the printer", 16, 'p', 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Sixty rounds and the players per position of a full team.
    std::string draft = LeagueDraft(row.teams, 60);
    draft.replace(draft.find('\r') - 16, 16, "10 5 5 5 5 5 520");
    testing::BasicTestMachine<FrameTerminal> run;
    RunLeagueTeamReport(run, t, row.teams, draft, row.output == 'f' ? "yfTEAMS.TXT\r" : "yp");
    EXPECT_EQ(run.term.pending(), 0u);
    const std::string report = row.output == 'f' ? run.dir.Get("TEAMS.TXT") : run.printer.output;
    int page_lines = 0, longest = 0, totals = 0;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
      if (line == "\f\r") {
        page_lines = 0;
        continue;
      }
      longest = std::max(longest, ++page_lines);
      if (line.starts_with("TOTAL SCORE")) ++totals;
    }
    EXPECT_LE(longest, 66);
    EXPECT_EQ(totals, row.bands);
  }
}

TEST_F(TallymanTest, TeamScoresOfThreeTeamsWithOwnerNames) {
  t.dir.Put("MASTER.S90", Master({{"Deep, Drive", 8, {}, 100, 1, 0},
                                  {"Warning, Track", 8, {}, 200, 1, 0},
                                  {"Can, O", 8, {}, 300, 1, 0}}));
  t.dir.Put("TRIO.90B", Draft(" 3S 1111111111111111 0 0 0 0 0 0 0 1", {1, 2, 3}));
  // Only the first 14 characters of a line count; team 3 has no line.
  t.dir.Put("TRIO.FZB", CrLf({"A twenty char name!!", "Second"}));
  BothLeaguesAndDraft("TRIO");
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  EXPECT_EQ(t.dir.Get("TEAMS.TXT"),
            File({"", kBothLeagues, kCommissioner, kTeamTitle, "",
                  Cols({L(4, "A twenty char "), L(28, "Second"), L(52, "Owner 3")}), kSeparator,
                  Cols({L(1, "OF"), L(4, "Deep, Drive"), R(25, "100"), L(28, "Warning, Track"),
                        R(49, "200"), L(52, "Can, O"), R(73, "300")}),
                  kSeparator, Cols({L(1, "TOTAL SCORE"), R(25, "100"), R(49, "200"), R(73, "300")}),
                  kSeparator}));
}

TEST_F(TallymanTest, ControlCharactersOfOwnerNamesAreBlanksInAFileAndOnThePrinter) {
  t.dir.Put("MASTER.S90", Master({{"Deep, Drive", 8, {}, 100, 1, 0},
                                  {"Warning, Track", 8, {}, 200, 1, 0},
                                  {"Can, O", 8, {}, 300, 1, 0}}));
  t.dir.Put("TRIO.90B", Draft(" 3S 1111111111111111 0 0 0 0 0 0 0 1", {1, 2, 3}));
  t.dir.Put("TRIO.FZB", CrLf({std::string("Tab\tNul\0Esc\x1b[\0", 14), "Del\x7f\x84z", "\f"}));
  BothLeaguesAndDraft("TRIO");
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  Item(1);
  t.term.Type("n");
  t.term.Type("p");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  const std::string names = Cols({L(4, "Tab Nul Esc ["), L(28, "Del \x84z"), L(52, " ")});
  const std::string report = t.dir.Get("TEAMS.TXT");
  EXPECT_NE(report.find("\r\n" + names + "\r\n"), std::string::npos) << report;
  EXPECT_EQ(t.printer.output, report + "\f\r\n");
}

TEST_F(TallymanTest, TeamScoresBeforeAnyPointsShowNamesOnly) {
  t.dir.Put("MASTER.S90",
            Master({{"Nobody, Yet", 1, {}, 0, 1, 0}, {"Rookie, Ray", 8, {}, 0, 1, 0}}));
  t.dir.Put("SOLO.90B", Draft(" 1F 21111111111111111 1 0 0 0 0 0 0 1", {1, 2}));
  BothLeaguesAndDraft("SOLO");
  Item(1);
  t.term.Type("Y");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  std::vector<std::string> expected = {"",
                                       kBothLeagues,
                                       kCommissioner,
                                       kTeamTitle,
                                       "",
                                       Cols({L(4, "Owner 1")}),
                                       kSeparator,
                                       Cols({L(1, "SP"), L(4, "Nobody, Yet")})};
  for (int p = 1; p <= 7; ++p) expected.push_back("SUBTOTAL");
  expected.push_back(Cols({L(1, "OF"), L(4, "Rookie, Ray")}));
  expected.push_back("SUBTOTAL");
  expected.insert(expected.end(), {kSeparator, "TOTAL SCORE", kSeparator});
  EXPECT_EQ(t.dir.Get("TEAMS.TXT"), File(expected));
}

TEST_F(TallymanTest, BidListToAFile) {
  BothLeaguesAndDraft();
  Item(3);
  ToFile("BIDS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();

  const std::string pitchers = "     ERA     Ks    WINS  SAVES   TOTAL";
  const std::string hitters = "    AVE.  RUNS  HITS  RBIS   SBS  TOTAL (HOME RUNS)";
  auto heading = [](const char* long_name, const std::string& rest) {
    std::string field = long_name;
    field.resize(16, ' ');
    return "  BID   " + field + rest;
  };
  auto pitcher = [](const char* bid, const char* name, const char* era, const char* ks,
                    const char* wins, const char* saves, const char* total) {
    return Cols(
        {R(5, bid), L(9, name), R(32, era), R(39, ks), R(46, wins), R(53, saves), R(61, total)});
  };
  auto hitter = [](const char* bid, const char* name, const char* ave, const char* runs,
                   const char* hits, const char* rbis, const char* sbs, const char* total,
                   const char* home_runs) {
    return Cols({R(5, bid), L(9, name), R(31, ave), R(37, runs), R(43, hits), R(49, rbis),
                 R(56, sbs), R(62, total), R(70, home_runs)});
  };
  const std::vector<std::string> expected = {
      "", kBothLeagues, kCommissioner,
      std::string(8, ' ') + "RANKING by POSITION based on Generate Bid Price List Rankings", "",
      heading("Starting Pitcher", pitchers), "",
      pitcher("40", "Ace, Able", "2.64", "193", "24", "0", "769"),
      // An ERA field of 0 is worth nothing and shows as 6.00.
      pitcher("1", "Zero, Era", "6.00", "50", "3", "0", "80"), "",
      heading("Relief Pitcher", pitchers), "",
      // Four digits do not fit: the price is written after a "%" and the
      // rest of the line moves two columns right.
      Cols({L(3, "%1234"), L(11, "Closer, Sam"), R(34, "2.10"), R(41, "70"), R(48, "5"),
            R(55, "30"), R(63, "660")}),
      pitcher("3", "Wild, Walt", "6.00", "60", "2", "10", "130"), "", heading("Catcher", hitters),
      "",
      // Equal prices: the sort leaves the two in data-base order.
      hitter("12", "Catcher, Cal", "362", "128", "215", "59", "2", "766", "35"),
      hitter("12", "Backstop, Bo", "250", "40", "90", "30", "0", "410", "5"), "",
      heading("First Base", hitters), "",
      hitter("20", "First, Fred", "300", "80", "150", "90", "5", "625", "20"),
      hitter("15", "Base, Barry", "280", "70", "140", "80", "1", "571", "18"), "",
      heading("Second Base", hitters), "",
      hitter("10", "Second, Sid", "270", "60", "130", "50", "20", "530", "8"),
      hitter("9", "Keystone, Kim", "260", "50", "120", "40", "10", "480", "4"), "",
      heading("Third Base", hitters), "",
      hitter("18", "Third, Ted", "290", "70", "150", "85", "3", "598", "25"),
      hitter("7", "Hot, Corner", "240", "55", "110", "60", "3", "468", "12"), "",
      heading("Shortstop", hitters), "",
      hitter("16", "Short, Stu", "280", "75", "160", "55", "25", "595", "7"),
      hitter("4", "Glove, Gus", "220", "40", "100", "35", "5", "400", "2"), "",
      heading("Outfield/DH", hitters), "",
      hitter("30", "Outfield, Olly", "310", "100", "180", "95", "30", "715", "30"),
      hitter("6", "Long Name Outfie", "200", "30", "80", "25", "15", "350", "9"), "",
      // The report ends with a form feed of its own.
      "\f"};
  EXPECT_EQ(t.dir.Get("BIDS.TXT"), File(expected));
  EXPECT_TRUE(Shown(12, "Processing Starting Pitchers"));
  EXPECT_TRUE(Shown(12, "Processing Outfield/DHs"));
}

TEST_F(TallymanTest, RankingByStolenBasesSharesRanksAndNumbersThePage) {
  BothLeaguesAndDraft();
  Item(2);
  for (int i = 1; i < 6; ++i) t.term.Press(kDown);
  t.term.Press(kSpace);  // ERA for pitchers / SBs for hitters
  ToFile("RANK.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();

  std::vector<std::string> lines;
  std::istringstream in(t.dir.Get("RANK.TXT"));
  for (std::string line; std::getline(in, line);) {
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 6u + 8 * 5 + 1);
  EXPECT_EQ(
      std::vector<std::string>(lines.begin(), lines.begin() + 10),
      (std::vector<std::string>{
          "",
          "PAGE:  1 ",
          kBothLeagues,
          kCommissioner,
          std::string(7, ' ') + "RANKING by POSITION based on ERA   for pitchers/SBs  for hitters",
          "",
          "RANK  Starting Pitcher FANTASY TEAM       ERA     Ks    WINS  SAVES   TOTAL",
          "",
          Cols({R(3, "1"), L(7, "Ace, Able"), L(24, "Tigers and"), R(45, "2.64"), R(52, "193"),
                R(59, "24"), R(66, "0"), R(74, "769")}),
          Cols({R(3, "2"), L(7, "Zero, Era"), L(24, "Quimboes"), R(45, "6.00"), R(52, "50"),
                R(59, "3"), R(66, "0"), R(74, "80")}),
      }));
  // Third base: both stole 3 bases and share rank 1.
  EXPECT_EQ(lines[31],
            "RANK  Third Base       FANTASY TEAM     AVE.  RUNS  HITS  RBIS   SBS  TOTAL");
  EXPECT_EQ(lines[33], Cols({R(3, "1"), L(7, "Third, Ted"), L(24, "Tigers and"), R(43, "290"),
                             R(49, "70"), R(55, "150"), R(61, "85"), R(68, "3"), R(74, "598")}));
  EXPECT_EQ(lines[34], Cols({R(3, "1"), L(7, "Hot, Corner"), L(24, "Quimboes"), R(43, "240"),
                             R(49, "55"), R(55, "110"), R(61, "60"), R(68, "3"), R(74, "468")}));
  EXPECT_EQ(lines.back(), "\f");
}

TEST_F(TallymanTest, RankingShowsPositionsNobodyDraftedWithTheirHeadingsOnly) {
  // One round of two owners: a starting pitcher and a catcher.
  t.dir.Put("OPEN.90B", Draft(" 2F 10000000000000000" + kOnePerPosition, {1, 5}));
  BothLeaguesAndDraft("OPEN");
  RankByTotalPointsToFile("RANK.TXT");

  auto heading = [](const char* long_name, bool pitcher) {
    std::string field = long_name;
    field.resize(16, ' ');
    return "RANK  " + field +
           (pitcher ? " FANTASY TEAM       ERA     Ks    WINS  SAVES   TOTAL"
                    : " FANTASY TEAM     AVE.  RUNS  HITS  RBIS   SBS  TOTAL");
  };
  std::vector<std::string> expected = {
      "",
      "PAGE:  1 ",
      kBothLeagues,
      kCommissioner,
      std::string(9, ' ') + "RANKING by POSITION based on Total Points for each position",
      "",
      heading("Starting Pitcher", true),
      "",
      Cols({R(3, "1"), L(7, "Ace, Able"), L(24, "Owner 1"), R(45, "2.64"), R(52, "193"),
            R(59, "24"), R(66, "0"), R(74, "769")}),
      "",
      heading("Relief Pitcher", true),
      "",
      "",
      heading("Catcher", false),
      "",
      Cols({R(3, "1"), L(7, "Catcher, Cal"), L(24, "Owner 2"), R(43, "362"), R(49, "128"),
            R(55, "215"), R(61, "59"), R(68, "2"), R(74, "766")}),
      ""};
  for (const char* empty :
       {"First Base", "Second Base", "Third Base", "Shortstop", "Outfield/DH"}) {
    expected.insert(expected.end(), {heading(empty, false), "", ""});
  }
  expected.push_back("\f");
  EXPECT_EQ(t.dir.Get("RANK.TXT"), File(expected));
}

// --- Choosing the draft ---------------------------------------------------------

TEST_F(TallymanTest, EveryRefusalAtTheDraftChoice) {
  // 4 teams and 59 rounds of picks, 60 planned.
  t.dir.Put("SHORT.90B", Draft(" 4F600000000000000000" + kOnePerPosition, Picks(1, 4 * 59)));
  t.dir.Put("LONG.90B", Draft(" 2F610000000000000000", Picks(1, 122)));
  t.dir.Put("NOTEAMS.90B", Draft("  F600000000000000000", Picks(1, 4)));
  // A finished draft whose picks run on in its first line: read as a header
  // alone, it would give reports without a player.
  std::string run_on = Draft(kContestHeader, Picks(1, 16));
  for (std::size_t at; (at = run_on.find("\r\n")) != run_on.size() - 2;)
    run_on.replace(at, 2, "  ");
  t.dir.Put("RUNON.90B", run_on);
  t.term.Press({kDown, kDown, kSpace});
  t.term.Type("\r");         // an empty name beeps
  t.term.Type("NOPE\r");     // no such draft
  t.term.Type("SHORT\r");    // 59 of 60 rounds
  t.term.Type("LONG\r");     // 61 rounds planned
  t.term.Type("NOTEAMS\r");  // no team count
  t.term.Type("RUNON\r");    // damaged
  t.term.Press(kEsc);        // back to the league menu
  t.term.Press(kSpace);      // American League: no .90A draft
  t.term.Type("x");          // after the notice, the league menu again
  t.term.Press(kEsc);        // back to HOMEBASE
  HandOverRequest next = Run();
  EXPECT_EQ(next.program, "HOMEBASE");
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_TRUE(t.term.Seen(
      1, "JUNE    .90B    LONG    .90B    NOTEAMS .90B    RUNON   .90B    SHORT   .90B"));
  EXPECT_TRUE(
      t.term.Seen(24, "Enter a filename for this particular draft of 8 characters or less"));
  EXPECT_TRUE(
      t.term.Seen(22, "Available drafts are shown up at the top - do not enter the extension"));
  for (const char* notice : {
           "No draft named NOPE.90B exists on this diskette - please try again",
           "This draft had only 59 rounds drafted out of 60 - please try again",
           "LONG.90B is not a draft of 1 to 60 rounds - please try again",
           "NOTEAMS.90B does not say how many teams it has - please try again",
           "RUNON.90B is damaged (line 1 is no draft line) - please try again",
       }) {
    SCOPED_TRACE(notice);
    EXPECT_TRUE(t.term.Seen(18, notice));
  }
  EXPECT_TRUE(
      t.term.Seen(22, "No draft exists for this league and setup file - Hit any key to continue"));
  EXPECT_TRUE(t.term.Seen(5, "Available Leagues"));
  EXPECT_TRUE(
      t.term.Seen(24, "Pick the League by moving the pointer and selecting with the space bar"));
  // Nothing was written: the drafts are as they were.
  EXPECT_EQ(t.dir.Get("LONG.90B"), Draft(" 2F610000000000000000", Picks(1, 122)));
  EXPECT_EQ(t.dir.Get("NOTEAMS.90B"), Draft("  F600000000000000000", Picks(1, 4)));
  EXPECT_EQ(t.dir.Get("RUNON.90B"), run_on);
}

TEST_F(TallymanTest, ADraftWhoseLinesEndInCrAloneIsReportedAsWithCrLf) {
  std::string cr_only = Draft(kContestHeader, Picks(1, 16));
  for (std::size_t at; (at = cr_only.find("\r\n")) != std::string::npos;) cr_only.erase(at + 1, 1);
  t.dir.Put("CRONLY.90B", cr_only);
  BothLeaguesAndDraft("JUNE");
  RankByTotalPointsToFile("CRLF.TXT");
  BothLeaguesAndDraft("CRONLY");
  RankByTotalPointsToFile("CR.TXT");
  EXPECT_TRUE(Shown(18, "A file with this name exists with 8 rounds drafted."));
  const std::string report = t.dir.Get("CRLF.TXT");
  EXPECT_NE(report.find("Outfield, Olly"), std::string::npos);
  EXPECT_EQ(t.dir.Get("CR.TXT"), report);
}

TEST_F(TallymanTest, TheSetupFileHandedOverOrTyped) {
  struct Row {
    const char* name;
    std::string handed_over;
    std::string typed;
    std::string handed_back;
  } rows[] = {
      {"a base name opens NAME.CRL", "MYPOOL", "", "MYPOOL"},
      {"a file name is used as it is", "MYPOOL.CRL", "", "MYPOOL.CRL"},
      {"typed at the prompt and handed on with .CRL", "", "mypool\r", "MYPOOL.CRL"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::BasicTestMachine<FrameTerminal> run;
    run.dir.Put("MYPOOL.CRL", t.dir.Get("MYPOOL.CRL"));
    run.dir.Put("BASEBALL.TEM", t.dir.Get("BASEBALL.TEM"));
    run.term.Type(row.typed);
    run.term.Press(kEsc);  // at the league menu
    HandOverRequest next = RunTallyman(run.m, row.handed_over);
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_EQ(next.setup_file_name, row.handed_back);
    EXPECT_EQ(run.term.Seen(24, "Enter the setup file name of this draft"), !row.typed.empty());
    EXPECT_TRUE(run.term.Seen(10, "►American League"));
  }
}

TEST_F(TallymanTest, MissingFilesEndAtHomebaseWithTheirNotices) {
  {
    SCOPED_TRACE("no setup file: the general error handler, naming the file");
    testing::TestMachine run;
    run.term.Type("x");
    HandOverRequest next = RunTallyman(run.m, "NOSUCH.CRL");
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_EQ(next.setup_file_name, "NOSUCH.CRL");
    EXPECT_TRUE(run.term.Seen(20, "The function you requested is not on this disk"));
    EXPECT_TRUE(run.term.Seen(21, "Press any key to return to the main menu"));
    EXPECT_TRUE(run.term.Seen(22, "The setup file NOSUCH.CRL could not be read"));
  }
  {
    SCOPED_TRACE("Escape at the setup prompt takes the empty name");
    testing::TestMachine run;
    run.term.Press(kEsc);
    run.term.Type("x");
    HandOverRequest next = RunTallyman(run.m, "");
    EXPECT_EQ(next.program, "HOMEBASE");
    EXPECT_TRUE(run.term.Seen(22, "No setup file name was given"));
  }
  {
    SCOPED_TRACE("no team file");
    t.dir.Put("BASEBALL.TEM", "");
    std::filesystem::remove(t.dir.path() / "BASEBALL.TEM");
    t.term.Type("x");
    EXPECT_EQ(Run().program, "HOMEBASE");
    EXPECT_TRUE(t.term.Seen(22, "*****FILE BASEBALL.TEM IS NOT ON DISK"));
    EXPECT_TRUE(t.term.Seen(
        24, "BASEBALL.TEM must be on the disk (in this directory) - hit a key to continue"));
  }
}

TEST_F(TallymanTest, NoPlayerDataBase) {
  std::filesystem::remove(t.dir.path() / "MASTER.S90");
  BothLeaguesAndDraft();
  t.term.Type("x");
  EXPECT_EQ(Run().program, "HOMEBASE");
  EXPECT_TRUE(t.term.Seen(24, "Master file not in this directory - Hit any key to continue"));
}

// --- Owner names and what does not fit ---------------------------------------

TEST_F(TallymanTest, TheComputerDraftKeepsItsTeamNamesWhateverTheOwnerFileSays) {
  t.dir.Put("JUNE.FZB", CrLf({"Somebody Else", "Another One"}));
  BothLeaguesAndDraft();
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  EXPECT_NE(t.dir.Get("TEAMS.TXT").find(Cols({L(4, "Tigers and"), L(42, "Quimboes")}) + "\r\n"),
            std::string::npos);
}

TEST_F(TallymanTest, WhatDoesNotFitIsLeftOutAndTold) {
  // Two picks past the data base's 16 records, and 17 owner names.
  t.dir.Put("OPEN.90B", Draft(" 2F 80000000000000000" + kOnePerPosition,
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99, 700}));
  std::vector<std::string> owners;
  for (int n = 1; n <= 17; ++n) owners.push_back("Team " + std::to_string(n));
  t.dir.Put("OPEN.FZB", CrLf(owners));
  BothLeaguesAndDraft("OPEN");
  t.term.Type("x");  // after the notes
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  EXPECT_TRUE(t.term.Seen(18, "2 picks of the draft named no player of MASTER.S90: left out"));
  EXPECT_TRUE(t.term.Seen(19, "The owner names after the 16th line of OPEN.FZB are not used"));
  const std::string report = t.dir.Get("TEAMS.TXT");
  EXPECT_NE(report.find(Cols({L(4, "Team 1"), L(42, "Team 2")}) + "\r\n"), std::string::npos);
  // The outfield slots of the two left-out picks are empty and score 0.
  EXPECT_NE(report.find(Cols({L(1, "OF"), R(32, "0"), R(70, "0")}) + "\r\n"), std::string::npos);
}

TEST_F(TallymanTest, ADraftOfTwentyTeamsShowsTheFirstSixteen) {
  // Forty outfielders; record k scores k points.
  std::vector<std::string> names;
  for (int k = 1; k <= 40; ++k) names.push_back("Field " + std::to_string(k));
  std::vector<Player> players;
  for (int k = 1; k <= 40; ++k) {
    players.push_back({names[static_cast<std::size_t>(k - 1)].c_str(), 8, {}, k, 1, 0});
  }
  t.dir.Put("MASTER.S90", Master(players));
  // Two serpentine rounds of twenty: round 2 runs from team 20 (pick 21)
  // down to team 1 (pick 40), so team t owns records t and 41 - t.
  t.dir.Put("BIG.90B", Draft("20S 20000000000000000 0 0 0 0 0 0 0 2", Picks(1, 40)));
  BothLeaguesAndDraft("BIG");
  t.term.Type("x");  // after the note
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  EXPECT_TRUE(t.term.Seen(
      18, "Teams 17 to 20 of this draft are left out: the reports show 16 teams at most"));
  const std::string report = t.dir.Get("TEAMS.TXT");
  // The fourth band is the last one and holds teams 13 to 16.
  EXPECT_TRUE(report.ends_with(File({
      Cols({L(4, "Owner 13"), L(23, "Owner 14"), L(42, "Owner 15"), L(61, "Owner 16")}),
      kSeparator,
      Cols({L(1, "OF"), L(4, "Field 13"), R(20, "13"), L(23, "Field 14"), R(39, "14"),
            L(42, "Field 15"), R(58, "15"), L(61, "Field 16"), R(77, "16")}),
      Cols({L(4, "Field 28"), R(20, "28"), L(23, "Field 27"), R(39, "27"), L(42, "Field 26"),
            R(58, "26"), L(61, "Field 25"), R(77, "25")}),
      kSeparator,
      Cols({L(1, "TOTAL SCORE"), R(20, "41"), R(39, "41"), R(58, "41"), R(77, "41")}),
      kSeparator,
  }))) << report;
  EXPECT_EQ(report.find("Owner 17"), std::string::npos);
  for (int k = 17; k <= 24; ++k) {
    EXPECT_EQ(report.find("Field " + std::to_string(k)), std::string::npos) << k;
  }
}

TEST_F(TallymanTest, ANationalLeagueDraftReadsItsOwnFiles) {
  t.dir.Put("JUNE.90N", Draft(kContestHeader.substr(0, 5) + "0000000000000000" + kOnePerPosition,
                              Picks(1, 16)));
  t.dir.Put("JUNE.FZN", CrLf({"National One", "National Two"}));
  t.dir.Put("JUNE.FZB", CrLf({"Wrong One", "Wrong Two"}));
  t.term.Press({kDown, kSpace});
  t.term.Type("JUNE\r");
  RankByTotalPointsToFile("RANK.TXT");
  const std::string report = t.dir.Get("RANK.TXT");
  EXPECT_NE(report.find("RANK  Outfielder       FANTASY TEAM"), std::string::npos);
  EXPECT_NE(report.find("Grennick Fantasy BASEBALL - National League  Draft "), std::string::npos);
  EXPECT_NE(report.find("National One"), std::string::npos);
  EXPECT_EQ(report.find("Wrong"), std::string::npos);
}

// --- Pages, the screen and the printer -----------------------------------------

// The delivered data base and a two-team draft of 60 rounds: each team takes
// the next free players of the positions of a full roster, round by round.
std::string FullDraft(const std::string& master) {
  std::array<std::vector<int>, kPositionCount + 1> free;
  int n = 0;
  std::istringstream in(master);
  for (std::string line; std::getline(in, line);) {
    ++n;
    free[static_cast<std::size_t>(ParsePlayerRecord(line).position)].push_back(n);
  }
  std::vector<int> slots;
  const int per[] = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  for (int p = 1; p <= kPositionCount; ++p) slots.insert(slots.end(), per[p], p);
  std::vector<int> picks;
  for (int round = 0; round < 60; ++round) {
    for (int team = 0; team < 2; ++team) {
      auto& list = free[static_cast<std::size_t>(slots[static_cast<std::size_t>(round)])];
      picks.push_back(list.front());
      list.erase(list.begin());
    }
  }
  return Draft(
      " 2F600111111111111111"
      "10 5 5 5 5 5 520",
      picks);
}

TEST_F(TallymanTest, PagesOfARankingInAFile) {
  const std::string master = testing_gamedata::Delivered("MASTER.S90");
  ASSERT_FALSE(master.empty());
  t.dir.Put("MASTER.S90", master);
  t.dir.Put("JUNE.90B", FullDraft(master));
  BothLeaguesAndDraft();
  Item(2);
  t.term.Press(kSpace);
  ToFile("RANK.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();

  std::vector<std::vector<std::string>> pages{{}};
  std::istringstream in(t.dir.Get("RANK.TXT"));
  for (std::string line; std::getline(in, line);) {
    line.pop_back();  // the CR
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  ASSERT_TRUE(pages.back().empty()) << "the report ends with a form feed";
  pages.pop_back();
  ASSERT_GE(pages.size(), 3u);
  int players = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const auto& page = pages[i];
    ASSERT_GE(page.size(), 6u);
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(page[1], "PAGE:  " + std::to_string(i + 1) + " ");
    EXPECT_EQ(page[2], kBothLeagues);
    // The header counts as 5 lines: a page holds at most 62 counted lines,
    // one more on paper for the page number's own line.
    EXPECT_LE(page.size(), 63u);
    EXPECT_TRUE(page[6].starts_with("RANK  ")) << page[6];
    for (const std::string& line : page) {
      // A player's line starts with his rank in columns 1-3.
      if (line.size() == 74 && std::isdigit(static_cast<unsigned char>(line[2])) &&
          line.substr(3, 3) == "   ") {
        ++players;
      }
    }
  }
  EXPECT_EQ(players, 120);
}

TEST_F(TallymanTest, AReportIsNeverWrittenOverTheSuiteFilesNorOverAFileWhenEscapeIsPressed) {
  t.dir.Put("JUNE.FZB", CrLf({"Ann", "Bob"}));
  t.dir.Put("OLD.RPT", "an old report\r\n");
  std::map<std::string, std::string> before;
  for (const auto& f : std::filesystem::directory_iterator(t.dir.path())) {
    before[f.path().filename().string()] = t.dir.Get(f.path().filename().string());
  }
  BothLeaguesAndDraft();
  struct Row {
    const char* name;
    const char* typed;  // at the output question of the bid list
  } rows[] = {
      {"the data base", "fmaster.s90\r\x1b"},
      {"the draft reported on", "fJune.90b\r\x1b"},
      {"its owner names", "fjune.fzb\r\x1b"},
      {"the setup file", "fMYPOOL.CRL\r\x1b"},
      {"an old report, Escape at the overwrite question", "fOLD.RPT\r\x1b"},
  };
  for (const Row& row : rows) {
    Item(3);
    t.term.Type(row.typed);
    t.term.Press(kEsc);  // at the output question asked again: back to the menu
  }
  t.term.Press(kEsc);
  EXPECT_EQ(Run().program, "HOMEBASE");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string typed =
        std::string(row.typed).substr(1, std::string(row.typed).find('\r') - 1);
    EXPECT_EQ(Shown(22, "*****" + typed + " IS ONE OF THE SUITE'S OWN FILES"), typed != "OLD.RPT");
  }
  std::map<std::string, std::string> after;
  for (const auto& f : std::filesystem::directory_iterator(t.dir.path())) {
    after[f.path().filename().string()] = t.dir.Get(f.path().filename().string());
  }
  EXPECT_EQ(after, before);
}

TEST_F(TallymanTest, APositionThatFitsOnAPageOfARankingStartsOnAFreshOne) {
  // Page 1: a header of 5 counted lines, the starting pitchers' heading (2),
  // their lines and an empty line; the relief pitchers follow when the page
  // holds them up to its 59th counted line, or start the next page.
  struct Row {
    const char* name;
    int relievers;
    int page;  // of the relief pitchers' heading
  } rows[] = {{"up to line 60: a fresh page", 22, 2}, {"up to line 59: the same page", 21, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    constexpr int kStarters = 30;
    const int rounds = kStarters + row.relievers;
    std::vector<std::string> names;  // the players' names point into these
    for (int k = 1; k <= rounds; ++k) {
      names.push_back((k <= kStarters ? "Starter, " : "Reliever, ") + std::to_string(100 + k));
    }
    std::vector<Player> players;
    for (std::size_t k = 0; k < names.size(); ++k) {
      players.push_back({names[k].c_str(), k < kStarters ? 1 : 2, {}, 10, 1, 0});
    }
    testing::BasicTestMachine<FrameTerminal> run;
    for (const char* file : {"MYPOOL.CRL", "BASEBALL.TEM"}) run.dir.Put(file, t.dir.Get(file));
    run.dir.Put("MASTER.S90", Master(players));
    run.dir.Put("LONG.90B", Draft(" 1F" + std::to_string(rounds) + "0111111111111111" +
                                      std::to_string(kStarters) + std::to_string(row.relievers) +
                                      " 0 0 0 0 0 0",
                                  Picks(1, rounds)));
    run.term.Press({kDown, kDown, kSpace});
    run.term.Type("LONG\r");
    run.term.Press({kDown, kSpace, kSpace});  // the ranking by total points
    run.term.Type("fRANK.TXT\r");
    run.term.Type("x");
    run.term.Press(kEsc);
    RunTallyman(run.m, "MYPOOL.CRL");
    EXPECT_EQ(run.term.pending(), 0u);

    int page = 1, heading_page = 0;
    std::map<int, int> relievers_on_page;
    std::istringstream in(run.dir.Get("RANK.TXT"));
    for (std::string line; std::getline(in, line);) {
      if (line == "\f\r") ++page;
      if (line.starts_with("RANK  Relief Pitcher") && heading_page == 0) heading_page = page;
      if (line.find("Reliever,") == 6) ++relievers_on_page[page];
    }
    EXPECT_EQ(heading_page, row.page);
    if (row.page == 2) {
      EXPECT_EQ(relievers_on_page, (std::map<int, int>{{2, row.relievers}})) << "not split";
    }
  }
}

TEST_F(TallymanTest, ScreenPausesOfTheTeamReport) {
  BothLeaguesAndDraft();
  Item(1);
  t.term.Type("y");
  t.term.Type("s");
  t.term.Type("1");  // the pause
  t.term.Type("2");  // REPORT COMPLETE
  t.term.Press(kEsc);
  Run();
  // The first pause comes after 21 counted lines, the header's 5 among them.
  const ScreenImage& at_pause = t.term.ScreenAtKey(t.term.keys_read() - 3);
  EXPECT_EQ(testing::RowOf(at_pause, 2), kBothLeagues.substr(0, kBothLeagues.size() - 1));
  EXPECT_EQ(testing::RowOf(at_pause, 6), Cols({L(4, "Tigers and"), L(42, "Quimboes")}));
  EXPECT_EQ(testing::RowOf(at_pause, 21), Cols({L(1, "SUBTOTAL"), R(32, "595"), R(70, "400")}));
  EXPECT_EQ(testing::RowOf(at_pause, 22), "");
  EXPECT_EQ(testing::RowOf(at_pause, 24), std::string(27, ' ') + "Hit any key to continue");
  const ScreenImage& at_end = t.term.ScreenAtKey(t.term.keys_read() - 2);
  EXPECT_EQ(testing::RowOf(at_end, 24),
            std::string(19, ' ') + "REPORT COMPLETE - Hit any key to continue");
  EXPECT_EQ(testing::RowOf(at_end, 23), kSeparator);
  EXPECT_EQ(testing::RowOf(at_end, 22), Cols({L(1, "TOTAL SCORE"), R(32, "5258"), R(70, "2889")}));
}

TEST_F(TallymanTest, RankingOnTheScreenStopsAfterEachPositionAndEscapeEndsIt) {
  BothLeaguesAndDraft();
  Item(2);
  t.term.Press(kSpace);
  t.term.Type("s");
  for (int p = 1; p <= 8; ++p) t.term.Type("x");
  t.term.Type("x");  // REPORT COMPLETE
  // Once more, with Escape at the second pause.
  Item(2);
  t.term.Press(kSpace);
  t.term.Type("s");
  t.term.Type("x");
  t.term.Press(kEsc);
  t.term.Press(kEsc);  // the report menu again
  Run();
  int pauses = 0, completes = 0, menus = 0;
  for (std::size_t k = 0; k < t.term.keys_read(); ++k) {
    const std::string row24 = testing::RowOf(t.term.ScreenAtKey(k), 24);
    if (row24.ends_with("Hit any key to continue")) {
      row24.find("REPORT COMPLETE") != std::string::npos ? ++completes : ++pauses;
    }
    if (row24.ends_with("Select by pressing space bar - Use F1 for Help or Esc to exit")) ++menus;
  }
  EXPECT_EQ(pauses, 8 + 2);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(menus, 5);  // two keys for each report chosen, Escape at the end
}

TEST_F(TallymanTest, ThePrinterGetsTheFileReportAndAFormFeedAtTheEnd) {
  BothLeaguesAndDraft();
  Item(1);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  Item(1);
  t.term.Type("n");
  t.term.Type("p");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  EXPECT_EQ(t.printer.jobs, 1);
  EXPECT_EQ(t.printer.output, t.dir.Get("TEAMS.TXT") + "\f\r\n");
  EXPECT_TRUE(Shown(24, "Directing output to LPT1:"));
}

TEST_F(TallymanTest, APrinterFaultIsToldAndTheReportIsNotPrinted) {
  t.printer.fail_sends = 1;
  BothLeaguesAndDraft();
  Item(3);
  t.term.Type("p");
  t.term.Type("x");  // at the fault notice
  t.term.Type("x");  // REPORT NOT PRINTED
  t.term.Press(kEsc);
  Run();
  EXPECT_TRUE(t.term.Seen(22, "Hardware error detected! Is your printer ready?"));
  EXPECT_TRUE(t.term.Seen(23, "The printer did not take the printout"));
  EXPECT_TRUE(t.term.Seen(24, "REPORT NOT PRINTED - Hit any key to continue"));
  EXPECT_FALSE(t.term.Seen(24, "REPORT COMPLETE"));
  EXPECT_EQ(t.printer.output, "");
}

// A printer that is slow to take every line: it asks its wait hook first.
struct SlowPrinter : testing::RecordingPrinter {
  int Send(std::string_view bytes) override {
    if (!KeepWaiting()) return kPrinterCancelled;
    return RecordingPrinter::Send(bytes);
  }
};

TEST(TallymanPrinterTest, EscapeWhileThePrinterIsSlowGivesThePrintoutUp) {
  testing::BasicTestMachine<VirtualTerminal, SlowPrinter> t;
  t.dir.Put("MYPOOL.CRL", CrLf({"BASEBALL", "Tigers", "Pat Example", "", "", "", "", "", "", "", "",
                                "", "", ""}));
  t.dir.Put("BASEBALL.TEM", "\"Baltimore Orioles\",\"BAL\"\r\n");
  t.dir.Put("MASTER.S90", Master(kPairs));
  t.dir.Put("JUNE.90B", Draft(kContestHeader, Picks(1, 16)));
  t.term.Press({kDown, kDown, kSpace});
  t.term.Type("JUNE\r");
  t.term.Press({kDown, kDown, kSpace});
  t.term.Type("p");
  t.term.Idle(3);      // the printer takes the first three lines
  t.term.Press(kEsc);  // and then Escape is pressed
  t.term.Type("x");    // after REPORT NOT PRINTED
  t.term.Press(kEsc);
  EXPECT_EQ(RunTallyman(t.m, "MYPOOL.CRL").program, "HOMEBASE");
  EXPECT_EQ(t.term.pending(), 0u);
  EXPECT_TRUE(t.term.Seen(24, "REPORT NOT PRINTED - Hit any key to continue"));
  EXPECT_EQ(t.printer.jobs, 1) << "the job was ended, not left open";
}

TEST_F(TallymanTest, AFileFailureEndsInTheGeneralErrorHandlerAndNeverLeavesHalfAReport) {
  const std::string master = t.dir.Get("MASTER.S90");
  const std::string draft = t.dir.Get("JUNE.90B");
  const std::string setup = t.dir.Get("MYPOOL.CRL");
  const std::string teams = t.dir.Get("BASEBALL.TEM");
  std::string whole;
  HandOverRequest next;
  int notices = 0;
  auto prepare = [&](testing::TestMachine& run) {
    run.dir.Put("MYPOOL.CRL", setup);
    run.dir.Put("BASEBALL.TEM", teams);
    run.dir.Put("MASTER.S90", master);
    run.dir.Put("JUNE.90B", draft);
    run.term.Press({kDown, kDown, kSpace});
    run.term.Type("JUNE\r");
    run.term.Press(kSpace);
    run.term.Type("nfTEAMS.TXT\r");
    run.term.Type("x");  // after REPORT COMPLETE, or the error notice
    run.term.Press(kEsc);
  };
  {
    testing::TestMachine dry;
    prepare(dry);
    RunTallyman(dry.m, "MYPOOL.CRL");
    whole = dry.dir.Get("TEAMS.TXT");
    ASSERT_FALSE(whole.empty());
  }
  testing::FailEachOperation(
      EIO, prepare, [&](testing::TestMachine& run) { next = RunTallyman(run.m, "MYPOOL.CRL"); },
      [&](testing::TestMachine& run, int n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        EXPECT_EQ(next.program, "HOMEBASE");
        EXPECT_EQ(next.setup_file_name, "MYPOOL.CRL");
        if (run.dir.Has("TEAMS.TXT")) {
          EXPECT_EQ(run.dir.Get("TEAMS.TXT"), whole);
        }
        if (run.term.Seen(20, "Diskette media error.")) {
          ++notices;
          // One row lower when the notice names the file that failed.
          EXPECT_TRUE(run.term.Seen(21, "Press any key to return to the main menu") ||
                      run.term.Seen(22, "Press any key to return to the main menu"));
        }
        EXPECT_EQ(run.dir.Get("JUNE.90B"), draft);
        EXPECT_EQ(run.dir.Get("MASTER.S90"), master);
      });
  EXPECT_GE(notices, 5);
}

// --- The season as played ------------------------------------------------------

/// kPairs as they played the season: other points (the user's 2700 in all,
/// the computer's 3100) and, for the first starter, other figures.
std::vector<Player> PlayedPairs() {
  std::vector<Player> players = kPairs;
  const int points[] = {500, 100, 400, 600, 300, 400, 300, 400,
                        300, 400, 300, 400, 300, 400, 300, 400};
  for (std::size_t i = 0; i < players.size(); ++i) players[i].points = points[i];
  players[0].categories = {310, 150, 20, 0, 0};
  return players;
}

const std::string kPlayedTeamTitle =
    std::string(10, ' ') + "Player Scores by Fantasy Team by Position - 1990 as played";

TEST_F(TallymanTest, TheSeasonAsPlayedIsAFourthItemOfTheReportMenuThatSwitchesTheFigures) {
  t.dir.Put("PLAYED.S90", Master(PlayedPairs()));
  BothLeaguesAndDraft();                        // keys 0-7
  t.term.Press({kDown, kDown, kDown, kSpace});  // keys 8-11: the fourth item
  t.term.Press(kSpace);                         // key 12: and back
  t.term.Press(kSpace);                         // key 13: and on again
  t.term.Press({key::Ext(key::kUp), key::Ext(key::kUp), key::Ext(key::kUp)});
  t.term.Press(kSpace);  // the team scores
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();

  const std::string menu_top =
      "                 ╔══════════════════════════════════════════╗\n"
      "                 ║►Scores of Players by Fantasy Team        ║\n"
      "                 ║ Rank Players by Position by Stat Category║\n"
      "                 ║ Generate Bid Price List Rankings         ║\n";
  EXPECT_EQ(testing::RowsOf(t.term.ScreenAtKey(8), 1, 7),
            menu_top +
                "                 ║ Figures: 1989 - switch to 1990 as played ║\n"
                "                 ╚══════════════════════════════════════════╝\n"
                "\n");
  // The menu comes back with the pointer on the item and its text switched.
  EXPECT_EQ(testing::RowsOf(t.term.ScreenAtKey(12), 2, 6),
            "                 ║ Scores of Players by Fantasy Team        ║\n"
            "                 ║ Rank Players by Position by Stat Category║\n"
            "                 ║ Generate Bid Price List Rankings         ║\n"
            "                 ║►Figures: 1990 as played - switch to 1989 ║\n"
            "                 ╚══════════════════════════════════════════╝\n");
  EXPECT_EQ(testing::RowOf(t.term.ScreenAtKey(13), 5),
            "                 ║►Figures: 1989 - switch to 1990 as played ║");

  auto row = [](const char* code, const char* a, const char* ap, const char* b, const char* bp) {
    return Cols({L(1, code), L(4, a), R(32, ap), L(42, b), R(70, bp)});
  };
  EXPECT_EQ(t.dir.Get("TEAMS.TXT"),
            File({"",
                  kBothLeagues,
                  kCommissioner,
                  kPlayedTeamTitle,
                  "",
                  Cols({L(4, "Tigers and"), L(42, "Quimboes")}),
                  kSeparator,
                  row("SP", "Ace, Able", "500", "Zero, Era", "100"),
                  row("RP", "Closer, Sam", "400", "Wild, Walt", "600"),
                  row("C", "Catcher, Cal", "300", "Backstop, Bo", "400"),
                  row("1B", "First, Fred", "300", "Base, Barry", "400"),
                  row("2B", "Second, Sid", "300", "Keystone, Kim", "400"),
                  row("3B", "Third, Ted", "300", "Hot, Corner", "400"),
                  row("SS", "Short, Stu", "300", "Glove, Gus", "400"),
                  row("OF", "Outfield, Olly", "300", "Long Name Outfielder", "400"),
                  kSeparator,
                  Cols({L(1, "TOTAL SCORE"), R(32, "2700"), R(70, "3100")}),
                  kSeparator,
                  "",
                  "The 1990 season as played: Tigers and 2700 points, Quimboes 3100 points",
                  "Quimboes won by 400 points"}));
}

TEST_F(TallymanTest, WithoutTheSeasonAsPlayedTheMenuHasItsThreeItems) {
  BothLeaguesAndDraft();
  t.term.Press(kEsc);
  Run();
  EXPECT_EQ(testing::RowsOf(t.term.ScreenAtKey(8), 4, 6),
            "                 ║ Generate Bid Price List Rankings         ║\n"
            "                 ╚══════════════════════════════════════════╝\n"
            "\n");
}

// "RANKING by POSITION based on " and a statistic's item of 35 characters
// leave no room for " - 1990 as played" in 80 columns.
TEST_F(TallymanTest, ATitleOfTheSeasonAsPlayedStaysWithinEightyColumns) {
  t.dir.Put("PLAYED.S90", Master(PlayedPairs()));
  BothLeaguesAndDraft();
  t.term.Press({kDown, kDown, kDown, kSpace});
  t.term.Press({key::Ext(key::kUp), key::Ext(key::kUp)});
  t.term.Press(kSpace);
  t.term.Press({kDown, kSpace});  // ERA for pitchers, AVE for hitters
  ToFile("RANK.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  std::istringstream in(t.dir.Get("RANK.TXT"));
  bool titled = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_LE(line.size(), 80u) << line;
    if (line.find("RANKING by POSITION based on ERA") != std::string::npos) {
      titled = true;
      EXPECT_TRUE(line.ends_with(" - 1990 played")) << line;
    }
  }
  EXPECT_TRUE(titled);
}

TEST_F(TallymanTest, TheRankingAndTheBidListOfTheSeasonAsPlayedSaySoInTheirTitles) {
  t.dir.Put("PLAYED.S90", Master(PlayedPairs()));
  BothLeaguesAndDraft();
  t.term.Press({kDown, kDown, kDown, kSpace});
  t.term.Press({key::Ext(key::kUp), key::Ext(key::kUp)});
  t.term.Press(kSpace);
  t.term.Press(kSpace);  // total points
  ToFile("RANK.TXT");
  t.term.Type("x");
  Item(3);
  ToFile("BIDS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  const std::vector<std::string> rank = [&] {
    std::vector<std::string> lines;
    std::istringstream in(t.dir.Get("RANK.TXT"));
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }();
  ASSERT_GE(rank.size(), 9u);
  EXPECT_EQ(rank[4], std::string(1, ' ') +
                         "RANKING by POSITION based on Total Points for each position - 1990 as "
                         "played");
  // The starters ranked by the season: Ace with his figures of it.
  EXPECT_EQ(rank[8], FormatLine("###   \\              \\ \\            \\   ##.##   ####   ####   "
                                "####   #####",
                                {1, "Ace, Able", "Tigers and", 3.10, 150, 20, 0, 500}));
  EXPECT_NE(
      t.dir.Get("BIDS.TXT")
          .find(
              "RANKING by POSITION based on Generate Bid Price List Rankings - 1990 as played\r\n"),
      std::string::npos);
}

TEST_F(TallymanTest, AFreeAgentIsFoundByNameOrScoresNothingWithANote) {
  // Two free agents appended to the data base as PICKSHOP writes them: the
  // season as played holds the first after its own players, not the second.
  t.dir.Put("MASTER.S90",
            Master(kPairs) + "       62 Newman, Al          5 5235" + std::string(44, ' ') +
                "\r\n" + "       62 Gedman, Rich        3 2235" + std::string(44, ' ') + "\r\n");
  std::vector<Player> played = PlayedPairs();
  played.push_back({"Newman, Al", 5, {242, 62, 94, 30, 25}, 338, 0, 0});
  t.dir.Put("PLAYED.S90", Master(played));
  // The user's second baseman and catcher are the free agents.
  t.dir.Put("JUNE.90B",
            Draft(kContestHeader, {1, 2, 3, 4, 18, 6, 7, 8, 17, 10, 11, 12, 13, 14, 15, 16}));
  BothLeaguesAndDraft();
  t.term.Type("x");  // after the note
  t.term.Press({kDown, kDown, kDown, kSpace});
  t.term.Press({key::Ext(key::kUp), key::Ext(key::kUp), key::Ext(key::kUp)});
  t.term.Press(kSpace);
  t.term.Type("n");
  ToFile("TEAMS.TXT");
  t.term.Type("x");
  t.term.Press(kEsc);
  Run();
  EXPECT_TRUE(
      t.term.Seen(18, "1 drafted player not in PLAYED.S90: 0 points in the 1990 season as played"));
  const std::string report = t.dir.Get("TEAMS.TXT");
  EXPECT_NE(report.find(Cols({L(1, "C"), L(4, "Gedman, Rich"), R(32, "0"), L(42, "Backstop, Bo"),
                              R(70, "400")}) +
                        "\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(Cols({L(1, "2B"), L(4, "Newman, Al"), R(32, "338"), L(42, "Keystone, Kim"),
                              R(70, "400")}) +
                        "\r\n"),
            std::string::npos)
      << report;
  // 2700 - 300 (Catcher) - 300 (Second) + 0 + 338.
  EXPECT_NE(report.find(Cols({L(1, "TOTAL SCORE"), R(32, "2438"), R(70, "3100")})),
            std::string::npos);
}

}  // namespace
}  // namespace zolp
