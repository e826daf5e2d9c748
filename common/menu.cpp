/*
 * Draws a list of items in a box and runs the key loop that moves a pointer over it. Items, marks
 * and rows count from 1, item 1 standing on the box's top row, and the state lives in the Ui that
 * is passed in. BoxedMenu joins the steps: it loads the texts, sets the box, draws, lists, runs
 * the pointer and then looks for a mark. PointerSelect expects the items to be on the screen
 * already, because it draws the pointer column and redraws an item only when its mark changes.
 */
#include "common/menu.h"

#include <algorithm>
#include <cctype>

#include "common/colours.h"
#include "common/help.h"

namespace zolp {
namespace {

void PrintItem(Ui& ui, int item, bool marked) {
  int row = ui.box.top + item - 1;
  ui.m.screen.PutText(row, ui.box.left + 1, ui.list.items[item], marked ? kReverse : kNormal);
}

// The pointer has the box's left column to itself; the item text begins one column further right
// when it is redrawn. The cursor is left on the pointer's cell.
void PutPointer(Ui& ui, int row, bool on) {
  ui.m.screen.PutText(row, ui.box.left, std::string(1, on ? kPointerChar : ' '), kNormal);
  ui.m.screen.Locate(row, ui.box.left);
}

}  // namespace

void ListItems(Ui& ui) {
  Screen& s = ui.m.screen;
  for (int i = 1; i <= ui.box.lines; ++i) {
    s.Locate(ui.box.top + i - 1, ui.box.left);
    s.ShowCursor(true);
    if (ui.list.item_prefix) s.Print(" ");
    // The marks may still be shorter than the box, since PointerSelect is what grows them, so a
    // missing entry counts as unmarked.
    bool marked = i < static_cast<int>(ui.list.marks.size()) && ui.list.marks[i];
    s.SetAttr(ui.list.highlight_marks && marked ? kReverse : kNormal);
    if (i < static_cast<int>(ui.list.items.size())) s.Print(ui.list.items[i]);
    s.SetAttr(kNormal);
  }
}

void PointerSelect(Ui& ui) {
  int count = ui.list.count;
  // Room for item 1 even in an empty list, so the pointer always has an item.
  const std::size_t size = static_cast<std::size_t>(std::max(count, 1)) + 1;
  // One more than the count because index 0 is unused. The vectors only grow, so existing marks
  // and texts are kept.
  if (ui.list.marks.size() < size) ui.list.marks.resize(size);
  if (ui.list.items.size() < size) ui.list.items.resize(size);
  // A start item outside 2 to count falls back to item 1.
  int item = ui.list.start_item > 1 && ui.list.start_item <= count ? ui.list.start_item : 1;
  ui.ClearFunctionKeys();
  ui.result.esc = false;
  ui.result.tab = false;
  PutPointer(ui, ui.box.top + item - 1, true);
  ui.m.screen.ShowCursor(false);

  // Erases at the old row before item changes; the other way round would leave the old pointer on
  // the screen.
  auto move_to = [&](int next) {
    PutPointer(ui, ui.box.top + item - 1, false);
    item = next;
    PutPointer(ui, ui.box.top + item - 1, true);
  };
  // Common ending. start_item goes back to 1, so a preset start holds for one call. Enter, Escape
  // and Tab erase the pointer, while the space bar and function keys leave it in place.
  auto finish = [&](bool erase) {
    if (erase) PutPointer(ui, ui.box.top + item - 1, false);
    ui.result.chosen_index = item;
    ui.list.start_item = 1;
  };

  for (;;) {
    Key k = ui.m.GetKey();
    if (k.extended()) {
      if (k.scan == key::kF1) {
        if (!ui.help.showing) ShowHelp(ui);
      } else if (k.scan > key::kF1 && k.scan <= key::kF10) {
        // F2 sets entry 2 and F10 entry 10, which relies on the scan codes from F1 to F10 being
        // consecutive.
        ui.result.function_keys[k.scan - key::kF1 + 1] = true;
        ui.result.function_key_end = true;
        finish(false);
        return;
      } else if (k.scan == key::kUp) {
        if (item <= 1) {
          ui.m.Beep();
        } else {
          move_to(item - 1);
        }
      } else if (k.scan == key::kDown) {
        if (item >= count) {
          ui.m.Beep();
        } else {
          move_to(item + 1);
        }
      }
      continue;
    }
    int c = std::toupper(k.ch);
    // The range runs from '0' to 'Z' after the key is made upper case. The item's first character
    // is compared as it stands, so an item starting with a small letter is not found.
    if (c >= 48 && c <= 90) {
      for (int step = 1; step <= count; ++step) {
        // Wraps round the list starting after the current item: from item 3 of 4 the candidates
        // are 4, 1, 2 and 3. An empty list never enters the loop, so there is no division by zero.
        int candidate = (item - 1 + step) % count + 1;
        if (!ui.list.items[candidate].empty() &&
            static_cast<unsigned char>(ui.list.items[candidate][0]) == c) {
          move_to(candidate);
          break;
        }
      }
      continue;
    }
    switch (k.ch) {
      case key::kSpace: {
        bool marked = !ui.list.marks[item];
        ui.list.marks[item] = marked;
        PrintItem(ui, item, marked);
        PutPointer(ui, ui.box.top + item - 1, true);
        ui.result.chosen_index = item;
        // Set by the space bar alone, also when it takes a mark away; the other endings leave the
        // text as it was.
        ui.result.chosen_text = ui.list.items[item];
        if (ui.list.single_selection) {
          finish(false);
          return;
        }
        break;
      }
      case key::kEnter:
      case key::kEscape:
      case key::kTab:
        ui.result.esc = k.ch == key::kEscape;
        ui.result.tab = k.ch == key::kTab;
        finish(true);
        return;
      default: break;
    }
  }
}

int BoxedMenu(Ui& ui, const std::vector<std::string>& texts, const MenuBox& place) {
  ui.SetItems(texts);
  ui.box.top = place.top;
  ui.box.left = place.left;
  ui.box.width = place.width;
  ui.box.lines = ui.list.count;
  DrawBox(ui.m.screen, ui.box.top, ui.box.left, ui.box.width, ui.box.lines,
          ui.colours[place.colour_entry]);
  ListItems(ui);
  PointerSelect(ui);
  for (int i = 1; i <= ui.list.count; ++i) {
    // PointerSelect has made marks at least count + 1 long, so the index is in range. In toggle
    // mode a mark counts even if the menu ended on Escape.
    if (ui.list.marks[i]) return i;
  }
  return 0;
}

}  // namespace zolp
