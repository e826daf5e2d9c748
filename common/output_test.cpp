/*
 * Runs ChooseOutput with keys queued beforehand and checks the target it returns. The fixture
 * gives each test a new machine and Ui. Where the count of pending keys is checked, 0 shows that
 * the dialogue took the whole script and did not stop a question early.
 */
#include "common/output.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace zolp {
namespace {

struct OutputTest : ::testing::Test {
  testing::TestMachine t;
  // Declared after the machine because it keeps a reference to t.m.
  Ui ui{t.m};
};

TEST_F(OutputTest, KeysChooseTheTarget) {
  struct Case {
    const char* name;
    const char* keys;
    OutputTarget target;
  } cases[] = {{"Enter is the screen", "\r", OutputTarget::Screen()},
               {"s", "s", OutputTarget::Screen()},
               {"P", "P", OutputTarget::Printer()},
               {"another key is the screen", "x", OutputTarget::Screen()},
               {"a file", "fREPORT.TXT\r", OutputTarget::File("REPORT.TXT")},
               {"an empty file name asks again", "F\rp", OutputTarget::Printer()},
               {"Escape in the name asks again", "F\x1bS", OutputTarget::Screen()}};
  // The cases share one Ui, so a key left over from one would answer the next one's question.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.term.Type(c.keys);
    ui.message_row = 7;
    EXPECT_EQ(ChooseOutput(ui), c.target);
    EXPECT_EQ(ui.output.last_target, c.target.name);
    EXPECT_EQ(ui.message_row, 7) << "the caller's message row is kept";
    EXPECT_EQ(t.term.pending(), 0u);
  }
}

TEST_F(OutputTest, EscapeAbandons) {
  t.term.Type("\x1b");
  EXPECT_EQ(ChooseOutput(ui), std::nullopt);
}

TEST_F(OutputTest, AskedOnThePromptRowOr24) {
  ui.prompt_row = 0;
  t.term.Type("F");
  t.term.Type("\x1bS");
  EXPECT_EQ(ChooseOutput(ui), OutputTarget::Screen());
  // F brings up the file question on row 24 and Escape leaves it. S then ends the call, so the
  // text has to be looked for among what was shown earlier.
  EXPECT_TRUE(t.term.Seen(24, "Enter the name of the file for output "));
}

TEST_F(OutputTest, AnExistingFileAsksToOverwriteAndNoThenEscapeAsksAgain) {
  t.dir.Put("OLD.RPT", "report\r\n");
  ui.prompt_row = 24;
  // The n declines the overwrite, Escape leaves the question that follows, and p answers the
  // output question when it comes round again.
  t.term.Type("fOLD.RPT\rn\x1bp");
  EXPECT_EQ(ChooseOutput(ui), OutputTarget::Printer());
  EXPECT_EQ(t.term.beeps(), 1);
}

TEST_F(OutputTest, EscapeAtTheOverwriteQuestionAndASuiteFileAskAgain) {
  t.dir.Put("OLD.RPT", "report\r\n");
  t.dir.Put("MASTER.S90", "players\r\n");
  t.term.Type("fOLD.RPT\r\x1b");          // Escape: the output question again
  t.term.Type("fmaster.s90\r\x1b");       // refused; Escape at the other name
  t.term.Type("fmaster.s90\rNEW.RPT\r");  // refused; another name taken
  EXPECT_EQ(ChooseOutput(ui), OutputTarget::File("NEW.RPT"));
  EXPECT_EQ(t.term.pending(), 0u);
}

}  // namespace
}  // namespace zolp
