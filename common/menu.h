// Lists of items in a box, walked with a pointer and marked with the space bar.
//
// The menu is a loop on the screen: it waits for a key, hands it to
// StepPointer, redraws what the step changed and acts on its outcome.
// Everything the keys decide is StepPointer, without a screen.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui.h"
#include "platform/keys.h"

namespace zolp {

inline constexpr std::uint8_t kPointerChar = 16;

/// The inside of a box: its top row, left column, width and lines.
struct ListBox {
  int top = 1, left = 2, width = 1, lines = 1;
};

/// A list to walk with the pointer: where it stands, its items (item k is
/// items[k - 1]) and their marks, and how the menu behaves.
struct PointerList {
  ListBox box;
  std::vector<std::string> items;
  std::vector<bool> marks;       ///< one per item, flipped by the space bar
  int start_item = 1;            ///< the pointer starts here (1 when out of range)
  bool single_selection = true;  ///< the space bar ends the menu; else Enter does
  bool item_prefix = true;       ///< ListItems puts one blank before each text
  bool highlight_marks = false;  ///< ListItems shows marked items in reverse video
  /// Characters outside the letter jump (codes below 48) that end the menu
  /// for the caller to act on; none by default.
  std::string_view end_keys;

  /// The texts as items in `box`, every mark cleared.
  static PointerList Of(std::vector<std::string> texts, ListBox box);
  int count() const { return static_cast<int>(items.size()); }
  bool Marked(int item) const;
  /// The first marked item, 0 when none is.
  int FirstMarked() const;
};

/// What one key did to a pointer menu.
enum class PointerOutcome {
  kContinue,     ///< wait for the next key (the pointer may have moved)
  kRefused,      ///< Up on the first item or Down on the last: beep, continue
  kHelp,         ///< F1: show the help file, then continue
  kMarked,       ///< the space bar flipped the item's mark; the menu goes on
  kSpace,        ///< the space bar flipped the item's mark and ended the menu
  kEnter,        ///< the menu ends
  kEscape,       ///< the menu ends
  kTab,          ///< the menu ends
  kFunctionKey,  ///< F2-F10 ended the menu; `function_key` says which
  kEndKey,       ///< one of the list's end keys ended the menu; `end_key` says which
};

struct PointerStep {
  PointerOutcome outcome = PointerOutcome::kContinue;
  int function_key = 0;  ///< 2-10 with kFunctionKey
  char end_key = 0;      ///< with kEndKey

  /// True when the menu ends with this key.
  bool ends() const;
};

/// The pointer and the marks while a menu runs: `item` from 1, `marks[k - 1]`
/// for item k (at least one entry, so that even an empty list has an item
/// under the pointer).
struct PointerState {
  int item = 1;
  std::vector<bool> marks;
};

/// Applies one key to a pointer menu over `items`. Up and Down move one
/// item and are refused at the ends; a key 48-90 (a-z counts as A-Z) jumps to
/// the next item beginning with it, from the one after the pointer round to
/// the pointer's own; the space bar flips the mark of the item under the
/// pointer; Enter, Escape, Tab, F2-F10 and the characters of `end_keys` end
/// the menu; any other key does nothing.
PointerStep StepPointer(std::span<const std::string> items, bool single_selection,
                        PointerState& state, Key key, std::string_view end_keys = {});

/// How a pointer menu ended.
struct MenuResult {
  PointerOutcome end = PointerOutcome::kEnter;  ///< one of the ending outcomes
  int function_key = 0;                         ///< 2-10 when a function key ended it
  char end_key = 0;                             ///< the end key that ended it, if one did
  int item = 1;                                 ///< the item under the pointer at the end
  int marked = 0;  ///< the first marked item at the end, 0 when none is

  bool escaped() const { return end == PointerOutcome::kEscape; }
};

/// Prints items 1..box.lines inside the box: one blank first when
/// item_prefix is on, marked items in reverse video when highlight_marks is on.
void ListItems(Ui& ui, const PointerList& list);

/// Lets the user walk the listed items with the pointer (character 16 at the
/// box's left column) until a key ends the menu; the marks are left in
/// `list.marks`. Enter, Escape, Tab and the end keys erase the pointer. Starts
/// Ui::pressed_keys afresh, and adds a function key that ends the menu.
MenuResult PointerSelect(Ui& ui, PointerList& list);

/// The place of a boxed menu: the inner top row, left column and width of
/// its box, and the colour-table entry of its outline.
struct MenuBox {
  int top = 6;
  int left = 2;
  int width = 1;
  int colour_entry = 2;
};

/// A menu from a table of texts: draws the box, lists the texts and lets the
/// user walk them (PointerSelect, single selection, from `start_item`).
MenuResult BoxedMenu(Ui& ui, const std::vector<std::string>& texts, const MenuBox& place,
                     int start_item = 1);

}  // namespace zolp
