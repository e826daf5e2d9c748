/*
 * Runs the help viewer on a test machine with scripted keys and a test folder, and checks both
 * what was shown and what is left behind. Each fixture test starts from a drawn menu whose image
 * is kept, then puts a help file in place or leaves it out, queues the keys and calls the viewer
 * or a field that opens it. The last test covers the save file's layout alone, with no viewer.
 */
#include "common/help.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "common/field.h"
#include "common/messages.h"
#include "platform/stop_signal.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

struct HelpTest : ::testing::Test {
  testing::TestMachine t;
  Ui ui{t.m};
  ScreenImage before;
  void SetUp() override {
    t.m.screen.PutText(3, 33, "DRAFTING MENU", kNormal);
    ui.message_row = 25;
    ShowPrompt(ui, "Use F1 for help : (Esc)ape to exit : Space bar to select");
    // Taken last, after the prompt is drawn, so that it matches the screen ShowHelp finds.
    before = t.m.screen.image();
  }
};

TEST_F(HelpTest, ShowsTheFileThenRestoresTheScreenExactly) {
  t.dir.Put("KVX.HLP", "Line one\r\nLine two\r\n");
  // Queued before the call, because ShowHelp returns only after a key.
  t.term.Press(key::Char('x'));
  ShowHelp(ui);
  // What the user saw while help was up.
  EXPECT_EQ(t.term.Row(1).substr(0, 8), "Line one");
  EXPECT_EQ(t.term.Row(2).substr(0, 8), "Line two");
  EXPECT_NE(t.term.Row(24).find("Hit any key to continue"), std::string::npos);
  EXPECT_EQ(t.m.screen.image(), before);
  EXPECT_FALSE(t.dir.Has(kScreenSaveFile));
  EXPECT_EQ(ui.message_row, 25);
}

TEST_F(HelpTest, AStopWhileHelpIsShownTakesTheParkedScreenAway) {
  t.dir.Put("KVX.HLP", "Line one\r\n");
  t.term.StopAtRead(SIGTERM);
  try {
    ShowHelp(ui);
    // FAIL leaves the test at once, so the checks after the catch run only when the stop came
    // through as an exception.
    FAIL() << "the stop did not end the help";
  } catch (const StopSignal& stop) {
    EXPECT_EQ(stop.signal, SIGTERM);
  }
  EXPECT_TRUE(t.term.Seen(1, "Line one"));
  EXPECT_FALSE(t.dir.Has(kScreenSaveFile));
}

TEST_F(HelpTest, ALongFileScrollsAndLeavesItsEndInView) {
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "help line " + std::to_string(i) + "\r\n";
  t.dir.Put("KVX.HLP", text);
  t.term.Press(key::Char(' '));
  ShowHelp(ui);
  EXPECT_EQ(t.term.Row(23).substr(0, 12), "help line 30");
  EXPECT_EQ(t.term.Row(1).substr(0, 12), "help line 8 ");
}

TEST_F(HelpTest, AMissingHelpFileIsToldOnAClearedScreen) {
  t.term.Press(key::Char(' '));
  ShowHelp(ui);
  EXPECT_EQ(t.term.Row(1), std::string(80, ' '));
  EXPECT_NE(t.term.Row(24).find("Help file KVX.HLP not on disk - Hit any key to continue"),
            std::string::npos);
  EXPECT_EQ(t.m.screen.image(), before);
}

TEST_F(HelpTest, NoRoomForTheScreenImageShowsNoHelpAndKeepsTheScreen) {
  t.dir.Put("KVX.HLP", "Line one\r\n");
  // ENOSPC is the system's error for a full disk.
  t.files.FailOperation(1, ENOSPC);
  t.term.Press(key::Char(' '));
  ShowHelp(ui);
  EXPECT_NE(t.term.Row(24).find("Not enough disk space to use help - Hit any key to continue"),
            std::string::npos);
  EXPECT_EQ(t.term.Row(3).substr(32, 13), "DRAFTING MENU");
  EXPECT_FALSE(t.dir.Has(kScreenSaveFile));
}

TEST_F(HelpTest, F1InAFieldComesBackToTheSameCell) {
  t.dir.Put("KVX.HLP", "Help\r\n");
  std::string buffer(8, ' ');
  // The blank after F1 answers the help's prompt and must not reach the field; 'C' then lands in
  // the third cell.
  t.term.Press({key::Char('A'), key::Char('B'), key::Ext(key::kF1), key::Char(' '), key::Char('C'),
                key::Char('\r')});
  EditField(ui, {.row = 12, .column = 36}, buffer);
  EXPECT_EQ(buffer, "ABC     ");
  // The field starts at column 36, hence 35 blanks before it.
  EXPECT_EQ(t.Text(12), std::string(35, ' ') + "ABC");
}

TEST(ScreenImage, SurvivesTheSaveFileLayout) {
  Screen s;
  s.PutText(25, 1, "prompt", kReverse);
  // A cursor place away from the corner, with row and column different, so that swapped or dropped
  // cursor bytes would show.
  s.Locate(7, 44);
  s.ShowCursor(true);
  ScreenImage back;
  ASSERT_TRUE(DecodeScreen(EncodeScreen(s.image()), back));
  EXPECT_EQ(back, s.image());
  // A whole file has 25 * 80 * 2 + 3 = 4003 bytes; these five must be refused.
  EXPECT_FALSE(DecodeScreen("short", back));
}

}  // namespace
}  // namespace zolp
