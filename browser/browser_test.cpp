/*
 * Runs BrowsePlayers on a test machine: keys are queued first, the browse then reads them, and the
 * test looks at the screens kept for the keys as well as at the returned result. ListOf builds
 * lists whose texts and player numbers both follow from the line number, and SeenOn reduces a
 * screen to its first line, paging message and pointer slot. A BrowserState carries the length of
 * the last list into the next browse, so a test that browses several times depends on the order of
 * its browses.
 */
#include "browser/browser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/browser_fixture.h"
#include "common/menu.h"
#include "platform/test_machine.h"

namespace zolp {
namespace {

const Key kUp = key::Ext(key::kUp), kDown = key::Ext(key::kDown), kLeft = key::Ext(key::kLeft),
          kRight = key::Ext(key::kRight), kPgUp = key::Ext(key::kPgUp),
          kPgDn = key::Ext(key::kPgDn), kF3 = key::Ext(key::F(3)), kF10 = key::Ext(key::F(10)),
          kSpace = key::Char(' '), kEsc = key::Char('\x1b'), kTab = key::Char('\t');

// A list of `lines` lines: line k is player 1000 + k, and its text starts
// with a letter for each 20 lines (1-20 A, 21-40 B, ... 141-150 H) and ends
// in its number, so that the screen tells which line stands where.
std::unique_ptr<PlayerList> ListOf(int lines) {
  auto list = std::make_unique<PlayerList>();
  list->title = "Players";
  list->count = lines;
  for (int k = 1; k <= lines; ++k) {
    std::string text = std::string(1, static_cast<char>('A' + (k - 1) / 20)) + " line";
    std::string number = std::to_string(k);
    text +=
        std::string(static_cast<std::size_t>(kListLineWidth) - text.size() - number.size(), ' ');
    list->line[static_cast<std::size_t>(k - 1)] = text + number;
    list->player[static_cast<std::size_t>(k - 1)] = 1000 + k;
  }
  return list;
}

BrowserForm Poolfix() {
  return PoolfixBrowserForm(26);
}

BrowserForm Pickshop() {
  return testing_browser::PickshopSettings();
}

// What the user saw while a key was awaited: the line number in the first
// slot (0 when it is blank), the paging message code on row 25, and the slot
// the pointer stood on (0 when there was none).
struct Seen {
  int first_line;
  int message;
  int pointer;
  bool operator==(const Seen&) const = default;
};

// Lets a failed EXPECT_EQ on two Seen values print them in words.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{line " << s.first_line << ", message " << s.message << ", pointer slot "
             << s.pointer << "}";
}

Seen SeenOn(const ScreenImage& image) {
  // Rows and columns count from 1 on the screen but the cells lie in one array from 0, so row 3,
  // column 14 is cell 2 * kCols + 13.
  auto cell = [&](int row, int col) { return image.cells[(row - 1) * kCols + col - 1].ch; };
  Seen seen{0, 0, 0};
  std::string first;
  // Row 3 from column 14 is the text of slot 1; the pointer's own column 13 is left out.
  for (int c = 14; c < 14 + kListLineWidth; ++c) first += static_cast<char>(cell(3, c));
  std::size_t digits = first.find_last_not_of("0123456789");
  // Digits at the very end are the line number. A blank slot ends in a blank, so nothing follows
  // that position and first_line stays 0.
  if (digits + 1 < first.size()) seen.first_line = std::stoi(first.substr(digits + 1));
  std::string row25 = testing::RowOf(image, 25);
  for (int code = 1; code <= 3; ++code) {
    // PagingMessage is called without best_first, so message 2 is recognised only in its
    // alphabetic wording.
    if (row25.find(PagingMessage(code)) != std::string::npos) seen.message = code;
  }
  for (int column = 0; column < 3; ++column) {
    for (int row = 3; row <= 22; ++row) {
      if (cell(row, kListOrigins[static_cast<std::size_t>(column)]) == kPointerChar) {
        // Undoes the grid's numbering: column 0, row 3 is slot 1, and column 2, row 22 is 2 * 20 +
        // 22 - 2 = 60.
        seen.pointer = column * 20 + row - 2;
      }
    }
  }
  return seen;
}

// A turned page starts with the pointer on slot 1, and so does a page that a paging key merely
// shows again: with 45 lines, Down moves to slot 2 and PgDn returns to slot 1, so the space bar
// chooses 1001. The two pointer rules show on the same 45 lines: Up from slot 41 goes to the blank
// slot 60 for POOLFIX, but stays on 41 for PICKSHOP.
TEST(BrowserTest, PagingLetterSearchAndPointerMovement) {
  struct Case {
    const char* name;
    BrowserForm form;
    int lines;
    std::vector<Key> keys;
    // Entry i is the screen before key i takes effect, so there are as many entries as keys, and
    // the effect of the last key shows only in the result.
    std::vector<Seen> seen;  // at each key, the first one included
    int player;              // chosen, or 0
    bool esc = false;
  } cases[] = {
      {"150 lines: PgDn, PgDn, PgUp, PgUp",
       Poolfix(),
       150,
       {kPgDn, kPgDn, kPgUp, kPgUp, kSpace},
       {{1, 1, 1}, {61, 3, 1}, {91, 2, 1}, {31, 3, 1}, {1, 1, 1}},
       1001},
      {"61 lines: the last page overlaps the first",
       Poolfix(),
       61,
       {kPgDn, kPgUp, kEsc},
       {{1, 1, 1}, {2, 2, 1}, {1, 1, 1}},
       0,
       true},
      {"PgDn on the last page and PgUp on the first show them again",
       Poolfix(),
       61,
       {kPgUp, kPgDn, kPgDn, kSpace},
       {{1, 1, 1}, {1, 1, 1}, {2, 2, 1}, {2, 2, 1}},
       1002},
      {"Tab turns the page like PgDn",
       Poolfix(),
       150,
       {kTab, kSpace},
       {{1, 1, 1}, {61, 3, 1}},
       1061},
      {"a letter jumps to the next line starting with it, lower case as capital",
       Poolfix(),
       61,
       {key::Char('b'), key::Char('C'), key::Char('c'), kSpace},
       {{1, 1, 1}, {1, 1, 21}, {1, 1, 41}, {1, 1, 42}},
       1042},
      {"the search wraps to the first slot; no match leaves the pointer",
       Poolfix(),
       61,
       {key::Char('c'), key::Char('a'), key::Char('z'), kSpace},
       {{1, 1, 1}, {1, 1, 41}, {1, 1, 1}, {1, 1, 1}},
       1001},
      {"the search looks at the lines of the page shown",
       Poolfix(),
       150,
       {kPgDn, key::Char('e'), kSpace},
       {{1, 1, 1}, {61, 3, 1}, {61, 3, 21}},
       1081},
      {"Up and Down wrap within a column; Left and Right stop at the edges",
       Poolfix(),
       150,
       {kUp, kDown, kLeft, kRight, kRight, kRight, kLeft, kSpace},
       {{1, 1, 1},
        {1, 1, 20},
        {1, 1, 1},
        {1, 1, 1},
        {1, 1, 21},
        {1, 1, 41},
        {1, 1, 41},
        {1, 1, 21}},
       1021},
      {"the pointer may stand on a blank slot, where the space bar chooses nothing",
       Poolfix(),
       45,
       {kRight, kRight, kUp, kSpace},
       {{1, 0, 1}, {1, 0, 21}, {1, 0, 41}, {1, 0, 60}},
       0},
      {"the paging keys leave a list of one page alone",
       Poolfix(),
       45,
       {kDown, kPgDn, kSpace},
       {{1, 0, 1}, {1, 0, 2}, {1, 0, 1}},
       1001},
      {"a list of 20 lines is one column",
       Poolfix(),
       20,
       {kDown, kSpace},
       {{1, 0, 1}, {1, 0, 2}},
       1002},
      {"an empty list chooses nothing", Poolfix(), 0, {kSpace}, {{0, 0, 1}}, 0},
      {"PICKSHOP: Tab is ignored, the pointer stays off blank slots",
       Pickshop(),
       45,
       {kTab, kRight, kRight, kUp, kDown, kRight, kSpace},
       {{1, 0, 1}, {1, 0, 1}, {1, 0, 21}, {1, 0, 41}, {1, 0, 41}, {1, 0, 42}, {1, 0, 42}},
       1042},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestMachine t;
    Ui ui(t.m);
    // The keys have to be waiting before BrowsePlayers is called, since it returns only when one
    // of them ends the browse.
    for (Key k : c.keys) t.term.Press(k);
    BrowserState state;
    auto list = ListOf(c.lines);
    const BrowseResult browse = BrowsePlayers(ui, c.form, state, *list);
    EXPECT_EQ(browse.player, c.player);
    EXPECT_EQ(browse.escaped, c.esc);
    EXPECT_EQ(browse.function_key, 0);
    // Stops the case on a wrong count, because the loop below asks for the screen of each expected
    // key by index.
    ASSERT_EQ(t.term.keys_read(), c.seen.size());
    for (std::size_t i = 0; i < c.seen.size(); ++i) {
      EXPECT_EQ(SeenOn(t.term.ScreenAtKey(i)), c.seen[i]) << "at key " << i;
    }
    EXPECT_EQ(SeenOn(t.m.screen.image()).pointer, 0) << "the pointer is erased at the end";
  }
}

// One BrowserState serves all four browses, of 45, 21, 45 and 21 lines. Under POOLFIX's rule the
// second and fourth are shorter than the one before and blank the columns; the third is longer and
// does not.
TEST(BrowserTest, TitlesAndClearingOfTheColumns) {
  testing::TestMachine t;
  Ui ui(t.m);
  BrowserState state;
  auto long_list = ListOf(45);
  long_list->title = "Outfield/DHs";
  t.term.Press(kEsc);
  BrowsePlayers(ui, Poolfix(), state, *long_list);
  EXPECT_EQ(t.Text(1),
            std::string(13, ' ') + "Outfield/DHs           Outfield/DHs           Outfield/DHs");
  EXPECT_EQ(t.Text(24), "   " + std::string(kBrowsePrompt));
  // The prompt text begins in column 4, and its reverse attribute must not spill into the three
  // blanks before it.
  EXPECT_EQ(t.m.screen.At(24, 4).attr, kReverse);
  EXPECT_EQ(t.m.screen.At(24, 3).attr, kNormal);
  EXPECT_EQ(t.Row(7).substr(59, 20), "C line            45");

  // A shorter list: the columns are blanked first, so the third one is empty.
  auto short_list = ListOf(21);
  short_list->title = "Catchers";
  t.term.Press(key::Ext(key::F(5)));
  const BrowseResult browse = BrowsePlayers(ui, Poolfix(), state, *short_list);
  EXPECT_EQ(browse.player, 0);
  EXPECT_EQ(browse.function_key, 5);
  // The function key is also recorded in the Ui, besides being returned in the result.
  EXPECT_TRUE(ui.pressed_keys.Has(5));
  EXPECT_EQ(t.Text(1), std::string(13, ' ') + "Catchers               Catchers");
  EXPECT_EQ(t.Text(3), std::string(13, ' ') + "A line             1   B line            21");
  EXPECT_EQ(t.Text(7), std::string(13, ' ') + "A line             5");

  // A third title of 21 characters ends in column 80; the next list's row 1
  // keeps nothing of it.
  auto long_team = ListOf(45);
  long_team->title = "Philadelphia Phillies";
  t.term.Press(kEsc);
  BrowsePlayers(ui, Poolfix(), state, *long_team);
  EXPECT_EQ(t.Row(1).substr(59), "Philadelphia Phillies");
  t.term.Press(kEsc);
  BrowsePlayers(ui, Poolfix(), state, *short_list);
  EXPECT_EQ(t.Text(1), std::string(13, ' ') + "Catchers               Catchers");
}

TEST(BrowserTest, F1ShowsTheHelpAndBringsTheSamePageBack) {
  testing::TestMachine t;
  t.dir.Put("KVX.HLP", "How to choose a player\r\n");
  Ui ui(t.m);
  BrowserState state;
  auto list = ListOf(150);
  t.term.Press({kPgDn, kDown, key::Ext(key::kF1), key::Char('x'), kSpace});
  EXPECT_EQ(BrowsePlayers(ui, Poolfix(), state, *list).player, 1062);
  EXPECT_TRUE(t.term.Seen(1, "How to choose a player"));
  // Compares the whole screen, pointer included, before F1 and after the help has gone.
  EXPECT_EQ(t.term.ScreenAtKey(4), t.term.ScreenAtKey(2));
}

TEST(BrowserTest, F10FlipsPickshopsStatisticsDisplayAndTheHookSeesThePointedPlayer) {
  testing::TestMachine t;
  Ui ui(t.m);
  BrowserState state;
  std::vector<int> shown;
  BrowserForm form = Pickshop();
  // The hook and the switch below refer to local variables, which must outlive the browse.
  form.show_statistics = [&](int player) { shown.push_back(player); };
  bool statistics = false;
  form.statistics = &statistics;
  auto list = ListOf(25);
  t.term.Press({kF10, kDown, kF10, kDown, kSpace});
  const BrowseResult browse = BrowsePlayers(ui, form, state, *list);
  EXPECT_EQ(browse.player, 1003);
  // The display starts off, so the first key brings no call. F10 turns it on and the hook sees
  // 1001, Down brings 1002, and the second F10 turns it off before the pointer reaches 1003.
  EXPECT_EQ(shown, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(t.m.screen.At(5, 14).attr, kReverse) << "the chosen line is marked";
  EXPECT_EQ(browse.function_key, 0);
  EXPECT_FALSE(statistics) << "flipped twice";
}

}  // namespace
}  // namespace zolp
