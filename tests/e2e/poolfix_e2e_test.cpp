// POOLFIX run for real, started from HOMEBASE: three players of the
// delivered data base are changed, POOLFIX is left and started again to see
// the changes, and the data base is compared byte for byte with the
// delivered one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/tmux_session.h"

namespace zolp::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kHomebase = ZOLP_HOMEBASE_BINARY;

const std::string kPositionPrompt =
    "Select POSITION by moving the arrow and pressing the space bar";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Row `row` holds `text` from column `col` on.
Capture WaitForTextAt(TmuxSession& session, int row, int col, const std::string& text) {
  return session.WaitUntil(
      "\"" + text + "\" at row " + std::to_string(row) + ", column " + std::to_string(col),
      [&](const Capture& c) { return c.Column(row, text) == col; });
}

// The main screen waits in the positions menu (the titles of the list shown
// last stay on row 1).
void WaitForMainScreen(TmuxSession& session, std::string_view key_bar) {
  const std::string prompt = Centred(kPositionPrompt), bar = Centred(key_bar);
  session.WaitUntil("the main screen with " + std::string(key_bar), [&](const Capture& c) {
    return c.Row(1).starts_with(" Positions") && c.Row(24) == prompt && c.Row(25) == bar;
  });
}

const std::string kKeyBar =
    "F1-Help F2-Find Player by Real Team F3-Show New Position F4-Show Bid Price";

// From HOMEBASE's main menu (pointer on its first item) to POOLFIX's main
// screen.
void StartPoolfix(TmuxSession& session) {
  session.WaitForText("CHANGE player data");
  session.Press("Down");
  WaitForTextAt(session, 7, 23, "►CHANGE player data");
  session.Press("Space");
  WaitForMainScreen(session, kKeyBar);
}

// The command menu is open for a player: its two rows.
void WaitForCommandMenu(TmuxSession& session, bool inactive) {
  session.WaitForRows(
      {{24,
        Centred(std::string("Edit (R)eal Team, (P)osition, ") +
                (inactive ? "(A)ctivate" : "Make (I)nactive") + ", edit (B)id price, or ESCape")},
       {25,
        Centred("Enter the letter corresponding to your choice or Escape when you are done.")}});
}

// Back from a list to the main screen, and from there to HOMEBASE.
void LeavePoolfix(TmuxSession& session, std::string_view key_bar) {
  session.PressEscape();
  WaitForMainScreen(session, key_bar);
  session.PressEscape();
  session.WaitForRow(
      24, Centred("You pressed the Escape key. Are you finished making changes? (Y/N) "));
  session.Type("y");
  session.WaitForRow(20, Centred("Current setup filename is: SAMPLE"));
}

TEST(Poolfix, ChangesToThreePlayersAreWrittenIntoTheirRecordsAndShownAfterARestart) {
  WorkDir work;
  const std::string delivered = ReadBytes(work.Find("MASTER.S90"));
  ASSERT_EQ(delivered.size(), 561u * 82u) << "the delivered data base has changed";
  TmuxSession::Options options;
  options.command = {kHomebase, "SAMPLE.CRL"};
  options.work = &work;
  TmuxSession session(options);
  StartPoolfix(session);

  // A starting pitcher made inactive.
  session.Press("Space");
  WaitForTextAt(session, 3, 13, "►Abbott, Jim     -CAL");
  session.Press("Space");
  WaitForCommandMenu(session, false);
  session.Type("i");
  WaitForCommandMenu(session, true);
  session.PressEscape();
  WaitForTextAt(session, 3, 13, "►Abbott, Jim  -NA-CAL");

  // A shortstop's bid price.
  session.PressEscape();
  WaitForMainScreen(session, kKeyBar);
  session.Type("s");
  WaitForTextAt(session, 5, 6, "►SS");
  session.Press("Space");
  WaitForTextAt(session, 3, 13, "►Anderson, Dave  -SFG");
  session.Press("Space");
  WaitForCommandMenu(session, false);
  session.Type("b");
  session.WaitForRow(24, "Recommended price:  1 Enter new price or ENTER");
  session.Type("25");
  session.WaitForRow(24, "Recommended price:  1 Enter new price or ENTER25");
  session.Press("Enter");
  WaitForTextAt(session, 1, 59, "New Price: 25");
  WaitForCommandMenu(session, false);
  session.PressEscape();
  WaitForTextAt(session, 3, 13, "►Anderson, Dave  -SFG");

  // An outfielder moved from San Diego to Baltimore, the first team.
  session.PressEscape();
  WaitForMainScreen(session, kKeyBar);
  session.Type("o");
  WaitForTextAt(session, 6, 6, "►OF");
  session.Press("Space");
  WaitForTextAt(session, 3, 13, "►Abner, Shawn    -SDP");
  session.Press("Space");
  WaitForCommandMenu(session, false);
  session.Type("r");
  session.WaitForRow(24, Centred("Select the new real team of Abner, Shawn      or Esc (back up)"));
  WaitForTextAt(session, 9, 2, "►BAL");
  session.Press("Space");
  WaitForTextAt(session, 3, 13, "►Abner, Shawn    -BAL");
  LeavePoolfix(session, kKeyBar);

  // Started again: the changes are read back from the data base.
  StartPoolfix(session);
  session.Press("Space");
  WaitForTextAt(session, 3, 13, "►Abbott, Jim  -NA-CAL");
  session.PressEscape();
  WaitForMainScreen(session, kKeyBar);
  session.Press("F4");
  const std::string prices_shown =
      "F1-Help F2-Find Player by Real Team F3-Show New Position F4-Hide Bid Price";
  WaitForMainScreen(session, prices_shown);
  session.Type("s");
  WaitForTextAt(session, 5, 6, "►SS");
  session.Press("Space");
  WaitForTextAt(session, 3, 13, "►Anderson, -   25-SFG");
  session.PressEscape();
  WaitForMainScreen(session, prices_shown);
  session.Press("F2");
  session.WaitForRow(24, Centred("Select the real team to select from or Esc (back up)"));
  WaitForTextAt(session, 9, 2, "►BAL");
  session.Press("Space");
  const Capture baltimore = session.WaitForText("Abner, Shaw-    1-OF");
  EXPECT_EQ(baltimore.Column(1, "Baltimore Orioles"), 14) << baltimore.Show();
  session.PressEscape();
  session.WaitForRow(24, Centred("Select the real team to select from or Esc (back up)"));
  session.PressEscape();
  session.WaitForRow(
      24, Centred("You pressed the Escape key. Are you finished making changes? (Y/N) "));
  session.Type("y");
  session.WaitForRow(20, Centred("Current setup filename is: SAMPLE"));
  session.PressEscape();
  EXPECT_EQ(session.WaitForExit(), 0);

  // Exactly the three records differ, in the columns of their changes and in
  // column 10, which the editor always writes (a blank is written as 0).
  std::string expected = delivered;
  auto put = [&](int record, int column, std::string_view text) {
    expected.replace(static_cast<std::size_t>(record - 1) * 82 + column - 1, text.size(), text);
  };
  put(1, 10, "1");      // Abbott, Jim: inactive
  put(337, 6, "  25");  // Anderson, Dave: bid price 25
  put(337, 10, "0");
  put(377, 32, " 1");  // Abner, Shawn: team 1 (Baltimore)
  put(377, 10, "0");
  const std::string now = ReadBytes(work.Find("MASTER.S90"));
  std::string differences;
  for (std::size_t i = 0; i < now.size() && i < expected.size(); ++i) {
    if (now[i] != expected[i]) {
      differences += "record " + std::to_string(i / 82 + 1) + " column " +
                     std::to_string(i % 82 + 1) + ": '" + now[i] + "' where '" + expected[i] +
                     "' was expected\n";
    }
  }
  EXPECT_EQ(now.size(), expected.size());
  EXPECT_TRUE(now == expected) << differences;
}

}  // namespace
}  // namespace zolp::e2e
