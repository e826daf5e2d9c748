#include "common/start_up.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// Every program starts its Ui the same way, whatever it held before: boxes
// in colour 7 unless the colour file says otherwise (an empty one colours
// only the four Working Boxes), the program's help file and prompt row, and
// a blank screen.
TEST(StartUiTest, ColoursFromTheFileRowsAndHelpOfTheProgramOnABlankScreen) {
  struct Case {
    const char* name;
    std::optional<std::string> colour_file;  // nullopt: none
    ColourTable colours;
  } cases[] = {
      {"no colour file", std::nullopt, {0, 7, 7, 7, 7, 7, 7, 7}},
      {"an empty colour file", "", {0, 9, 10, 12, 14, 7, 7, 7}},
      {"a written colour file", "01020304050607Y\r\n", {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    if (c.colour_file) t.dir.Put("COLORS.QPM", *c.colour_file);
    Ui ui(t.m);
    ui.colours = ColourTable{};
    ui.message_row = 20;
    t.m.screen.PutText(3, 1, "left over", kNormal);
    StartUi(ui, "KVXDRAFT.HLP", /*prompt_row=*/24);
    EXPECT_EQ(ui.colours, c.colours);
    EXPECT_EQ(ui.help.file_name, "KVXDRAFT.HLP");
    EXPECT_EQ(ui.prompt_row, 24);
    EXPECT_EQ(ui.message_row, 24);
    EXPECT_EQ(ui.key_prompt, "Hit any key to continue");
    EXPECT_EQ(t.Text(3).find_first_not_of(' '), std::string::npos) << t.Text(3);
  }
}

}  // namespace
}  // namespace zolp
