/*
 * Checks the pointer menus on two levels. The MenuTest cases queue keys on a test machine, run the
 * whole PointerSelect loop and then look at the result, the marks and the screen. The
 * StepPointerTest table gives keys straight to StepPointer, with no screen. In the MenuTest cases
 * the keys must be queued before Select is called, and the last one must end the menu, because
 * PointerSelect returns only on an ending key.
 */
#include "common/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_machine.h"

namespace zolp {
namespace {

// Four items in a box whose inside starts at row 6, column 23: the pointer moves in column 23 on
// rows 6 to 9, and the texts begin in column 24.
struct MenuTest : ::testing::Test {
  testing::TestMachine t;
  // Built from `t.m`, so `t` has to be declared before it.
  Ui ui{t.m};
  PointerList list = PointerList::Of({"PREPARE", "GENERATE", "PRINT", "System"}, {6, 23, 1, 4});
  MenuResult result;
  // The items are listed here because PointerSelect does not print them itself.
  void SetUp() override { ListItems(ui, list); }
  void Select() { result = PointerSelect(ui, list); }
  // The screen row that shows the pointer, or 0 when none of the four rows does.
  int PointerRow() const {
    for (int r = 6; r <= 9; ++r) {
      if (t.m.screen.At(r, 23).ch == kPointerChar) return r;
    }
    return 0;
  }
};

TEST_F(MenuTest, ListsItemsAfterOneBlank) {
  // The 23 blanks are the 22 columns left of the box and the one blank that ListItems puts in the
  // pointer's column.
  EXPECT_EQ(t.Text(6), std::string(23, ' ') + "PREPARE");
  EXPECT_EQ(t.Text(9), std::string(23, ' ') + "System");
}

// Item 2 is on row 7 (6 + 2 - 1). Its first letter, in column 24, turns to reverse video although
// `highlight_marks` is off, since that flag matters to ListItems alone. The pointer is still there
// because a space does not erase it.
TEST_F(MenuTest, SpaceMarksAndEndsInSingleSelectionMode) {
  t.term.Press({key::Ext(key::kDown), key::Char(' ')});
  Select();
  EXPECT_EQ(result.end, PointerOutcome::kSpace);
  EXPECT_EQ(result.item, 2);
  EXPECT_EQ(result.marked, 2);
  EXPECT_TRUE(list.Marked(2));
  EXPECT_EQ(t.m.screen.At(7, 24).attr, kReverse);
  EXPECT_EQ(PointerRow(), 7);
}

TEST_F(MenuTest, EnterFirstEndsWithNothingMarkedAndErasesThePointer) {
  t.term.Press(key::Char('\r'));
  Select();
  EXPECT_EQ(result.item, 1);
  EXPECT_EQ(result.marked, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(list.Marked(i));
  EXPECT_EQ(PointerRow(), 0);
}

// Item 1 is flipped once, item 2 twice and item 3 once, so 1 and 3 stay marked. With single
// selection off the spaces do not end the menu; Tab does.
TEST_F(MenuTest, ToggleModeEndsOnEnterWithTheMarksKept) {
  list.single_selection = false;
  t.term.Press({key::Char(' '), key::Ext(key::kDown), key::Char(' '), key::Char(' '),
                key::Ext(key::kDown), key::Char(' '), key::Char('\t')});
  Select();
  EXPECT_TRUE(list.Marked(1));
  EXPECT_FALSE(list.Marked(2));
  EXPECT_TRUE(list.Marked(3));
  EXPECT_EQ(result.end, PointerOutcome::kTab);
  EXPECT_EQ(result.item, 3);
}

// Up is refused on item 1, three Downs reach item 4 and the fourth is refused, which makes two
// beeps.
TEST_F(MenuTest, MovesBeyondTheEndsBeep) {
  t.term.Press({key::Ext(key::kUp), key::Ext(key::kDown), key::Ext(key::kDown),
                key::Ext(key::kDown), key::Ext(key::kDown), key::Char('\x1b')});
  Select();
  EXPECT_EQ(t.term.beeps(), 2);
  EXPECT_EQ(result.item, 4);
  EXPECT_TRUE(result.escaped());
}

// The cases share one list. Enter leaves the marks alone, so only `start_item` has to be set again
// for each. From item 3, "P" tries item 4 and then finds item 1; from item 4, "s" comes back to
// item 4 as the last candidate.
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
    list.start_item = c.start;
    t.term.Press({key::Char(c.letter), key::Char('\r')});
    Select();
    EXPECT_EQ(result.item, c.expected);
  }
}

TEST_F(MenuTest, LettersMatchTheItemsAsWritten) {
  list = PointerList::Of({"dog", "Dog", "cat"}, {6, 23, 1, 3});
  t.term.Press({key::Char('d'), key::Char('\r')});
  Select();
  EXPECT_EQ(result.item, 2);  // the key counts as D, the item "dog" does not
}

// The space flips the one mark that stands in for an item, "x" has nothing to search and Down is
// refused. Single selection is switched off so that the space does not end the menu before Escape
// is read.
TEST_F(MenuTest, AnEmptyListStillTakesItsKeys) {
  list = PointerList::Of({}, {6, 23, 1, 0});
  t.term.Press({key::Char(' '), key::Char('x'), key::Ext(key::kDown), key::Char('\x1b')});
  list.single_selection = false;
  Select();
  EXPECT_TRUE(result.escaped());
}

// The 8 must be gone at the end, as PointerSelect clears the pressed keys when it starts, and only
// the 5 that ended this menu may remain.
TEST_F(MenuTest, FunctionKeyEndsAndIsKeptForTheKeyBar) {
  ui.pressed_keys.Add(8);  // from a wait before the menu
  t.term.Press({key::Ext(key::kDown), key::Ext(key::F(5))});
  Select();
  EXPECT_EQ(result.end, PointerOutcome::kFunctionKey);
  EXPECT_EQ(result.function_key, 5);
  EXPECT_EQ(result.item, 2);
  EXPECT_EQ(ui.pressed_keys, FunctionKeys{5});
}

// The pointer's keys without a screen: each row walks a list from item
// `start` and checks the item under the pointer, the marks and how the last
// key ended (or did not end) the menu.
TEST(StepPointerTest, KeySequences) {
  const Key up = key::Ext(key::kUp), down = key::Ext(key::kDown), space = key::Char(' ');
  const std::vector<std::string> menu{"PREPARE", "GENERATE", "PRINT", "System"};
  // `marks` is the whole expected vector, so its length is checked too. Rows that leave out
  // `function_key` expect 0.
  struct Case {
    const char* name;
    std::vector<std::string> items;
    bool single;
    int start;
    std::vector<Key> keys;
    int item;
    std::vector<bool> marks;
    PointerOutcome last;
    int function_key = 0;
  } cases[] = {
      {"down and up move one item",
       menu,
       true,
       1,
       {down, down, up},
       2,
       {0, 0, 0, 0},
       PointerOutcome::kContinue},
      {"up on the first item is refused",
       menu,
       true,
       1,
       {up},
       1,
       {0, 0, 0, 0},
       PointerOutcome::kRefused},
      {"down on the last item is refused",
       menu,
       true,
       4,
       {down},
       4,
       {0, 0, 0, 0},
       PointerOutcome::kRefused},
      {"a letter goes to the next item beginning with it",
       menu,
       true,
       1,
       {key::Char('p')},
       3,
       {0, 0, 0, 0},
       PointerOutcome::kContinue},
      {"the letter search goes round to item 1",
       menu,
       true,
       3,
       {key::Char('P')},
       1,
       {0, 0, 0, 0},
       PointerOutcome::kContinue},
      {"a letter no item begins with leaves the pointer",
       menu,
       true,
       2,
       {key::Char('z')},
       2,
       {0, 0, 0, 0},
       PointerOutcome::kContinue},
      {"a digit searches too",
       {"1 one", "2 two"},
       true,
       1,
       {key::Char('2')},
       2,
       {0, 0},
       PointerOutcome::kContinue},
      {"signs above Z do not search",
       {"[x", "[y"},
       true,
       1,
       {key::Char('[')},
       1,
       {0, 0},
       PointerOutcome::kContinue},
      {"the space bar marks and ends a single selection",
       menu,
       true,
       1,
       {down, space},
       2,
       {0, 1, 0, 0},
       PointerOutcome::kSpace},
      {"the space bar flips marks while toggling",
       menu,
       false,
       1,
       {space, down, space, space, down, space},
       3,
       {1, 0, 1, 0},
       PointerOutcome::kMarked},
      {"enter ends",
       menu,
       true,
       1,
       {down, key::Char('\r')},
       2,
       {0, 0, 0, 0},
       PointerOutcome::kEnter},
      {"escape ends", menu, true, 1, {key::Char('\x1b')}, 1, {0, 0, 0, 0}, PointerOutcome::kEscape},
      {"tab ends", menu, false, 1, {key::Char('\t')}, 1, {0, 0, 0, 0}, PointerOutcome::kTab},
      {"F1 asks for help",
       menu,
       true,
       1,
       {key::Ext(key::kF1)},
       1,
       {0, 0, 0, 0},
       PointerOutcome::kHelp},
      {"F9 ends with its number",
       menu,
       true,
       1,
       {key::Ext(key::F(9))},
       1,
       {0, 0, 0, 0},
       PointerOutcome::kFunctionKey,
       9},
      {"other keys do nothing",
       menu,
       true,
       2,
       {key::Ext(key::kPgDn), key::Char('\b')},
       2,
       {0, 0, 0, 0},
       PointerOutcome::kContinue},
      {"an empty list keeps one item to stand on",
       {},
       false,
       1,
       {down, key::Char('x'), space},
       1,
       {1},
       PointerOutcome::kMarked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks start empty; the first StepPointer call grows them to one per item, or to a single
    // one for an empty list.
    PointerState state{c.start, {}};
    PointerStep step;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // Every key before the last must leave the menu running. Before the first key the fresh step
      // counts as kContinue, so the check passes.
      ASSERT_FALSE(step.ends()) << "the menu ended before key " << i;
      step = StepPointer(c.items, c.single, state, c.keys[i]);
    }
    EXPECT_EQ(state.item, c.item);
    EXPECT_EQ(state.marks, c.marks);
    // Each call returns a new step, so this is the outcome of the last key alone.
    EXPECT_EQ(step.outcome, c.last);
    EXPECT_EQ(step.function_key, c.function_key);
  }
}

}  // namespace
}  // namespace zolp
