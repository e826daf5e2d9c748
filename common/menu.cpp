#include "common/menu.h"

#include <algorithm>
#include <cctype>

#include "common/help.h"

namespace zolp {
namespace {

void PrintItem(Ui& ui, int item, bool marked) {
  int row = ui.box_top + item - 1;
  ui.m.screen.PutText(row, ui.box_left + 1, ui.items[item], marked ? kReverse : kNormal);
}

void PutPointer(Ui& ui, int row, bool on) {
  ui.m.screen.PutText(row, ui.box_left, std::string(1, on ? kPointerChar : ' '), kNormal);
  ui.m.screen.Locate(row, ui.box_left);
}

}  // namespace

void ListItems(Ui& ui) {
  Screen& s = ui.m.screen;
  for (int i = 1; i <= ui.box_lines; ++i) {
    s.Locate(ui.box_top + i - 1, ui.box_left);
    s.ShowCursor(true);
    if (ui.item_prefix) s.Print(" ");
    bool marked = i < static_cast<int>(ui.selection_marks.size()) && ui.selection_marks[i];
    s.SetAttr(ui.highlight_marks && marked ? kReverse : kNormal);
    if (i < static_cast<int>(ui.items.size())) s.Print(ui.items[i]);
    s.SetAttr(kNormal);
  }
}

void PointerSelect(Ui& ui) {
  int count = ui.item_count;
  // Room for item 1 even in an empty list, so the pointer always has an item.
  const std::size_t size = static_cast<std::size_t>(std::max(count, 1)) + 1;
  if (ui.selection_marks.size() < size) ui.selection_marks.resize(size);
  if (ui.items.size() < size) ui.items.resize(size);
  int item = ui.start_item > 1 && ui.start_item <= count ? ui.start_item : 1;
  ui.ClearFunctionKeys();
  ui.esc_flag = false;
  ui.tab_flag = false;
  PutPointer(ui, ui.box_top + item - 1, true);
  ui.m.screen.ShowCursor(false);

  auto move_to = [&](int next) {
    PutPointer(ui, ui.box_top + item - 1, false);
    item = next;
    PutPointer(ui, ui.box_top + item - 1, true);
  };
  auto finish = [&](bool erase) {
    if (erase) PutPointer(ui, ui.box_top + item - 1, false);
    ui.chosen_index = item;
    ui.start_item = 1;
  };

  for (;;) {
    Key k = ui.m.GetKey();
    if (k.extended()) {
      if (k.scan == key::kF1) {
        if (!ui.help_showing) ShowHelp(ui);
      } else if (k.scan > key::kF1 && k.scan <= key::kF10) {
        ui.function_key_flags[k.scan - key::kF1 + 1] = true;
        ui.function_key_end_flag = true;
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
    if (c >= 48 && c <= 90) {
      for (int step = 1; step <= count; ++step) {
        int candidate = (item - 1 + step) % count + 1;
        if (!ui.items[candidate].empty() &&
            static_cast<unsigned char>(ui.items[candidate][0]) == c) {
          move_to(candidate);
          break;
        }
      }
      continue;
    }
    switch (k.ch) {
      case key::kSpace: {
        bool marked = !ui.selection_marks[item];
        ui.selection_marks[item] = marked;
        PrintItem(ui, item, marked);
        PutPointer(ui, ui.box_top + item - 1, true);
        ui.chosen_index = item;
        ui.last_chosen_text = ui.items[item];
        if (ui.single_selection) {
          finish(false);
          return;
        }
        break;
      }
      case key::kEnter:
      case key::kEscape:
      case key::kTab:
        ui.esc_flag = k.ch == key::kEscape;
        ui.tab_flag = k.ch == key::kTab;
        finish(true);
        return;
      default: break;
    }
  }
}

}  // namespace zolp
