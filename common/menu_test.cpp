/*
 * Plays scripted keys into PointerSelect on a test machine and checks the results, the marks and
 * the screen cells. The fixture lists four items in a box before each test, so a test normally
 * queues its keys first and then makes the call. The key script has to contain one that ends the
 * menu, because PointerSelect loops until it gets such a key.
 */
#include "common/menu.h"

#include <gtest/gtest.h>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// Items 1 to 4 stand on rows 6 to 9, with the pointer in column 23 and the text from column 24.
struct MenuTest : ::testing::Test {
  testing::TestMachine t;
  Ui ui{t.m};
  void SetUp() override {
    ui.SetItems({"PREPARE", "GENERATE", "PRINT", "System"});
    ui.box.top = 6;
    ui.box.left = 23;
    ui.box.lines = 4;
    ListItems(ui);
  }
  // Gives the first row that shows the pointer, or 0 when none of the four does, which is how a
  // test sees that it was erased.
  int PointerRow() const {
    for (int r = 6; r <= 9; ++r) {
      if (t.m.screen.At(r, 23).ch == kPointerChar) return r;
    }
    return 0;
  }
};

TEST_F(MenuTest, ListsItemsAfterOneBlank) {
  EXPECT_EQ(t.Text(6), std::string(23, ' ') + "PREPARE");
  EXPECT_EQ(t.Text(9), std::string(23, ' ') + "System");
}

TEST_F(MenuTest, SpaceMarksAndEndsInSingleSelectionMode) {
  t.term.Press({key::Ext(key::kDown), key::Char(' ')});
  PointerSelect(ui);
  EXPECT_EQ(ui.result.chosen_index, 2);
  EXPECT_TRUE(ui.list.marks[2]);
  EXPECT_EQ(ui.result.chosen_text, "GENERATE");
  EXPECT_EQ(t.m.screen.At(7, 24).attr, kReverse);
  // The space bar ends the menu without erasing the pointer, so it still stands beside item 2.
  EXPECT_EQ(PointerRow(), 7);
}

TEST_F(MenuTest, EnterFirstEndsWithNothingMarkedAndErasesThePointer) {
  t.term.Press(key::Char('\r'));
  PointerSelect(ui);
  EXPECT_EQ(ui.result.chosen_index, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(ui.list.marks[i]);
  EXPECT_EQ(PointerRow(), 0);
}

TEST_F(MenuTest, ToggleModeEndsOnEnterWithTheMarksKept) {
  ui.list.single_selection = false;
  // Item 1 is marked, item 2 is marked and unmarked again, and item 3 is marked before Tab ends
  // the menu.
  t.term.Press({key::Char(' '), key::Ext(key::kDown), key::Char(' '), key::Char(' '),
                key::Ext(key::kDown), key::Char(' '), key::Char('\t')});
  PointerSelect(ui);
  EXPECT_TRUE(ui.list.marks[1]);
  EXPECT_FALSE(ui.list.marks[2]);
  EXPECT_TRUE(ui.list.marks[3]);
  EXPECT_TRUE(ui.result.tab);
  // Tab does not set the text; it remains from the last press of the space bar.
  EXPECT_EQ(ui.result.chosen_text, "PRINT");
}

TEST_F(MenuTest, MovesBeyondTheEndsBeep) {
  // Up on item 1 beeps, three Downs reach item 4, and the fourth Down gives the second beep.
  t.term.Press({key::Ext(key::kUp), key::Ext(key::kDown), key::Ext(key::kDown),
                key::Ext(key::kDown), key::Ext(key::kDown), key::Char('\x1b')});
  PointerSelect(ui);
  EXPECT_EQ(t.term.beeps(), 2);
  EXPECT_EQ(ui.result.chosen_index, 4);
  EXPECT_TRUE(ui.result.esc);
}

// The search starts after the current item and tries that item last, so a letter whose only match
// is the current item stays where it is.
TEST_F(MenuTest, ALetterJumpsToTheNextItemCyclically) {
  struct Case {
    const char* name;
    int start;
    char letter;
    int expected;
  } cases[] = {{"next P after the first", 1, 'p', 3},
               {"from the second P back to the first", 3, 'P', 1},
               {"no match stays", 2, 'z', 2},
               {"only match is the current item", 4, 's', 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.list.start_item = c.start;
    t.term.Press({key::Char(c.letter), key::Char('\r')});
    PointerSelect(ui);
    EXPECT_EQ(ui.result.chosen_index, c.expected);
    // The preset start is used up by the call, which is why the loop sets it again for each case.
    EXPECT_EQ(ui.list.start_item, 1);
  }
}

TEST_F(MenuTest, LettersMatchTheItemsAsWritten) {
  ui.SetItems({"dog", "Dog", "cat"});
  ui.box.lines = 3;
  t.term.Press({key::Char('d'), key::Char('\r')});
  PointerSelect(ui);
  EXPECT_EQ(ui.result.chosen_index, 2);  // the key counts as D, the item "dog" does not
}

TEST_F(MenuTest, AnEmptyListStillTakesItsKeys) {
  ui.SetItems({});
  t.term.Press({key::Char(' '), key::Char('x'), key::Ext(key::kDown), key::Char('\x1b')});
  // In single-selection mode the space bar would end the menu at once, and Escape would never be
  // read.
  ui.list.single_selection = false;
  PointerSelect(ui);
  EXPECT_TRUE(ui.result.esc);
}

TEST_F(MenuTest, FunctionKeyEndsAndIsRecorded) {
  t.term.Press({key::Ext(key::kDown), key::Ext(key::F(5))});
  PointerSelect(ui);
  EXPECT_TRUE(ui.result.function_keys[5]);
  EXPECT_TRUE(ui.result.function_key_end);
  // A function key also reports the item the pointer was on, here item 2 after one Down.
  EXPECT_EQ(ui.result.chosen_index, 2);
}

}  // namespace
}  // namespace zolp
