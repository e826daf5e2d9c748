// The 1985 season at 80 x 25, as `./zolp --season 1985 DIR` starts it: the
// folder prepared by the zolp script, a new setup, three rounds drafted on
// the 1984 figures and the draft finished, and TALLYMAN's team report on
// the screen; the files are named for 1985 (MASTER.S85, JUNE.85B).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/draft_driver.h"
#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kHomebase = ZOLP_HOMEBASE_BINARY;
const fs::path kZolp = fs::path(ZOLP_DATA_DIR).parent_path() / "zolp";
const std::string kMenuPrompt =
    Centred("Select by pressing space bar - Use F1 for Help or Esc to exit");

// The order of a directory_iterator is unspecified, so the names are sorted before they are
// compared with a literal list.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Every return to HOMEBASE is awaited here. The name on row 20 also shows that the setup typed as
// "mypool" is held in capitals.
void WaitForMenu(TmuxSession& session) {
  session.WaitForText("DRAFTING MENU");
  session.WaitForRow(20, Centred("Current setup filename is: MYPOOL"));
}

// One session runs through all the stages, and each needs what the one before left behind: the
// prepared folder, then MYPOOL.CRL, then JUNE.85B stopped after three rounds, then the finished
// draft that the report adds up.
TEST(Season, The1985SeasonFromItsOwnFolder) {
  WorkDir work;
  // The folder as the zolp script prepares it for 1985, in place of the
  // 1990 files the harness copies.
  for (const auto& entry : fs::directory_iterator(work.dir())) fs::remove(entry.path());
  const CommandResult prepared =
      RunCommand({"/bin/bash", kZolp.string(), "--prepare", "--season", "1985", work.dir()},
                 work.dir(), work.ProgramEnvironment());
  ASSERT_EQ(prepared.exit_status, 0) << prepared.err;
  // The whole list is compared, so a 1990 file left in the folder fails the test as surely as a
  // missing 1985 one.
  ASSERT_EQ(Names(work.dir()),
            (std::vector<std::string>{"BASEBALL.TEM", "KVX.HLP", "KVXDRAFT.HLP", "MASTER.S85",
                                      "PLAYED.S85", "SAMPLE.CRL", "SERIALNU.MBR"}));
  // The expected names and points below are cut from this copy, not from anything the programs
  // print.
  const std::string master = work.Read("MASTER.S85");

  TmuxSession::Options options;
  options.command = {kHomebase};
  options.work = &work;
  options.extra_env = {"ZOLP_SEED=1985"};
  TmuxSession session(options);

  // A new setup, its team name typed and the other fields left empty.
  session.WaitForText("Enter the setup filename of this draft.");
  session.Type("mypool");
  session.Press("Enter");
  session.WaitForText("Do you want to use this for a New setup or Try again (N/T)?");
  session.Type("n");
  WaitForMenu(session);
  session.Press("Space");
  session.WaitForText("Enter the name of your fantasy team: ░");
  session.Type("Luggage");
  session.WaitForText("Luggage");
  // The first Enter ends the team name, the other twelve pass over the fields left empty.
  for (int field = 1; field <= 13; ++field) session.Press("Enter");
  WaitForMenu(session);
  ASSERT_FALSE(work.Find("MYPOOL.CRL").empty());

  // Three rounds: the review by round at the first turn names 1984, and
  // the LAST YEAR box of the first pick shows his 1984 figures.
  DraftDriver driver(session);
  // Stopping at round 4 leaves three complete rounds: 3 x 2 picks and the header make the 7 lines
  // checked below.
  driver.quit_at_round = 4;
  EXPECT_EQ(driver.PlayUntil({"position"}), "position");
  session.Press("F4");
  session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
  session.Type("s");
  const Capture review = session.WaitForText("Review of picks up through round 0");
  EXPECT_EQ(review.Row(3), "Round Luggage" + std::string(10, ' ') +
                               "Team Psn  1984  Round Quimboes          Team Psn  1984");
  session.Type("x");
  EXPECT_EQ(driver.PlayUntil({"confirm"}), "confirm");
  // The screen must be kept now, because the next PlayUntil plays on past this first pick.
  const Capture confirm = session.Screen();
  EXPECT_EQ(driver.PlayUntil({"homebase"}), "homebase");
  WaitForMenu(session);
  const std::vector<std::string> stopped = CrLfLines(work.Read("JUNE.85B"));
  ASSERT_EQ(stopped.size(), 7u);
  EXPECT_EQ(stopped[0], kContestHeader);
  EXPECT_TRUE(work.Find("JUNE.90B").empty());
  // Columns 1-5 of a draft line hold the record number. atoi gives 0 for text without a number,
  // and the check for at least 1 keeps first - 1 from going below zero.
  const int first = std::atoi(stopped[1].substr(0, 5).c_str());
  ASSERT_GE(first, 1);
  // A record takes 82 bytes, its line end included, so record 3 starts at byte 2 x 82 = 164; the
  // length of 80 leaves the line end out.
  const std::string record = master.substr(static_cast<std::size_t>(first - 1) * 82, 80);
  EXPECT_EQ(confirm.Row(12).substr(0, 11), record.substr(10, 11));
  EXPECT_TRUE(confirm.Row(14).starts_with("║LAST YEAR║")) << confirm.Show();
  // Columns 37-39 of the record are the fantasy points, the same figure that is summed for the
  // team scores below.
  EXPECT_TRUE(confirm.Contains("║TOTAL-" + record.substr(36, 3) + "║")) << confirm.Show();

  // The draft continued to its end.
  driver.quit_at_round = 0;
  EXPECT_EQ(driver.PlayUntil({"continue"}), "continue");
  EXPECT_EQ(session.Screen().Row(18),
            Centred("A 2 owner draft with this name exists with 3 rounds completed."));
  EXPECT_EQ(driver.PlayUntil({"complete"}), "complete");
  driver.PlayUntil({"homebase"});
  WaitForMenu(session);
  const std::vector<std::string> draft = CrLfLines(work.Read("JUNE.85B"));
  ASSERT_EQ(draft.size(), 121u);
  // Continuing the draft must add to the file and leave the header and the six earlier picks as
  // they were.
  EXPECT_EQ(std::vector<std::string>(draft.begin(), draft.begin() + 7), stopped);
  // Indexed by team number, 1 for the user and 2 for the computer; element 0 stays unused.
  std::array<long, 3> points{};
  for (std::size_t k = 1; k < draft.size(); ++k) {
    const auto entry = static_cast<std::size_t>(std::atoi(draft[k].substr(0, 5).c_str()));
    // The user picks first in each round, so odd lines are his and even ones the computer's. For
    // record 2 the points are the three characters from offset 82 + 36 = 118.
    points[k % 2 == 1 ? 1 : 2] += std::stol(master.substr((entry - 1) * 82 + 36, 3));
  }

  // TALLYMAN's team report on the screen, to its total score.
  for (int i = 0; i < 4; ++i) session.Press("Down");
  session.WaitForText("►GENERATE reports");
  session.Press("Space");
  session.WaitForText("Available Leagues");
  session.Press("Down");
  session.Press("Down");
  session.WaitForText("►Both Leagues");
  session.Press("Space");
  const Capture drafts = session.WaitForText("Enter a filename for this particular draft");
  EXPECT_TRUE(drafts.Contains("JUNE    .85B")) << drafts.Show();
  session.Type("JUNE");
  session.Press("Enter");
  session.WaitForRow(24, kMenuPrompt);
  session.Press("Space");
  session.Type("n");
  session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
  session.Type("s");
  const Capture top = session.WaitForText("Quimboes");
  EXPECT_TRUE(top.Contains("Luggage")) << top.Show();
  std::string total;
  // The condition also turns the pages: each pause without the total is answered with a key. The
  // total is looked for first, so that its page is copied before any key can move the report on.
  session.WaitUntil("the total score", [&](const Capture& c) {
    const int row = c.Find("TOTAL SCORE");
    if (row > 0) {
      total = c.Row(row);
      return true;
    }
    if (c.Row(24) == Centred("Hit any key to continue")) session.Type("x");
    return false;
  });
  long user = -1, computer = -1;
  // "TOTAL SCORE" is 11 characters long; the rest of the row holds the user's sum and then the
  // computer's.
  std::istringstream(total.substr(11)) >> user >> computer;
  EXPECT_EQ(user, points[1]) << total;
  EXPECT_EQ(computer, points[2]) << total;
  session.WaitForText("REPORT COMPLETE");
  session.Type("x");
  session.WaitForRow(24, kMenuPrompt);
  session.PressEscape();
  WaitForMenu(session);
  session.PressEscape();
  session.WaitForText("SO LONG FOR NOW");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace zolp::e2e
