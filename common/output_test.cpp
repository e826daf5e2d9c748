#include "common/output.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace zolp {
namespace {

struct OutputTest : ::testing::Test {
  testing::TestMachine t;
  Ui ui{t.m};
};

TEST_F(OutputTest, KeysChooseTheTarget) {
  struct Case {
    const char* name;
    const char* keys;
    std::string target;
    bool screen, printer, file;
  } cases[] = {{"Enter is the screen", "\r", "SCRN:", true, false, false},
               {"s", "s", "SCRN:", true, false, false},
               {"P", "P", "LPT1:", false, true, false},
               {"another key is the screen", "x", "SCRN:", true, false, false},
               {"a file", "fREPORT.TXT\r", "REPORT.TXT", false, false, true},
               {"an empty file name asks again", "F\rp", "LPT1:", false, true, false},
               {"Escape in the name asks again", "F\x1bS", "SCRN:", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.term.Type(c.keys);
    ChooseOutput(ui);
    EXPECT_FALSE(ui.abandon);
    EXPECT_EQ(ui.output_target, c.target);
    EXPECT_EQ(ui.last_output_target, c.target);
    EXPECT_EQ(ui.to_screen, c.screen);
    EXPECT_EQ(ui.to_printer, c.printer);
    EXPECT_EQ(ui.to_file, c.file);
    EXPECT_EQ(t.term.pending(), 0u);
  }
}

TEST_F(OutputTest, EscapeAbandons) {
  t.term.Type("\x1b");
  ChooseOutput(ui);
  EXPECT_TRUE(ui.abandon);
}

TEST_F(OutputTest, AskedOnThePromptRowOr24) {
  ui.prompt_row = 0;
  t.term.Type("F");
  t.term.Type("\x1bS");
  ChooseOutput(ui);
  EXPECT_TRUE(t.term.Seen(24, "Enter the name of the file for output "));
}

TEST_F(OutputTest, AnExistingFileAsksToOverwriteAndNoThenEscapeAsksAgain) {
  t.dir.Put("OLD.RPT", "report\r\n");
  ui.prompt_row = 24;
  t.term.Type("fOLD.RPT\rn\x1bp");
  ChooseOutput(ui);
  EXPECT_EQ(ui.output_target, "LPT1:");
  EXPECT_EQ(t.term.beeps(), 1);
}

}  // namespace
}  // namespace zolp
