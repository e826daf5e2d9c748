/*
 * Drives EditField with queued keys on a test machine and compares the returned text, the screen
 * row, the cursor, the beeps and the flags in ui.result. The Edit helper sets the position, shows
 * the starting text and queues the keys before editing starts. The ui object lives for a whole
 * test, so settings carry over from one Edit to the next. TrimField needs no machine and is
 * checked from a table.
 */
#include "common/field.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace zolp {
namespace {

struct FieldTest : ::testing::Test {
  testing::TestMachine t;
  Ui ui{t.m};
  // The keys must include one that ends the field, since EditField reads until it gets one. The
  // buffer is a copy, so the edited text is returned.
  std::string Edit(std::string buffer, std::initializer_list<Key> keys) {
    ui.box.top = 12;
    ui.box.left = 36;
    t.m.screen.PutText(12, 36, buffer, kNormal);
    t.term.Press(keys);
    EditField(ui, buffer);
    return buffer;
  }
};

Key C(char c) {
  return key::Char(c);
}

TEST_F(FieldTest, TypingPastTheEndKeepsReplacingTheLastCell) {
  std::string result = Edit(std::string(8, ' '), {C('A'), C('B'), C('C'), C('D'), C('E'), C('F'),
                                                  C('G'), C('H'), C('I'), C('J'), C('\r')});
  EXPECT_EQ(result, "ABCDEFGJ");
  EXPECT_EQ(t.Text(12), std::string(35, ' ') + "ABCDEFGJ");
  // The field starts at column 36, so its eighth and last cell is at 36 + 8 - 1 = 43.
  EXPECT_EQ(t.m.screen.cursor_col(), 43);
}

TEST_F(FieldTest, BackspaceMovesLeftWithoutErasingAndDeletePullsTheRestLeft) {
  // Three Rights reach cell 4, two Backspaces go back to cell 2 and Delete takes out the B. The
  // next Backspace reaches cell 1 and the last one can go no further.
  std::string result =
      Edit("ABCD    ", {key::Ext(key::kRight), key::Ext(key::kRight), key::Ext(key::kRight),
                        C('\b'), C('\b'), key::Ext(key::kDelete), C('\b'), C('\b'), C('\r')});
  EXPECT_EQ(result, "ACD     ");
  EXPECT_EQ(t.term.beeps(), 1);  // the last Backspace, on the first cell
  EXPECT_EQ(t.Text(12), std::string(35, ' ') + "ACD");
}

TEST_F(FieldTest, InsertOpensABlankAndDropsTheLastCharacter) {
  std::string result = Edit("ABCDEFGH", {key::Ext(key::kRight), key::Ext(key::kInsert), C('\r')});
  EXPECT_EQ(result, "A BCDEFG");
}

TEST_F(FieldTest, RightBeyondTheLastCellBeeps) {
  Edit("AB", {key::Ext(key::kRight), key::Ext(key::kRight), C('\r')});
  EXPECT_EQ(t.term.beeps(), 1);
}

TEST_F(FieldTest, UppercaseInputAndEndingKeys) {
  ui.field.uppercase = true;
  EXPECT_EQ(Edit("  ", {C('c'), C('a'), C('\t')}), "CA");
  EXPECT_TRUE(ui.result.tab);
  ui.field.uppercase = false;
  // Escape keeps what was typed, and the Tab flag left by the edit before is cleared on entry.
  EXPECT_EQ(Edit("  ", {C('c'), C('\x1b')}), "c ");
  EXPECT_TRUE(ui.result.esc);
  EXPECT_FALSE(ui.result.tab);
}

TEST_F(FieldTest, ArrowsEndTheFieldOnlyInFormMode) {
  // Up sets its flag here, yet the x and Enter are still read.
  Edit("    ", {key::Ext(key::kUp), C('x'), C('\r')});
  EXPECT_TRUE(ui.result.up);
  ui.field.form_mode = true;
  Edit("    ", {key::Ext(key::kDown)});
  EXPECT_TRUE(ui.result.tab);
  Edit("    ", {key::Ext(key::kUp)});
  EXPECT_TRUE(ui.result.up);
  EXPECT_FALSE(ui.result.tab);
}

TEST_F(FieldTest, FunctionKeyEndsTheField) {
  Edit("    ", {C('a'), key::Ext(key::F(2))});
  EXPECT_TRUE(ui.result.function_keys[2]);
  EXPECT_TRUE(ui.result.function_key_end);
}

TEST(TrimField, DropsTrailingBlanksAndFillCharacters) {
  const std::string fill(1, static_cast<char>(kFillChar));
  struct Case {
    const char* name;
    std::string buffer, text;
  } cases[] = {{"three letters and fill", "ABC" + fill + fill + fill + fill + fill, "ABC"},
               {"only blanks", "        ", ""},
               {"fill and blanks mixed", fill + " " + fill + "  ", ""},
               {"leading blank and inner fill stay", " A" + fill + "B  ", " A" + fill + "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [text, length] = TrimField(c.buffer);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(length, static_cast<int>(c.text.size()));
  }
}

}  // namespace
}  // namespace zolp
