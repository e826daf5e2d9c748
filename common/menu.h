// Lists of items in a box, walked with a pointer and marked with the space bar.
#pragma once

#include <string>
#include <vector>

#include "common/ui.h"

namespace zolp {

inline constexpr std::uint8_t kPointerChar = 16;

/// Prints items 1..box.lines inside the current box: one blank first when
/// list.item_prefix is on, marked items in reverse video when list.highlight_marks is on.
void ListItems(Ui& ui);

/// Lets the user walk the listed items with the pointer. Ends on Enter,
/// Escape, Tab, F2-F10, or (in single-selection mode) the space bar. Results:
/// list.marks, result.chosen_index, result.esc, result.tab, function keys.
void PointerSelect(Ui& ui);

/// The place of a boxed menu: the inner top row, left column and width of
/// its box, and the colour-table entry of its outline.
struct MenuBox {
  int top = 6;
  int left = 2;
  int width = 1;
  int colour_entry = 2;
};

/// A menu from a table of texts: loads them as the list, draws the box,
/// lists them and lets the user walk them (PointerSelect). Returns the first
/// marked item (1-based), or 0 when none was marked; ui.result tells how the
/// menu ended.
int BoxedMenu(Ui& ui, const std::vector<std::string>& texts, const MenuBox& place);

}  // namespace zolp
