/*
 * Pins the slot arithmetic, the arrow moves, the letter search and the outcome of each kind of
 * key, with no screen involved. Most tests are tables of named cases run in a loop, where
 * SCOPED_TRACE puts the case's name into a failure. Expected positions are mostly written as slot
 * numbers, so the move and search tests also lean on the conversions checked in the first test.
 * The last test instead feeds one pointer through a run of keys, where each step starts from the
 * place the step before left.
 */
#include "common/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolp {
namespace {

// The list grid of the browser: three columns of 20 rows from row 3.
GridLayout ListGridOf(int items) {
  // The values go in by position: top row, rows per column, column count, origins, item count. A
  // change in the order of GridLayout's fields would change their meaning here.
  return GridLayout{3, 20, 3, {13, 36, 59}, items};
}

// The texts share their first character, so a search for it lands on the very next slot.
std::vector<std::string> Texts(int count, const std::string& prefix) {
  std::vector<std::string> texts;
  for (int k = 1; k <= count; ++k) texts.push_back(prefix + std::to_string(k));
  return texts;
}

TEST(GridTest, SlotsRunDownEachColumnThenAcross) {
  // Each case is checked in both directions. Slot 14 in a grid of 13 rows from row 9 gives 13 / 13
  // + 1 = column 2 and row 9 + 0. Slot 27 lies past the two columns the pointer may visit, yet
  // still converts to column 3, as the conversion ignores column_count.
  struct Case {
    const char* name;
    GridLayout layout;
    int slot;
    GridPointer pointer;
    int screen_column;
  } cases[] = {
      {"first slot", ListGridOf(60), 1, {1, 3}, 13},
      {"bottom of column 1", ListGridOf(60), 20, {1, 22}, 13},
      {"top of column 2", ListGridOf(60), 21, {2, 3}, 36},
      {"last slot of a page", ListGridOf(60), 60, {3, 22}, 59},
      {"team menu, second column", GridLayout{9, 13, 2, {2, 7, 12}, 26}, 14, {2, 9}, 7},
      {"team menu, slot 27", GridLayout{9, 13, 2, {2, 7, 12}, 26}, 27, {3, 9}, 12},
      {"positions menu, OF", GridLayout{3, 4, 2, {2, 6, 59}, 8}, 8, {2, 6}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PointerAt(c.layout, c.slot), c.pointer);
    EXPECT_EQ(SlotAt(c.layout, c.pointer), c.slot);
    EXPECT_EQ(PointerScreenColumn(c.layout, c.pointer), c.screen_column);
  }
}

TEST(GridTest, ArrowsWrapWithinAColumnAndKeepOffBlanksOnlyWhenAsked) {
  constexpr auto kMay = PointerRule::kMayStandOnBlank;
  constexpr auto kKeep = PointerRule::kKeepOffBlank;
  // With 45 items, slots 46 to 60 are blank and the third column holds only slots 41 to 45. Up
  // from slot 41 therefore wraps to slot 60, which one rule accepts and the other refuses; Right
  // from slot 30 aims at 30 + 20 = 50, again a blank.
  struct Case {
    const char* name;
    int items;
    PointerRule rule;
    int from_slot;
    std::uint8_t scan;
    int to_slot;
  } cases[] = {
      {"up on the top row wraps to row 22, blank or not", 45, kMay, 41, key::kUp, 60},
      {"down on row 22 wraps to the top", 60, kMay, 40, key::kDown, 21},
      {"down onto a blank slot", 45, kMay, 45, key::kDown, 46},
      {"right onto a blank slot", 45, kMay, 30, key::kRight, 50},
      {"right in the last column", 60, kMay, 50, key::kRight, 50},
      {"left in column 1", 60, kMay, 5, key::kLeft, 5},
      {"left keeps the row", 60, kMay, 47, key::kLeft, 27},
      {"kept off: up that would wrap to a blank keeps the row", 45, kKeep, 41, key::kUp, 41},
      {"kept off: up within the column", 45, kKeep, 45, key::kUp, 44},
      {"kept off: down onto a blank keeps the row", 45, kKeep, 45, key::kDown, 45},
      {"kept off: down on the bottom row wraps", 45, kKeep, 20, key::kDown, 1},
      {"kept off: right onto a blank", 45, kKeep, 30, key::kRight, 30},
      {"kept off: right onto an item", 45, kKeep, 25, key::kRight, 45},
      {"kept off: empty list never moves", 0, kKeep, 1, key::kDown, 1},
      {"home does not move", 60, kMay, 7, key::kHome, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridLayout layout = ListGridOf(c.items);
    GridPointer to = MovePointer(layout, c.rule, PointerAt(layout, c.from_slot), c.scan);
    // Compared as slot numbers: a refused move shows up as the starting slot, just like a key that
    // moves nothing.
    EXPECT_EQ(SlotAt(layout, to), c.to_slot);
  }
}

TEST(GridTest, LetterSearchStartsAfterThePointerAndWraps) {
  // Slots: 1 Able, 2 Baker, 3 Bell, 4 Cole, 5 1B, 6 stale (past the count).
  std::vector<std::string> texts{"Able", "Baker", "Bell", "Cole", "1B", "Zed"};
  // The count of 5 leaves the sixth text outside the search although it is in the list; a list
  // reused for a shorter page may hold such leftovers.
  GridLayout layout = ListGridOf(5);
  // The cases cover both passes of the search. From 2, 'B' is met at slot 3 in the first pass;
  // from 3, only the second pass finds it, at slot 2. From 4, 'C' is found at slot 4 itself
  // because the second pass includes its starting slot. From 30, the first pass would begin at 31
  // and does nothing, and the second stops at slot 5.
  struct Case {
    const char* name;
    int from;
    char c;
    int found;
  } cases[] = {
      {"next match after the pointer", 2, 'B', 3},
      {"wraps to the first match", 3, 'B', 2},
      {"lower case finds the capital", 1, 'b', 2},
      {"the only match is the current slot", 4, 'C', 4},
      {"no match", 2, 'Q', 0},
      {"digit", 1, '1', 5},
      {"texts past the item count never match", 1, 'Z', 0},
      {"from a blank slot past the items", 30, 'A', 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindByLetter(layout, texts, c.from, c.c), c.found);
  }
}

TEST(GridTest, KeysEndOrContinueTheMenuByForm) {
  // By position: pointer rule, whether Tab ends the menu, whether F10 flips the statistics, end
  // keys. The two forms differ in all four, so a case run with the wrong form would tend to show.
  const GridKeys poolfix{PointerRule::kMayStandOnBlank, true, false, {}};
  const GridKeys pickshop{PointerRule::kKeepOffBlank, false, true, "*/$"};
  struct Case {
    const char* name;
    const GridKeys* keys;
    Key key;
    GridOutcome outcome;
    int function_key;
  } cases[] = {
      {"F1 shows help", &poolfix, key::Ext(key::kF1), GridOutcome::kHelp, 0},
      {"F2 ends", &poolfix, key::Ext(key::F(2)), GridOutcome::kFunctionKey, 2},
      {"F10 ends in POOLFIX", &poolfix, key::Ext(key::kF10), GridOutcome::kFunctionKey, 10},
      {"F10 flips statistics in PICKSHOP", &pickshop, key::Ext(key::kF10),
       GridOutcome::kFlipStatistics, 0},
      {"F9 ends in PICKSHOP", &pickshop, key::Ext(key::F(9)), GridOutcome::kFunctionKey, 9},
      {"PgDn", &poolfix, key::Ext(key::kPgDn), GridOutcome::kPgDn, 0},
      {"PgUp", &pickshop, key::Ext(key::kPgUp), GridOutcome::kPgUp, 0},
      {"Tab ends in POOLFIX", &poolfix, key::Char('\t'), GridOutcome::kTab, 0},
      {"Tab ignored in PICKSHOP", &pickshop, key::Char('\t'), GridOutcome::kContinue, 0},
      {"Escape", &pickshop, key::Char(27), GridOutcome::kEscape, 0},
      {"Enter ignored", &poolfix, key::Char(13), GridOutcome::kContinue, 0},
      {"an end key ends in PICKSHOP", &pickshop, key::Char('*'), GridOutcome::kEndKey, 0},
      {"another end key", &pickshop, key::Char('/'), GridOutcome::kEndKey, 0},
      {"a sign that is no end key", &pickshop, key::Char('+'), GridOutcome::kContinue, 0},
      {"no end keys in POOLFIX", &poolfix, key::Char('$'), GridOutcome::kContinue, 0},
  };
  GridLayout layout = ListGridOf(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts on slot 4 rather than slot 1, so that a pointer wrongly reset to the start would be
    // noticed below.
    GridPointer pointer = PointerAt(layout, 4);
    // No texts are needed, since none of the characters in the table falls in the letter search's
    // range.
    GridStep step = StepGrid(layout, *c.keys, {}, pointer, c.key);
    EXPECT_EQ(step.outcome, c.outcome);
    EXPECT_EQ(step.function_key, c.function_key);
    // The end key must stay 0 for every other outcome, so a caller can't pick up a stray
    // character.
    EXPECT_EQ(step.end_key, c.outcome == GridOutcome::kEndKey ? static_cast<char>(c.key.ch) : 0);
    EXPECT_EQ(pointer, PointerAt(layout, 4));
    // Worked out from the expected outcome, separately from ends(), so a new outcome must be
    // considered here as well.
    bool goes_on = c.outcome == GridOutcome::kContinue || c.outcome == GridOutcome::kHelp ||
                   c.outcome == GridOutcome::kFlipStatistics;
    EXPECT_EQ(step.ends(), !goes_on);
  }
}

TEST(GridTest, SpaceBarReportsTheSlotAndWhetherItHoldsAnItem) {
  GridLayout layout = ListGridOf(45);
  std::vector<std::string> texts = Texts(45, "P");
  // The default keys let the pointer stand on blank slots, which the last part of this test needs.
  GridKeys keys;
  GridPointer pointer = FirstSlot(layout);
  // Down twice, Right: slot 23; then space.
  for (Key k : {key::Ext(key::kDown), key::Ext(key::kDown), key::Ext(key::kRight)}) {
    EXPECT_EQ(StepGrid(layout, keys, texts, pointer, k).outcome, GridOutcome::kContinue);
  }
  GridStep on_item = StepGrid(layout, keys, texts, pointer, key::Char(' '));
  EXPECT_EQ(on_item.outcome, GridOutcome::kSpace);
  // Slot 1 goes down to 3, and Right adds the 20 rows of a column: 23.
  EXPECT_EQ(on_item.slot, 23);
  EXPECT_TRUE(on_item.chosen);
  EXPECT_TRUE(on_item.ends());

  // A typed letter moves the pointer; then Right onto the blank third column.
  StepGrid(layout, keys, texts, pointer, key::Char('p'));
  // The lower-case letter is raised to 'P', and the search starts after slot 23, so the next text,
  // P24, is taken.
  EXPECT_EQ(SlotAt(layout, pointer), 24);
  StepGrid(layout, keys, texts, pointer, key::Ext(key::kRight));
  GridStep on_blank = StepGrid(layout, keys, texts, pointer, key::Char(' '));
  // Slot 24 plus 20 is 44, still within the 45 items, so the space bar chooses it.
  EXPECT_EQ(on_blank.slot, 44);
  EXPECT_TRUE(on_blank.chosen);
  // Two rows down from 44 is slot 46, the first blank. The space bar still reports the slot number
  // there, but marks nothing as chosen.
  StepGrid(layout, keys, texts, pointer, key::Ext(key::kDown));
  StepGrid(layout, keys, texts, pointer, key::Ext(key::kDown));
  on_blank = StepGrid(layout, keys, texts, pointer, key::Char(' '));
  EXPECT_EQ(on_blank.slot, 46);
  EXPECT_FALSE(on_blank.chosen);
}

}  // namespace
}  // namespace zolp
