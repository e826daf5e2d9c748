/*
 * Prints a list into a grid of slots and runs the key loop that moves a pointer over it. StepGrid
 * decides what a key means and moves the pointer; the loop here carries out the outcome on the
 * screen, in the marks and in ui.result. Slots count from 1, so element 0 of the texts and marks
 * is not shown. Callers print the items with ListGridItems, since ColumnSelect itself draws only
 * the pointer and slots whose mark changes.
 */
#include "common/column_select.h"

#include <algorithm>
#include <span>

#include "common/help.h"
#include "common/menu.h"

namespace zolp {
namespace {

void PutPointer(Ui& ui, GridPointer pointer, bool on) {
  const GridLayout& layout = ui.grid.layout;
  int col = PointerScreenColumn(layout, pointer);
  ui.m.screen.PutText(pointer.row, col, std::string(1, on ? kPointerChar : ' '), kNormal);
  ui.m.screen.Locate(pointer.row, col);
}

// Room for a text and a mark of every slot, so that no key can reach past
// the lists.
void MakeRoom(Ui::List& list, int slots) {
  // The extra element is the unused entry 0: 20 slots need 21 entries. It also keeps the lists
  // non-empty when there are no slots, so that stepping one past the start stays valid.
  const std::size_t size = static_cast<std::size_t>(std::max(slots, 0)) + 1;
  if (list.items.size() < size) list.items.resize(size);
  if (list.marks.size() < size) list.marks.resize(size);
}

void PrintSlot(Ui& ui, int slot, bool marked) {
  const GridLayout& layout = ui.grid.layout;
  GridPointer at = PointerAt(layout, slot);
  ui.m.screen.PutText(at.row, PointerScreenColumn(layout, at) + 1,
                      ui.list.items[static_cast<std::size_t>(slot)], marked ? kReverse : kNormal);
}

}  // namespace

void ListGridItems(Ui& ui) {
  const GridLayout& layout = ui.grid.layout;
  Screen& s = ui.m.screen;
  // The size is made an int before 1 is taken off, so an empty list gives -1 and the loop does not
  // run.
  const int slots = std::min(layout.slots(), static_cast<int>(ui.list.items.size()) - 1);
  for (int k = 1; k <= slots; ++k) {
    GridPointer at = PointerAt(layout, k);
    int origin = PointerScreenColumn(layout, at);
    if (ui.list.item_prefix) s.PutText(at.row, origin, " ", kNormal);
    // The marks may be shorter than the texts here, because room for them is made only in
    // ColumnSelect.
    bool marked = k < static_cast<int>(ui.list.marks.size()) && ui.list.marks[k];
    PrintSlot(ui, k, ui.list.highlight_marks && marked);
  }
}

int ColumnSelect(Ui& ui) {
  const GridLayout& layout = ui.grid.layout;
  Ui::Results& r = ui.result;
  r.esc = r.tab = r.pgup = r.pgdn = false;
  r.function_key_end = false;
  MakeRoom(ui.list, layout.slots());
  // This view points into ui.list.items, so it must be taken after MakeRoom, and nothing called
  // from the loop may resize that list.
  const std::span<const std::string> texts(ui.list.items.data() + 1,
                                           static_cast<std::size_t>(layout.slots()));

  GridPointer pointer = FirstSlot(layout);
  PutPointer(ui, pointer, true);
  ui.m.screen.ShowCursor(false);
  for (;;) {
    if (ui.grid.statistics && ui.grid.show_statistics) {
      ui.grid.show_statistics(SlotAt(layout, pointer));
    }
    const GridPointer before = pointer;
    const GridStep step = StepGrid(layout, ui.grid.keys, texts, pointer, ui.m.GetKey());
    // A continue goes on to the next key, while a break leaves the switch and reaches the common
    // ending below the loop's switch.
    switch (step.outcome) {
      case GridOutcome::kContinue:
        if (pointer != before) {
          PutPointer(ui, before, false);
          PutPointer(ui, pointer, true);
        }
        continue;
      case GridOutcome::kHelp:
        if (!ui.help.showing) ShowHelp(ui);
        continue;
      case GridOutcome::kFlipStatistics: ui.grid.statistics = !ui.grid.statistics; continue;
      case GridOutcome::kSpace: {
        const auto slot = static_cast<std::size_t>(step.slot);
        // Set here as well because the single-selection return skips the common ending. On a blank
        // slot the function returns 0, yet chosen_index still tells which slot it was.
        r.chosen_index = step.slot;
        r.chosen_text = slot < ui.list.items.size() ? ui.list.items[slot] : std::string();
        if (step.chosen) {
          bool marked = !ui.list.marks[slot];
          ui.list.marks[slot] = marked;
          PrintSlot(ui, step.slot, marked);
          // Printing the text comes first; drawing the pointer again then puts the cursor back on
          // its cell.
          PutPointer(ui, pointer, true);
        }
        if (!ui.list.single_selection) continue;
        PutPointer(ui, pointer, false);
        return step.chosen ? step.slot : 0;
      }
      case GridOutcome::kEscape: r.esc = true; break;
      case GridOutcome::kTab: r.tab = true; break;
      case GridOutcome::kPgDn: r.pgdn = true; break;
      case GridOutcome::kPgUp: r.pgup = true; break;
      case GridOutcome::kFunctionKey:
        r.function_keys[static_cast<std::size_t>(step.function_key)] = true;
        r.function_key_end = true;
        break;
    }
    PutPointer(ui, pointer, false);
    r.chosen_index = SlotAt(layout, pointer);
    return 0;
  }
}

}  // namespace zolp
