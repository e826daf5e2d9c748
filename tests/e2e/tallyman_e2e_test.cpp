// TALLYMAN run for real: HOMEBASE hands over to it with "GENERATE reports",
// the three reports of a finished two-team draft of real players go to
// files, one to the screen with its pauses and one to the printer, and
// Escape hands back to HOMEBASE. The team scores in the file must be the
// sums of the fantasy points that MASTER.S90 gives each team's players.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kHomebase = ZOLP_HOMEBASE_BINARY;
const std::string kReportComplete = Centred("REPORT COMPLETE - Hit any key to continue");
const std::string kPause = Centred("Hit any key to continue");
const std::string kMenuPrompt =
    Centred("Select by pressing space bar - Use F1 for Help or Esc to exit");

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

/// A finished contest draft of the delivered players: round by round the
/// user (team 1) and then the computer (team 2) take the first free player
/// of the position a full roster needs next. `points` gets each team's sum
/// of the players' fantasy points (columns 37-39 of their records).
std::string FinishedDraft(const std::vector<std::string>& master, std::array<long, 3>& points) {
  std::map<char, std::vector<int>> free;  // by data-base position, column 31
  for (std::size_t n = 0; n < master.size(); ++n) {
    free[master[n][30]].push_back(static_cast<int>(n) + 1);
  }
  const std::string roster = std::string(10, '1') + std::string(5, '2') + std::string(5, '3') +
                             std::string(5, '4') + std::string(5, '5') + std::string(5, '6') +
                             std::string(5, '7') + std::string(20, '8');
  const char* codes[] = {"", "SP", "RP", "C ", "1B", "2B", "3B", "SS", "OF"};
  std::string draft =
      " 2F600111111111111111"
      "10 5 5 5 5 5 520\r\n";
  points = {0, 0, 0};
  for (char position : roster) {
    for (int team = 1; team <= 2; ++team) {
      const int record = free[position].front();
      free[position].erase(free[position].begin());
      const std::string& line = master[static_cast<std::size_t>(record - 1)];
      points[static_cast<std::size_t>(team)] += std::stol(line.substr(36, 3));
      std::string entry = " " + std::to_string(record) + " ";
      entry.resize(5, ' ');
      draft += entry + line.substr(10, 20) + codes[position - '0'] + " NYY\r\n";
    }
  }
  return draft;
}

TEST(Tallyman, ReportsOfAFinishedDraftFromHomebase) {
  WorkDir work;
  const std::vector<std::string> master = Lines(ReadBytes(work.Find("MASTER.S90")));
  ASSERT_GE(master.size(), 500u);
  std::array<long, 3> points{};
  {
    std::ofstream(work.dir() / "JUNE.90B", std::ios::binary) << FinishedDraft(master, points);
    std::ofstream setup(work.dir() / "MYPOOL.CRL", std::ios::binary);
    for (const char* line : {"BASEBALL", "Luggage", "Pat Example", "12 Main Street", "",
                             "Springfield", "OR", "", "97403", "", "", "", "", ""}) {
      setup << line << "\r\n";
    }
  }
  const fs::path printer = work.dir().parent_path() / "printer.out";
  TmuxSession::Options options;
  options.command = {kHomebase, "MYPOOL.CRL"};
  options.work = &work;
  options.extra_env = {"ZOLP_PRINTER=file:" + printer.string()};
  TmuxSession session(options);

  // HOMEBASE's "GENERATE reports" starts TALLYMAN at its league menu.
  session.WaitForRow(20, Centred("Current setup filename is: MYPOOL"));
  for (int i = 0; i < 4; ++i) session.Press("Down");
  session.WaitForText("►GENERATE reports");
  session.Press("Space");
  session.WaitForRow(5, TrimRight(Centred("Available Leagues  ")));
  session.Press("Down");
  session.Press("Down");
  session.WaitForText("►Both Leagues");
  session.Press("Space");
  Capture screen = session.WaitForRow(
      24, Centred("Enter a filename for this particular draft of 8 characters or less"));
  EXPECT_EQ(screen.Row(1), "JUNE    .90B") << screen.Show();
  session.Type("JUNE");
  session.Press("Enter");
  session.WaitForRow(25, "");
  screen = session.WaitForRow(24, kMenuPrompt);
  EXPECT_EQ(screen.Row(2), std::string(17, ' ') + "║►Scores of Players by Fantasy Team        ║");

  // report: the menu item (downs), the keys before the output question, the
  // output ("f" and a name, "s" or "p"), the key after REPORT COMPLETE.
  auto to_file = [&](int downs, const std::string& before, const std::string& name) {
    for (int i = 0; i < downs; ++i) session.Press("Down");
    session.Press("Space");
    if (!before.empty()) session.Type(before);
    session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
    session.Type("f");
    session.WaitForText("Enter the name of the file for output");
    session.Type(name);
    session.Press("Enter");
    session.WaitForRow(24, kReportComplete);
    session.Type("x");
    session.WaitForRow(24, kMenuPrompt);
  };
  to_file(0, "y", "TEAMS.TXT");
  to_file(1, " ", "RANK.TXT");  // the space bar takes "Total Points"
  to_file(2, "", "BIDS.TXT");

  // The team scores on the screen: three pauses, then the end.
  session.Press("Space");
  session.Type("y");
  session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
  session.Type("s");
  screen = session.WaitForRow(24, kPause);
  EXPECT_EQ(screen.Row(6), "   Luggage" + std::string(31, ' ') + "Quimboes") << screen.Show();
  EXPECT_EQ(screen.Row(7), std::string(79, '-')) << screen.Show();
  EXPECT_TRUE(screen.Row(8).starts_with("SP ")) << screen.Show();
  EXPECT_EQ(screen.Row(22), "") << screen.Show();
  for (int pause = 2; pause <= 3; ++pause) {
    const std::string last = screen.Row(23);
    session.Type("x");
    screen = session.WaitUntil("pause " + std::to_string(pause), [&](const Capture& c) {
      return c.Row(24) == kPause && c.Row(23) != last;
    });
  }
  session.Type("x");
  screen = session.WaitForRow(24, kReportComplete);
  EXPECT_TRUE(screen.Row(22).starts_with("TOTAL SCORE")) << screen.Show();
  session.Type("x");
  session.WaitForRow(24, kMenuPrompt);

  // The same report on the printer.
  session.Press("Space");
  session.Type("y");
  session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
  session.Type("p");
  session.WaitForRow(24, kReportComplete);
  session.Type("x");
  session.WaitForRow(24, kMenuPrompt);

  session.PressEscape();
  session.WaitForRow(20, Centred("Current setup filename is: MYPOOL"));
  session.WaitForText("DRAFTING MENU");

  const std::string teams = ReadBytes(work.Find("TEAMS.TXT"));
  long user = -1, computer = -1;
  for (const std::string& line : Lines(teams)) {
    if (line.starts_with("TOTAL SCORE")) {
      std::istringstream(line.substr(11)) >> user >> computer;
    }
  }
  EXPECT_EQ(user, points[1]);
  EXPECT_EQ(computer, points[2]);
  EXPECT_EQ(ReadBytes(printer), teams + "\f\r\n") << "the printer ends the report with a page";

  const std::vector<std::string> ranking = Lines(ReadBytes(work.Find("RANK.TXT")));
  ASSERT_GE(ranking.size(), 2u);
  EXPECT_EQ(ranking[1], "PAGE:  1 ");
  int ranked = 0;
  for (const std::string& line : ranking) {
    // A player's line: his rank in columns 1-3, his fantasy team from 24.
    const bool player_line = line.size() > 37 && line[2] >= '0' && line[2] <= '9';
    if (player_line && (line.substr(23, 8) == "Luggage " || line.substr(23, 8) == "Quimboes")) {
      ++ranked;
    }
  }
  EXPECT_EQ(ranked, 120);
  const std::string bids = ReadBytes(work.Find("BIDS.TXT"));
  EXPECT_NE(bids.find("RANKING by POSITION based on Generate Bid Price List Rankings"),
            std::string::npos);
  EXPECT_TRUE(bids.ends_with("\f\r\n"));
}

// The season as played: the fourth item of the report menu switches the
// figures, and the team scores then sum each team's points of PLAYED.S90
// (line n for record n) and end with the result of the two teams.
TEST(Tallyman, TheSeasonAsPlayedFromTheReportMenu) {
  WorkDir work;
  const std::vector<std::string> master = Lines(ReadBytes(work.Find("MASTER.S90")));
  const std::vector<std::string> played = Lines(ReadBytes(work.Find("PLAYED.S90")));
  ASSERT_GT(played.size(), master.size()) << "data/PLAYED.S90 is not delivered";
  std::array<long, 3> last{};
  const std::string draft = FinishedDraft(master, last);
  std::array<long, 3> points{};
  {
    int pick = 0;
    for (const std::string& line : Lines(draft)) {
      if (pick++ == 0) continue;
      const std::size_t record = std::stoul(line.substr(0, 5));
      points[pick % 2 == 0 ? 1 : 2] += std::stol(played.at(record - 1).substr(36, 3));
    }
    std::ofstream(work.dir() / "JUNE.90B", std::ios::binary) << draft;
    std::ofstream setup(work.dir() / "MYPOOL.CRL", std::ios::binary);
    for (const char* line :
         {"BASEBALL", "Luggage", "Pat Example", "", "", "", "", "", "", "", "", "", "", ""}) {
      setup << line << "\r\n";
    }
  }
  ASSERT_NE(points[1], last[1]);
  TmuxSession::Options options;
  options.command = {kHomebase, "MYPOOL.CRL"};
  options.work = &work;
  TmuxSession session(options);

  session.WaitForRow(20, Centred("Current setup filename is: MYPOOL"));
  for (int i = 0; i < 4; ++i) session.Press("Down");
  session.WaitForText("►GENERATE reports");
  session.Press("Space");
  session.WaitForRow(5, TrimRight(Centred("Available Leagues  ")));
  session.Press("Down");
  session.Press("Down");
  session.WaitForText("►Both Leagues");
  session.Press("Space");
  session.WaitForRow(24,
                     Centred("Enter a filename for this particular draft of 8 characters or less"));
  session.Type("JUNE");
  session.Press("Enter");
  const std::string box = std::string(17, ' ') + "║";
  session.WaitForRow(5, box + " Figures: 1989 - switch to 1990 as played ║");
  for (int i = 0; i < 3; ++i) session.Press("Down");
  session.WaitForRow(5, box + "►Figures: 1989 - switch to 1990 as played ║");
  session.Press("Space");
  session.WaitForRow(5, box + "►Figures: 1990 as played - switch to 1989 ║");
  for (int i = 0; i < 3; ++i) session.Press("Up");
  session.WaitForRow(2, box + "►Scores of Players by Fantasy Team        ║");
  session.Press("Space");
  session.Type("n");
  session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
  session.Type("f");
  session.WaitForText("Enter the name of the file for output");
  session.Type("TEAMS.TXT");
  session.Press("Enter");
  session.WaitForRow(24, kReportComplete);
  session.Type("x");
  Capture screen = session.WaitForRow(24, kMenuPrompt);
  // The figures stay as chosen until they are switched back.
  EXPECT_EQ(screen.Row(5), box + " Figures: 1990 as played - switch to 1989 ║") << screen.Show();
  session.PressEscape();
  session.WaitForText("DRAFTING MENU");

  const std::vector<std::string> report = Lines(ReadBytes(work.Find("TEAMS.TXT")));
  ASSERT_GE(report.size(), 8u);
  EXPECT_EQ(report[3],
            TrimRight(Centred("Player Scores by Fantasy Team by Position - 1990 as played")));
  long user = -1, computer = -1;
  for (const std::string& line : report) {
    if (line.starts_with("TOTAL SCORE")) std::istringstream(line.substr(11)) >> user >> computer;
  }
  EXPECT_EQ(user, points[1]);
  EXPECT_EQ(computer, points[2]);
  const long margin = points[1] > points[2] ? points[1] - points[2] : points[2] - points[1];
  EXPECT_EQ(report[report.size() - 2], "The 1990 season as played: Luggage " +
                                           std::to_string(points[1]) + " points, Quimboes " +
                                           std::to_string(points[2]) + " points");
  EXPECT_EQ(report.back(), points[1] == points[2]
                               ? std::string("The two teams tied")
                               : std::string(points[1] > points[2] ? "Luggage" : "Quimboes") +
                                     " won by " + std::to_string(margin) + " points");
}

TEST(Tallyman, HelpAndVersion) {
  WorkDir work;
  const std::string tallyman = (fs::path(kHomebase).parent_path() / "tallyman").string();
  for (const auto& [argument, expected] :
       {std::pair<std::string, std::string>{"--help", "tallyman (TALLYMAN)"},
        {"--version", std::string("tallyman (ZOLP) ") + ZOLP_EXPECTED_VERSION}}) {
    SCOPED_TRACE(argument);
    const CommandResult result =
        RunCommand({tallyman, argument}, work.dir(), work.ProgramEnvironment());
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(result.out.find(expected), std::string::npos) << result.out;
  }
}

}  // namespace
}  // namespace zolp::e2e
