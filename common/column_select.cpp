/*
 * Runs a grid menu on the screen. Each key goes to StepGrid, which moves the pointer and names the
 * outcome; the loop then either redraws and waits again or erases the pointer and returns the
 * step. ColumnSelect does not print the item texts at the start, which is the work of
 * ListGridItems. Both take their screen positions from the same layout, so pointer and texts line
 * up.
 */
#include "common/column_select.h"

#include <algorithm>

#include "common/help.h"
#include "common/menu.h"

namespace zolp {
namespace {

void PutPointer(Ui& ui, const GridLayout& layout, GridPointer pointer, bool on) {
  int col = PointerScreenColumn(layout, pointer);
  ui.m.screen.PutText(pointer.row, col, std::string(1, on ? kPointerChar : ' '), kNormal);
  ui.m.screen.Locate(pointer.row, col);
}

}  // namespace

void ListGridItems(Ui& ui, const GridLayout& layout, std::span<const std::string> texts) {
  Screen& s = ui.m.screen;
  // The smaller of the two numbers is used, so texts beyond the last slot are not printed and
  // slots without a text are not touched.
  const int slots = std::min(layout.slots(), static_cast<int>(texts.size()));
  for (int k = 1; k <= slots; ++k) {
    GridPointer at = PointerAt(layout, k);
    int origin = PointerScreenColumn(layout, at);
    s.PutText(at.row, origin, " ", kNormal);
    s.PutText(at.row, origin + 1, texts[static_cast<std::size_t>(k - 1)], kNormal);
  }
}

GridStep ColumnSelect(Ui& ui, const GridMenu& menu) {
  const GridLayout& layout = menu.layout;
  // A text for every slot, so that no key can reach past the list.
  std::vector<std::string> texts = menu.texts;
  if (static_cast<int>(texts.size()) < layout.slots()) {
    texts.resize(static_cast<std::size_t>(std::max(layout.slots(), 0)));
  }

  GridPointer pointer =
      HoldsItem(layout, menu.start_slot) ? PointerAt(layout, menu.start_slot) : FirstSlot(layout);
  PutPointer(ui, layout, pointer, true);
  ui.m.screen.ShowCursor(false);
  for (;;) {
    if (menu.statistics && *menu.statistics && menu.show_statistics) {
      menu.show_statistics(SlotAt(layout, pointer));
    }
    // StepGrid changes pointer in place, so the old position is saved to erase it there.
    const GridPointer before = pointer;
    GridStep step = StepGrid(layout, menu.keys, texts, pointer, ui.m.GetKey());
    // In this switch, continue goes back to wait for another key, while break leads to the
    // clean-up and return below.
    switch (step.outcome) {
      case GridOutcome::kContinue:
        if (pointer != before) {
          PutPointer(ui, layout, before, false);
          PutPointer(ui, layout, pointer, true);
        }
        continue;
      case GridOutcome::kHelp:
        // Help is not opened a second time while it is already showing.
        if (!ui.help.showing) ShowHelp(ui);
        continue;
      case GridOutcome::kFlipStatistics:
        if (menu.statistics) *menu.statistics = !*menu.statistics;
        continue;
      case GridOutcome::kSpace:
        if (step.chosen) {
          GridPointer at = PointerAt(layout, step.slot);
          // The item's text begins one column right of the pointer's, so the mark leaves the
          // pointer cell alone.
          ui.m.screen.PutText(at.row, PointerScreenColumn(layout, at) + 1,
                              texts[static_cast<std::size_t>(step.slot - 1)], kReverse);
          PutPointer(ui, layout, pointer, true);
        }
        break;
      case GridOutcome::kFunctionKey: ui.pressed_keys.Add(step.function_key); break;
      default: break;
    }
    PutPointer(ui, layout, pointer, false);
    // For the space bar, the slot set by StepGrid is kept; for the other endings it is taken from
    // the pointer here.
    if (step.outcome != GridOutcome::kSpace) step.slot = SlotAt(layout, pointer);
    return step;
  }
}

}  // namespace zolp
