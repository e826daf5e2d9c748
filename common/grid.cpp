/*
 * Decides what each key does to a grid menu, without touching a screen. A place in the grid has
 * two forms, a slot number and a column with a row; SlotAt and PointerAt convert between them, and
 * the moves, the blank test and the letter search are built on that pair. StepGrid ties them
 * together: it sorts a key into extended or character, then either changes the caller's pointer or
 * fills in the outcome it returns. That pointer is the only state kept from key to key.
 */
#include "common/grid.h"

#include <algorithm>

namespace zolp {

namespace {

// At least 1, because PointerAt divides by this; a layout with 0 rows per column acts as if it had
// one.
int Rows(const GridLayout& layout) {
  return std::max(layout.rows_per_column, 1);
}

int BottomRow(const GridLayout& layout) {
  return layout.top_row + Rows(layout) - 1;
}

// Slot 0 or a negative slot turns into a huge index here and so fails the size test.
bool Matches(std::span<const std::string> texts, int slot, char c) {
  std::size_t i = static_cast<std::size_t>(slot - 1);
  return i < texts.size() && !texts[i].empty() && texts[i][0] == c;
}

}  // namespace

GridPointer FirstSlot(const GridLayout& layout) {
  return GridPointer{1, layout.top_row};
}

// With top row 3 and 20 rows, column 2 and row 5 give 1 * 20 + 3 = slot 23.
int SlotAt(const GridLayout& layout, GridPointer pointer) {
  return (pointer.column - 1) * Rows(layout) + (pointer.row - layout.top_row + 1);
}

// The inverse of SlotAt: slot 23 gives 22 / 20 + 1 = column 2 and 3 + 22 % 20 = row 5. The column
// isn't held to column_count.
GridPointer PointerAt(const GridLayout& layout, int slot) {
  slot = std::max(slot, 1);
  return GridPointer{(slot - 1) / Rows(layout) + 1, layout.top_row + (slot - 1) % Rows(layout)};
}

int PointerScreenColumn(const GridLayout& layout, GridPointer pointer) {
  int column = std::clamp(pointer.column, 1, static_cast<int>(layout.origins.size()));
  return layout.origins[static_cast<std::size_t>(column - 1)];
}

bool HoldsItem(const GridLayout& layout, int slot) {
  return slot >= 1 && slot <= layout.item_count;
}

GridPointer MovePointer(const GridLayout& layout, PointerRule rule, GridPointer pointer,
                        std::uint8_t scan) {
  GridPointer to = pointer;
  switch (scan) {
    case key::kUp:
      to.row = pointer.row <= layout.top_row ? BottomRow(layout) : pointer.row - 1;
      break;
    case key::kDown:
      to.row = pointer.row >= BottomRow(layout) ? layout.top_row : pointer.row + 1;
      break;
    case key::kLeft:
      if (pointer.column > 1) to.column = pointer.column - 1;
      // Left skips the blank test below: from an item, the slot to the left has a lower number and
      // so holds an item too.
      return to;
    case key::kRight:
      if (pointer.column < layout.column_count) to.column = pointer.column + 1;
      break;
    default: return pointer;
  }
  if (rule == PointerRule::kKeepOffBlank && !HoldsItem(layout, SlotAt(layout, to))) return pointer;
  return to;
}

// Only the letter sought is raised to a capital, so a text that starts in lower case is not found.
// When `from` lies past the items, the first pass is empty and the second covers them all.
int FindByLetter(const GridLayout& layout, std::span<const std::string> texts, int from, char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (int slot = std::max(from + 1, 1); slot <= layout.item_count; ++slot) {
    if (Matches(texts, slot, c)) return slot;
  }
  for (int slot = 1; slot <= std::min(from, layout.item_count); ++slot) {
    if (Matches(texts, slot, c)) return slot;
  }
  return 0;
}

bool GridStep::ends() const {
  return outcome != GridOutcome::kContinue && outcome != GridOutcome::kHelp &&
         outcome != GridOutcome::kFlipStatistics;
}

GridStep StepGrid(const GridLayout& layout, const GridKeys& keys,
                  std::span<const std::string> texts, GridPointer& pointer, Key key) {
  GridStep step;
  if (key.extended()) {
    if (key.scan == key::kF1) {
      step.outcome = GridOutcome::kHelp;
    } else if (key.scan > key::kF1 && key.scan <= key::kF10) {
      if (key.scan == key::kF10 && keys.f10_flips_statistics) {
        step.outcome = GridOutcome::kFlipStatistics;
      } else {
        step.outcome = GridOutcome::kFunctionKey;
        // Relies on the scan codes of F1 to F10 being consecutive: F2 gives 1 + 1 = 2.
        step.function_key = key.scan - key::kF1 + 1;
      }
    } else if (key.scan == key::kPgDn) {
      step.outcome = GridOutcome::kPgDn;
    } else if (key.scan == key::kPgUp) {
      step.outcome = GridOutcome::kPgUp;
    } else {
      pointer = MovePointer(layout, keys.pointer, pointer, key.scan);
    }
    return step;
  }
  int c = key.ch;
  if (c == key::kSpace) {
    step.outcome = GridOutcome::kSpace;
    step.slot = SlotAt(layout, pointer);
    step.chosen = HoldsItem(layout, step.slot);
  } else if (c >= 48 && c <= 122) {
    // The codes from '0' to 'z' are taken here before the end keys are looked at, so an end key in
    // that range would never end a menu. No match leaves the pointer where it is.
    int found = FindByLetter(layout, texts, SlotAt(layout, pointer), static_cast<char>(c));
    if (found != 0) pointer = PointerAt(layout, found);
  } else if (c != 0 && keys.end_keys.find(static_cast<char>(c)) != std::string_view::npos) {
    step.outcome = GridOutcome::kEndKey;
    step.end_key = static_cast<char>(c);
  } else if (c == key::kEscape) {
    step.outcome = GridOutcome::kEscape;
  } else if (c == key::kTab && keys.tab_ends) {
    step.outcome = GridOutcome::kTab;
  }
  return step;
}

}  // namespace zolp
