/*
 * Checks the field at two levels. The FieldTest cases queue keys on a test machine and run
 * EditField, then look at the buffer, the screen row, the cursor and the beeps. The StepFieldTest
 * table drives StepField directly, with no screen, and the last test covers TrimField. Each key
 * list given to EditField finishes with a key that ends the field, since the loop returns on
 * nothing else.
 */
#include "common/field.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// The ui is built from t.m, so t has to be declared first. The row and column in settings must
// agree with the position Edit prints at and the row the tests read back.
struct FieldTest : ::testing::Test {
  testing::TestMachine t;
  Ui ui{t.m};
  FieldSettings settings{.row = 12, .column = 36};
  FieldResult result;
  // Returns the edited buffer and leaves the way the field ended in the member result. Some tests
  // name a local result as well, which hides that member.
  std::string Edit(std::string buffer, std::initializer_list<Key> keys) {
    // EditField prints only what the keys change, so the starting text has to be on the screen
    // beforehand.
    t.m.screen.PutText(12, 36, buffer, kNormal);
    t.term.Press(keys);
    result = EditField(ui, settings, buffer);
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
  EXPECT_EQ(t.m.screen.cursor_col(), 43);
}

// Three Rights reach cell 4 and two Backspaces return to cell 2, where Delete takes out the B. The
// next Backspace reaches cell 1 and the last one is refused.
TEST_F(FieldTest, BackspaceMovesLeftWithoutErasingAndDeletePullsTheRestLeft) {
  std::string result =
      Edit("ABCD    ", {key::Ext(key::kRight), key::Ext(key::kRight), key::Ext(key::kRight),
                        C('\b'), C('\b'), key::Ext(key::kDelete), C('\b'), C('\b'), C('\r')});
  EXPECT_EQ(result, "ACD     ");
  EXPECT_EQ(t.term.beeps(), 1);  // the last Backspace, on the first cell
  EXPECT_EQ(t.Text(12), std::string(35, ' ') + "ACD");
}

// The blank opens at cell 2, B to G shift right and H falls off the end.
TEST_F(FieldTest, InsertOpensABlankAndDropsTheLastCharacter) {
  std::string result = Edit("ABCDEFGH", {key::Ext(key::kRight), key::Ext(key::kInsert), C('\r')});
  EXPECT_EQ(result, "A BCDEFG");
}

TEST_F(FieldTest, RightBeyondTheLastCellBeeps) {
  Edit("AB", {key::Ext(key::kRight), key::Ext(key::kRight), C('\r')});
  EXPECT_EQ(t.term.beeps(), 1);
}

// The second edit shows that Escape does not restore the buffer: the typed c is still there, and
// the caller must check escaped() to discard it.
TEST_F(FieldTest, UppercaseInputAndEndingKeys) {
  settings.uppercase = true;
  EXPECT_EQ(Edit("  ", {C('c'), C('a'), C('\t')}), "CA");
  EXPECT_EQ(result.end, FieldOutcome::kTab);
  settings.uppercase = false;
  EXPECT_EQ(Edit("  ", {C('c'), C('\x1b')}), "c ");
  EXPECT_TRUE(result.escaped());
}

TEST_F(FieldTest, ArrowsEndTheFieldOnlyInFormMode) {
  // Up is passed over here, so the x still goes into cell 1 and Enter ends the field.
  EXPECT_EQ(Edit("    ", {key::Ext(key::kUp), C('x'), C('\r')}), "x   ");
  EXPECT_EQ(result.end, FieldOutcome::kEnter);
  settings.form_mode = true;
  Edit("    ", {key::Ext(key::kDown)});
  EXPECT_EQ(result.end, FieldOutcome::kDown);
  Edit("    ", {key::Ext(key::kUp)});
  EXPECT_EQ(result.end, FieldOutcome::kUp);
}

TEST_F(FieldTest, FunctionKeyEndsTheFieldAndIsKeptForTheKeyBar) {
  // The 7 must be gone afterwards, which shows that EditField clears the earlier keys before it
  // adds its own.
  ui.pressed_keys.Add(7);  // from a wait before the field
  Edit("    ", {C('a'), key::Ext(key::F(2))});
  EXPECT_EQ(result.end, FieldOutcome::kFunctionKey);
  EXPECT_EQ(result.function_key, 2);
  EXPECT_EQ(ui.pressed_keys, FunctionKeys{2});
}

// The field's keys without a screen: each row types its keys into a buffer
// from cell 1 and checks the buffer, the cursor cell, the beeps and how the
// last key ended (or did not end) the field.
TEST(StepFieldTest, KeySequences) {
  const Key up = key::Ext(key::kUp), down = key::Ext(key::kDown), left = key::Ext(key::kLeft),
            right = key::Ext(key::kRight), ins = key::Ext(key::kInsert),
            del = key::Ext(key::kDelete);
  const FieldSettings plain{}, upper{.uppercase = true}, form{.form_mode = true};
  // One row of the table: the starting state, the keys, and what is expected after the last key.
  // The outcome and function key are those of the final step alone, while beeps are summed over
  // all steps.
  struct Case {
    const char* name;
    FieldSettings settings;
    std::string buffer;
    std::vector<Key> keys;
    std::string after;
    int cell;
    int beeps;
    FieldOutcome last;
    int function_key = 0;
  } cases[] = {
      {"typing moves on and stays on the last cell",
       plain,
       "   ",
       {C('a'), C('b'), C('c'), C('d')},
       "abd",
       3,
       0,
       FieldOutcome::kTyped},
      {"uppercase turns a-z only",
       upper,
       "    ",
       {C('a'), C('1'), C('z'), C('{')},
       "A1Z{",
       4,
       0,
       FieldOutcome::kTyped},
      {"backspace on the first cell beeps and erases nothing",
       plain,
       "ab",
       {C('\b')},
       "ab",
       1,
       1,
       FieldOutcome::kCursor},
      {"backspace moves back without erasing",
       plain,
       "ab ",
       {right, right, C('\b')},
       "ab ",
       2,
       0,
       FieldOutcome::kCursor},
      {"left at the start and right at the end beep",
       plain,
       "ab",
       {left, right, right},
       "ab",
       2,
       2,
       FieldOutcome::kRedraw},
      {"insert opens a blank and drops the last",
       plain,
       "abcd",
       {right, ins},
       "a bc",
       2,
       0,
       FieldOutcome::kRedraw},
      {"delete pulls the rest left",
       plain,
       "abcd",
       {right, del},
       "acd ",
       2,
       0,
       FieldOutcome::kRedraw},
      {"up does not end a plain field", plain, "ab", {up, down}, "ab", 1, 0, FieldOutcome::kRedraw},
      {"home and end leave the text",
       plain,
       "ab",
       {key::Ext(key::kEnd)},
       "ab",
       1,
       0,
       FieldOutcome::kRedraw},
      {"down ends a form's field", form, "ab", {C('x'), down}, "xb", 2, 0, FieldOutcome::kDown},
      {"up ends a form's field", form, "ab", {up}, "ab", 1, 0, FieldOutcome::kUp},
      {"other control characters do nothing",
       plain,
       "ab",
       {C('\x01')},
       "ab",
       1,
       0,
       FieldOutcome::kNothing},
      {"scan codes below 72 do nothing",
       plain,
       "ab",
       {key::Ext(key::kHome)},
       "ab",
       1,
       0,
       FieldOutcome::kNothing},
      {"F1 asks for help", plain, "ab", {key::Ext(key::kF1)}, "ab", 1, 0, FieldOutcome::kHelp},
      {"enter ends", plain, "ab", {C('q'), C('\r')}, "qb", 2, 0, FieldOutcome::kEnter},
      {"escape ends", plain, "ab", {C('\x1b')}, "ab", 1, 0, FieldOutcome::kEscape},
      {"tab ends", plain, "ab", {C('\t')}, "ab", 1, 0, FieldOutcome::kTab},
      {"F10 ends with its number",
       plain,
       "ab",
       {key::Ext(key::F(10))},
       "ab",
       1,
       0,
       FieldOutcome::kFunctionKey,
       10},
  };
  // End and Home both leave the text alone but differ in outcome: End lies between Up and Delete
  // and gives kRedraw, Home lies below Up and gives kNothing. In the uppercase row, { is the
  // character just after z and must stay as it is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string buffer = c.buffer;
    int cell = 1, beeps = 0;
    FieldStep step;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // Guards the table itself: an ending key may only come last in a row. The first pass
      // succeeds because a fresh step holds kNothing.
      ASSERT_FALSE(step.ends()) << "the field ended before key " << i;
      step = StepField(c.settings, buffer, cell, c.keys[i]);
      // For the keys Left, Right, Right on "ab" this counts 1, 1, 2: the middle key moves to cell
      // 2 without a beep.
      beeps += step.beep ? 1 : 0;
    }
    EXPECT_EQ(buffer, c.after);
    EXPECT_EQ(cell, c.cell);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(step.outcome, c.last);
    EXPECT_EQ(step.function_key, c.function_key);
  }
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
  // Only the tail is cut, so a leading blank and a fill character between letters survive. A
  // buffer of nothing but padding gives an empty text and length 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [text, length] = TrimField(c.buffer);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(length, static_cast<int>(c.text.size()));
  }
}

}  // namespace
}  // namespace zolp
