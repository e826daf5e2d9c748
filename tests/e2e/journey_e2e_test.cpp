// One user's season with the whole suite, at 80 x 25: a fresh data folder,
// a new setup filled in through its form, two players changed in POOLFIX, a
// 60-round draft stopped after 10 rounds and finished, TALLYMAN's three
// reports, the submission diskette on drive B, and the farewell; the files
// are checked after each program.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/draft_driver.h"
#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;

// Drives the real HOMEBASE binary in one terminal session and lets it start the other programs
// from its menu. Keys go in through the session, and most are followed by a wait for the text they
// should bring up, so later keys do not reach the wrong screen. The work folder carries the state:
// the setup, the changed data base and the draft made by one program are the input of the next.
// The steps therefore cannot be reordered, and the score check at the end rests on the picks read
// earlier from the draft file.
const std::string kHomebase = ZOLP_HOMEBASE_BINARY;
const std::string kMenuPrompt =
    Centred("Select by pressing space bar - Use F1 for Help or Esc to exit");
const std::string kReportComplete = Centred("REPORT COMPLETE - Hit any key to continue");

// Byte `column` (1-based) of record `record` of the data base.
std::string Field(const std::string& master, int record, int column, int width) {
  // Records are 82 bytes with their line end and follow each other without gaps, so record 337,
  // column 6 starts at offset 336 * 82 + 5 = 27557. An offset beyond the end makes substr throw,
  // hence the size check before the first use.
  return master.substr(static_cast<std::size_t>(record - 1) * 82 + column - 1, width);
}

// Holds only once MYPOOL is the current setup, because it also waits for that name on row 20.
void WaitForMenu(TmuxSession& session) {
  session.WaitForText("DRAFTING MENU");
  session.WaitForRow(20, Centred("Current setup filename is: MYPOOL"));
}

TEST(Journey, ASeasonThroughTheFourPrograms) {
  WorkDir work;
  // Read before any program starts, so it is the baseline for the comparison after POOLFIX.
  const std::string delivered = work.Read("MASTER.S90");
  // Beside the work folder rather than in it, so a copy on the diskette cannot be mistaken for its
  // source.
  const fs::path drive_b = work.dir().parent_path() / "floppy";
  fs::create_directory(drive_b);
  TmuxSession::Options options;
  options.command = {kHomebase};
  options.work = &work;
  options.extra_env = {"ZOLP_SEED=1990", "ZOLP_DRIVE_B=" + drive_b.string()};
  TmuxSession session(options);

  // A new setup, MYPOOL, and its entry form.
  session.WaitForText("Enter the setup filename of this draft.");
  session.Type("mypool");
  session.Press("Enter");
  session.WaitForText("Do you want to use this for a New setup or Try again (N/T)?");
  session.Type("n");
  WaitForMenu(session);
  session.Press("Space");
  session.WaitForText("Grennick Fantasy Draft Setup - MYPOOL");
  // One entry per question of the form, in its order. The same list later gives the expected setup
  // file, so an empty entry stands both for a bare Enter and for an empty line in the file.
  const std::vector<std::string> typed = {"Luggage",
                                          "Pat Example",
                                          "12 Main Street",
                                          "",
                                          "Springfield",
                                          "OR",
                                          "",
                                          "97403",
                                          "",
                                          "",
                                          "",
                                          "",
                                          ""};
  session.WaitForText("Enter the name of your fantasy team: ░");
  for (std::size_t k = 0; k < typed.size(); ++k) {
    if (!typed[k].empty()) {
      session.Type(typed[k]);
      session.WaitForText(typed[k]);
    }
    session.Press("Enter");
  }
  WaitForMenu(session);
  std::string setup = "BASEBALL\r\n";
  for (const std::string& line : typed) setup += line + "\r\n";
  // The file must be the heading and then the 13 answers, each ended by CR LF, with unanswered
  // questions kept as empty lines.
  EXPECT_EQ(work.Read("MYPOOL.CRL"), setup);

  // POOLFIX: the first starting pitcher made inactive, the first
  // shortstop's bid price 25.
  session.Press("Down");
  session.WaitForText("►CHANGE player data");
  session.Press("Space");
  session.WaitForText("Select POSITION by moving the arrow and pressing the space bar");
  session.Press("Space");
  session.WaitForText("►Abbott, Jim     -CAL");
  session.Press("Space");
  session.WaitForText("Make (I)nactive");
  session.Type("i");
  session.WaitForText("(A)ctivate");
  session.PressEscape();
  // The -NA- mark takes its room from the blanks after the name, so the entry keeps its width.
  session.WaitForText("►Abbott, Jim  -NA-CAL");
  session.PressEscape();
  session.WaitForText("Select POSITION by moving the arrow and pressing the space bar");
  session.Type("s");
  session.WaitForText("►SS");
  session.Press("Space");
  session.WaitForText("►Anderson, Dave  -SFG");
  session.Press("Space");
  session.WaitForText("Make (I)nactive");
  session.Type("b");
  session.WaitForText("Enter new price or ENTER");
  session.Type("25");
  session.Press("Enter");
  session.WaitForText("New Price: 25");
  session.PressEscape();
  session.WaitForText("►Anderson, Dave  -SFG");
  session.PressEscape();
  session.WaitForText("Select POSITION by moving the arrow and pressing the space bar");
  session.PressEscape();
  session.WaitForText("Are you finished making changes? (Y/N)");
  session.Type("y");
  WaitForMenu(session);
  const std::string master = work.Read("MASTER.S90");
  // Equal sizes keep each record at the same offset in both copies; otherwise the comparisons
  // below would mean nothing.
  ASSERT_EQ(master.size(), delivered.size());
  EXPECT_EQ(Field(master, 1, 10, 1), "1") << "Abbott inactive";
  EXPECT_EQ(Field(master, 337, 6, 4), "  25") << "Anderson's bid price";
  for (int record = 1; record <= kDeliveredPlayers; ++record) {
    // The two edited records are left out whole; the other records must match in all 82 bytes,
    // line end included.
    if (record == 1 || record == 337) continue;
    EXPECT_EQ(Field(master, record, 1, 82), Field(delivered, record, 1, 82)) << record;
  }

  // PICKSHOP: ten rounds, Escape, started again, continued to the end.
  // Abbott, the first starting pitcher, is never offered nor picked.
  DraftDriver driver(session);
  // Stopping when round 11 comes up leaves 10 completed rounds in the file.
  driver.quit_at_round = 11;
  EXPECT_EQ(driver.PlayUntil({"position"}), "position");
  EXPECT_EQ(session.Screen().Row(1), " Luggage");
  driver.PlayUntil({"homebase"});
  WaitForMenu(session);
  const std::vector<std::string> stopped = DraftLines(work);
  // One heading line and two picks for each of 10 rounds make 21. It must hold before the first 21
  // lines of the finished draft are compared.
  ASSERT_EQ(stopped.size(), 21u);
  CheckLines(stopped);
  driver.quit_at_round = 0;
  EXPECT_EQ(driver.PlayUntil({"continue"}), "continue");
  EXPECT_EQ(session.Screen().Row(18),
            Centred("A 2 owner draft with this name exists with 10 rounds completed."));
  EXPECT_EQ(driver.PlayUntil({"complete"}), "complete");
  driver.PlayUntil({"homebase"});
  WaitForMenu(session);
  const std::vector<std::string> draft = DraftLines(work);
  ASSERT_EQ(draft.size(), 121u);
  // Continuing may only append: the heading and the first 20 picks stay as they were.
  EXPECT_EQ(std::vector<std::string>(draft.begin(), draft.begin() + 21), stopped);
  CheckLines(draft);
  std::array<long, 3> points{};
  for (std::size_t k = 1; k < draft.size(); ++k) {
    // A pick's line begins with the player's record number in the data base, so 1 is Abbott.
    const int entry = std::atoi(draft[k].substr(0, 5).c_str());
    EXPECT_NE(entry, 1) << "the inactive player was picked";
    points[k % 2 == 1 ? 1 : 2] += std::stol(Field(master, entry, 37, 3));
  }

  // TALLYMAN: the three reports to files, the team scores on the screen.
  for (int i = 0; i < 4; ++i) session.Press("Down");
  session.WaitForText("►GENERATE reports");
  session.Press("Space");
  session.WaitForText("Available Leagues");
  session.Press("Down");
  session.Press("Down");
  session.WaitForText("►Both Leagues");
  session.Press("Space");
  session.WaitForText("Enter a filename for this particular draft");
  session.Type("JUNE");
  session.Press("Enter");
  session.WaitForRow(24, kMenuPrompt);
  // `downs` counts from the first menu item, and `before` holds the keys wanted ahead of the
  // output question. `output` is the answer's letter with any file name behind it: "fRANK.TXT"
  // types f and then RANK.TXT, while "s" skips the name.
  const auto report = [&](int downs, const std::string& before, const std::string& output) {
    for (int i = 0; i < downs; ++i) session.Press("Down");
    session.Press("Space");
    if (!before.empty()) session.Type(before);
    session.WaitForText("Direct output to Screen, Printer, or File (S/P/F)");
    session.Type(output.substr(0, 1));
    if (output.size() > 1) {
      session.WaitForText("Enter the name of the file for output");
      session.Type(output.substr(1));
      session.Press("Enter");
    }
    // On the screen: each pause, until the end.
    session.WaitUntil("the end of the report", [&](const Capture& c) {
      // The whole row is compared because the closing message also contains the words of an
      // ordinary pause.
      if (c.Row(24) == kReportComplete) return true;
      if (c.Row(24) == Centred("Hit any key to continue")) session.Type("x");
      return false;
    });
    session.Type("x");
    session.WaitForRow(24, kMenuPrompt);
  };
  report(0, "y", "fTEAMS.TXT");
  report(1, " ", "fRANK.TXT");
  report(2, "", "fBIDS.TXT");
  report(0, "y", "s");  // the team scores on the screen
  session.PressEscape();
  WaitForMenu(session);
  // Starting at -1 makes a report without a total line fail, even if a team's sum were 0.
  long user = -1, computer = -1;
  std::istringstream teams(work.Read("TEAMS.TXT"));
  for (std::string line; std::getline(teams, line);) {
    // "TOTAL SCORE" is 11 characters long; the user's total follows it, then the computer's.
    if (line.starts_with("TOTAL SCORE")) std::istringstream(line.substr(11)) >> user >> computer;
  }
  EXPECT_EQ(user, points[1]);
  EXPECT_EQ(computer, points[2]);
  EXPECT_NE(work.Read("RANK.TXT").find("PAGE:  1"), std::string::npos);
  EXPECT_NE(work.Read("BIDS.TXT").find("RANKING by POSITION"), std::string::npos);

  // The submission diskette on drive B, and the farewell.
  for (int i = 0; i < 3; ++i) session.Press("Down");
  session.WaitForText("►PREPARE a diskette for submission");
  session.Press("Space");
  session.WaitForText("Available drafts are shown up at the top");
  session.Type("JUNE");
  session.Press("Enter");
  session.WaitForText("Enter the desination drive for your submission diskette");
  session.Type("b");
  session.WaitForText("Please make sure that your submission disk is in drive b and ready.");
  session.Press("Space");
  session.WaitForText("Submission diskette is now ready for sending to Quimbo League Sports");
  for (const char* name : {"SERIALNU.MBR", "MYPOOL.CRL", "MASTER.S90", "JUNE.90B"}) {
    SCOPED_TRACE(name);
    // A missing file ends the test here, before an unopened stream is compared as empty content.
    ASSERT_TRUE(fs::exists(drive_b / name));
    std::ifstream in(drive_b / name, std::ios::binary);
    std::stringstream copy;
    copy << in.rdbuf();
    // Both sides are whole files, so a copy that is cut short or has altered line ends fails.
    EXPECT_EQ(copy.str(), work.Read(name));
  }
  session.Press("Space");
  WaitForMenu(session);
  session.PressEscape();
  session.WaitForText("SO LONG FOR NOW");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace zolp::e2e
