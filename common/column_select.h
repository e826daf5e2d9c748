// The grid pointer menu on the screen: the player browser's pages, the
// real-team menus and POOLFIX's positions menu. Where the slots lie and
// which keys do what is the GridMenu (common/grid.h decides every key); this
// is the loop that waits for the keys and keeps the pointer on the screen.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/grid.h"
#include "common/ui.h"

namespace zolp {

/// One grid menu: where its slots lie, the keys of the program's form, the
/// slot texts (slot k's is texts[k - 1]) and the statistics display.
struct GridMenu {
  GridLayout layout;
  GridKeys keys;
  std::vector<std::string> texts;
  /// The slot the pointer starts on (slot 1 when it holds no item).
  int start_slot = 1;
  /// The statistics display switch that F10 flips (PICKSHOP's form), or none.
  bool* statistics = nullptr;
  /// While the statistics display is on, called with the slot under the
  /// pointer before each key is awaited.
  std::function<void(int slot)> show_statistics;
};

/// Prints the slot texts into the columns of `layout`: a blank at each
/// slot's origin, the text one column to the right in normal video. Slots
/// without a text are left alone.
void ListGridItems(Ui& ui, const GridLayout& layout, std::span<const std::string> texts);

/// Lets the user walk the grid with the pointer (character 16 at the
/// column's origin), starting on menu.start_slot. F1 shows help and F10, when the
/// keys say so, flips *menu.statistics; the menu goes on after both. The
/// space bar ends the menu (a slot that holds an item is shown marked, in
/// reverse video); so do Escape, Tab (when the keys say so), PgUp, PgDn and
/// the other function keys F2-F10, which are added to Ui::pressed_keys, and
/// the keys' end keys. The pointer is erased when the menu ends.
///
/// Returns the step that ended it: with kSpace its slot and whether that
/// holds an item (ChosenSlot), with kFunctionKey or kEndKey the key, and
/// with every end the slot under the pointer.
GridStep ColumnSelect(Ui& ui, const GridMenu& menu);

}  // namespace zolp
