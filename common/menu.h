// Lists of items in a box, walked with a pointer and marked with the space bar.
#pragma once

#include "common/ui.h"

namespace zolp {

inline constexpr std::uint8_t kPointerChar = 16;

/// Prints items 1..box_lines inside the current box: one blank first when
/// item_prefix is on, marked items in reverse video when highlight_marks is on.
void ListItems(Ui& ui);

/// Lets the user walk the listed items with the pointer. Ends on Enter,
/// Escape, Tab, F2-F10, or (in single-selection mode) the space bar. Results:
/// selection_marks, chosen_index, esc_flag, tab_flag, function-key flags.
void PointerSelect(Ui& ui);

}  // namespace zolp
