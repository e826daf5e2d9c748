// The grid pointer menu on the screen: the player browser's pages, the
// real-team menus and POOLFIX's positions menu. Where the slots lie and
// which keys do what is ui.grid (common/grid.h decides every key); this is
// the loop that waits for the keys and keeps the pointer on the screen.
#pragma once

#include "common/ui.h"

namespace zolp {

/// Prints the slot texts ui.list.items[1..] into the columns of
/// ui.grid.layout: a blank at each slot's origin (with the item prefix on),
/// the text one column to the right in normal video (reverse for a marked
/// slot when highlight marks is on). Slots without an item text are left
/// alone.
void ListGridItems(Ui& ui);

/// Lets the user walk the grid ui.grid.layout with the pointer (character 16
/// at the column's origin), starting on slot 1; the slot texts are
/// ui.list.items[1..] for the letter search and their marks ui.list.marks.
/// F1 shows help and the menu goes on; with ui.grid.statistics on,
/// ui.grid.show_statistics is called before each key. The space bar flips
/// the mark of a slot that holds an item and, in single-selection mode, ends
/// the menu; Escape, Tab (when ui.grid.keys says so), PgUp, PgDn and the
/// function keys F2-F10 (F10 only when it does not flip the statistics) end
/// it too. The pointer is erased when the menu ends.
///
/// Results: result.esc, tab, pgup, pgdn; function_keys[n] and
/// function_key_end for a function key (the other function-key flags are
/// left as they were: the caller clears them); chosen_index, the slot under
/// the pointer at the end; chosen_text, the text of the slot the space bar
/// was pressed on last. Returns the slot the space bar ended the menu on
/// when it holds an item; 0 when it was a blank slot or another key ended it.
int ColumnSelect(Ui& ui);

}  // namespace zolp
