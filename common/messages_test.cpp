/*
 * Checks centring, the message row, WaitKey and ReadTypedLine by calling them on a test machine
 * and reading the cells, colours and cursor back. The tests that need a screen build their own
 * machine and Ui, so no row or key carries over between them. Keys are queued before the call that
 * waits for them.
 */
#include "common/messages.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// For 47 characters (80 - 47) / 2 is 16.5 and goes to 16, while 45 gives 17.5 and goes to 18. A
// full row works out at 0 but is expected at 1, the first column.
TEST(Centring, HalvesGoToTheEvenColumn) {
  struct Case {
    const char* name;
    int length, column;
  } cases[] = {{"47 characters", 47, 16},
               {"45 characters", 45, 18},
               {"46 characters", 46, 17},
               {"empty", 0, 40},
               {"a full row", 80, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CentredColumn(c.length), c.column);
  }
}

TEST(ShowPrompt, CentresInReverseAndLeavesTheCursorAfterTheText) {
  testing::TestMachine t;
  Ui ui(t.m);
  ui.message_row = 24;
  std::string text(47, 'x');
  EXPECT_EQ(ShowPrompt(ui, text), 16);
  EXPECT_EQ(t.m.screen.At(24, 16).attr, kReverse);
  // 47 characters from column 16 end at column 62, so 63 is still normal and the cursor stands at
  // 64.
  EXPECT_EQ(t.m.screen.At(24, 62).attr, kReverse);
  EXPECT_EQ(t.m.screen.At(24, 63).attr, kNormal);
  EXPECT_EQ(t.m.screen.cursor_col(), 64);
  EXPECT_TRUE(t.m.screen.cursor_visible());
  EXPECT_EQ(t.m.screen.attr(), kNormal);
}

TEST(ShowPrompt, ClearsTheRowFirstButShowMessageDoesNot) {
  testing::TestMachine t;
  Ui ui(t.m);
  ui.message_row = 20;
  ShowAtLeft(ui, std::string(80, '-'));
  ShowMessage(ui, "abc");
  // Three characters centre at 38.5, which goes to 38: 37 dashes before them and 40 after.
  EXPECT_EQ(t.Row(20), std::string(37, '-') + "abc" + std::string(40, '-'));
  ShowPrompt(ui, "abc");
  EXPECT_EQ(t.Row(20), std::string(37, ' ') + "abc" + std::string(40, ' '));
}

TEST(ClearRow, LeavesTheLastCellOfRow25Alone) {
  testing::TestMachine t;
  Ui ui(t.m);
  t.m.screen.PutText(25, 1, std::string(80, '#'), kNormal);
  ui.message_row = 25;
  ClearRow(ui);
  EXPECT_EQ(t.Row(25), std::string(79, ' ') + "#");
  // A prompt too long for row 25 is cut before its last cell as well.
  ShowPrompt(ui, std::string(80, 'p'));
  EXPECT_EQ(t.m.screen.At(25, 80).ch, '#');
}

TEST(WaitKey, RecordsFunctionKeysAndKeepsWaiting) {
  testing::TestMachine t;
  Ui ui(t.m);
  t.term.Press({key::Ext(key::F(3)), key::Ext(key::F(10)), key::Char('\x1b')});
  Key k = WaitKey(ui);
  EXPECT_EQ(k.ch, key::kEscape);
  EXPECT_TRUE(IsEscape(k));
  EXPECT_EQ(ui.pressed_keys, (FunctionKeys{3, 10}));
  t.term.Press(key::Ext(key::kUp));
  EXPECT_EQ(WaitKey(ui), key::Ext(key::kUp));
  EXPECT_FALSE(IsEscape(key::Ext(key::kUp)));
}

TEST(ReadTypedLine, EchoesInBrightAndErasesWithBackspace) {
  testing::TestMachine t;
  Ui ui(t.m);
  t.m.screen.Locate(21, 5);
  // The two backspaces take off X and R, leaving "*.C", and "RL" completes the name.
  t.term.Type("*.CRX\b\bRL\r");
  EXPECT_EQ(ReadTypedLine(ui, 40), "*.CRL");
  EXPECT_EQ(t.Text(21), "    *.CRL");
  EXPECT_EQ(t.m.screen.At(21, 5).attr, kBright);
  EXPECT_EQ(t.m.screen.cursor_row(), 22);
}

}  // namespace
}  // namespace zolp
