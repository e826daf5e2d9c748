/*
 * Draws lists of items and lets the user walk and mark them by key. PointerSelect is the loop: it
 * reads a key, passes it to StepPointer, which changes only the PointerState, and then redraws
 * what changed on the screen. The marks are worked on as a copy and reach the list when the menu
 * ends. PointerSelect draws just the pointer and the item whose mark flips, so the items must be
 * on the screen first; BoxedMenu does both steps in order.
 */
#include "common/menu.h"

#include <algorithm>
#include <cctype>

#include "common/colours.h"
#include "common/help.h"

namespace zolp {
namespace {

// An item number beyond the list prints an empty text, which is what a space pressed on an empty
// list comes to.
void PrintItem(Ui& ui, const PointerList& list, int item, bool marked) {
  const std::size_t i = static_cast<std::size_t>(item - 1);
  const std::string text = i < list.items.size() ? list.items[i] : std::string();
  ui.m.screen.PutText(list.box.top + item - 1, list.box.left + 1, text,
                      marked ? kReverse : kNormal);
}

// Writes the pointer or a blank over it, and leaves the cursor on that cell. With top 6, item 2 is
// on row 7.
void PutPointer(Ui& ui, const ListBox& box, int item, bool on) {
  const int row = box.top + item - 1;
  ui.m.screen.PutText(row, box.left, std::string(1, on ? kPointerChar : ' '), kNormal);
  ui.m.screen.Locate(row, box.left);
}

}  // namespace

PointerList PointerList::Of(std::vector<std::string> texts, ListBox box) {
  PointerList list;
  list.box = box;
  // Sized before the move below, after which `texts` can no longer be asked for its size.
  list.marks.assign(texts.size(), false);
  list.items = std::move(texts);
  return list;
}

// Item 0 would wrap to a huge index; the range checks make it, and numbers past the marks, count
// as unmarked.
bool PointerList::Marked(int item) const {
  const std::size_t i = static_cast<std::size_t>(item - 1);
  return item >= 1 && i < marks.size() && marks[i];
}

// Goes by the marks, not the items: after a space on an empty list it gives 1.
int PointerList::FirstMarked() const {
  for (int k = 1; k <= static_cast<int>(marks.size()); ++k) {
    if (Marked(k)) return k;
  }
  return 0;
}

// An outcome not listed here ends the menu, so a new one that should let it go on must be added to
// the cases.
bool PointerStep::ends() const {
  switch (outcome) {
    case PointerOutcome::kContinue:
    case PointerOutcome::kRefused:
    case PointerOutcome::kHelp:
    case PointerOutcome::kMarked: return false;
    default: return true;
  }
}

// The order of the tests decides: extended keys first, then the jump range 48-90, then `end_keys`,
// then the control keys. An end key inside the jump range would therefore never be seen as one.
PointerStep StepPointer(std::span<const std::string> items, bool single_selection,
                        PointerState& state, Key key, std::string_view end_keys) {
  const int count = static_cast<int>(items.size());
  // Room for item 1 even in an empty list, so the pointer always has an item.
  const std::size_t room = static_cast<std::size_t>(std::max(count, 1));
  if (state.marks.size() < room) state.marks.resize(room, false);
  PointerStep step;
  if (key.extended()) {
    if (key.scan == key::kF1) {
      step.outcome = PointerOutcome::kHelp;
    } else if (key.scan > key::kF1 && key.scan <= key::kF10) {
      step.outcome = PointerOutcome::kFunctionKey;
      // Counts from F1, so F5 is four scan codes further on and gives 5.
      step.function_key = key.scan - key::kF1 + 1;
    } else if (key.scan == key::kUp) {
      if (state.item <= 1) {
        step.outcome = PointerOutcome::kRefused;
      } else {
        --state.item;
      }
    } else if (key.scan == key::kDown) {
      // An empty list has count 0, so Down is refused there as well.
      if (state.item >= count) {
        step.outcome = PointerOutcome::kRefused;
      } else {
        ++state.item;
      }
    }
    return step;
  }
  const int c = std::toupper(key.ch);
  if (c >= 48 && c <= 90) {
    for (int k = 1; k <= count; ++k) {
      // Steps round the list and reaches the current item last: from item 3 of 4 the candidates
      // are 4, 1, 2, 3.
      const int candidate = (state.item - 1 + k) % count + 1;
      const std::string& text = items[static_cast<std::size_t>(candidate - 1)];
      // Only the key is upper-cased, so an item beginning with a small letter is not found.
      if (!text.empty() && static_cast<unsigned char>(text[0]) == c) {
        state.item = candidate;
        break;
      }
    }
    return step;
  }
  if (key.ch != 0 && end_keys.find(static_cast<char>(key.ch)) != std::string_view::npos) {
    step.outcome = PointerOutcome::kEndKey;
    step.end_key = static_cast<char>(key.ch);
    return step;
  }
  switch (key.ch) {
    case key::kSpace: {
      const auto i = static_cast<std::size_t>(state.item - 1);
      state.marks[i] = !state.marks[i];
      step.outcome = single_selection ? PointerOutcome::kSpace : PointerOutcome::kMarked;
      break;
    }
    case key::kEnter: step.outcome = PointerOutcome::kEnter; break;
    case key::kEscape: step.outcome = PointerOutcome::kEscape; break;
    case key::kTab: step.outcome = PointerOutcome::kTab; break;
    default: break;
  }
  return step;
}

// Runs over the box's lines, not the items, so lines past the last item get no text.
void ListItems(Ui& ui, const PointerList& list) {
  Screen& s = ui.m.screen;
  for (int i = 1; i <= list.box.lines; ++i) {
    s.Locate(list.box.top + i - 1, list.box.left);
    s.ShowCursor(true);
    if (list.item_prefix) s.Print(" ");
    s.SetAttr(list.highlight_marks && list.Marked(i) ? kReverse : kNormal);
    if (i <= list.count()) s.Print(list.items[static_cast<std::size_t>(i - 1)]);
    s.SetAttr(kNormal);
  }
}

MenuResult PointerSelect(Ui& ui, PointerList& list) {
  const int count = list.count();
  PointerState state;
  state.item = list.start_item > 1 && list.start_item <= count ? list.start_item : 1;
  state.marks = list.marks;
  ui.pressed_keys.Clear();
  PutPointer(ui, list.box, state.item, true);
  ui.m.screen.ShowCursor(false);

  for (;;) {
    const int before = state.item;
    const PointerStep step =
        StepPointer(list.items, list.single_selection, state, ui.m.GetKey(), list.end_keys);
    // The old pointer is erased before the new one is drawn, so the cursor ends on the new item.
    if (state.item != before) {
      PutPointer(ui, list.box, before, false);
      PutPointer(ui, list.box, state.item, true);
    }
    // `continue` here goes straight to the next key; `break` leads to the ends() test below.
    switch (step.outcome) {
      case PointerOutcome::kContinue: continue;
      case PointerOutcome::kRefused: ui.m.Beep(); continue;
      case PointerOutcome::kHelp:
        if (!ui.help.showing) ShowHelp(ui);
        continue;
      case PointerOutcome::kMarked:
      case PointerOutcome::kSpace: {
        const bool marked = state.marks[static_cast<std::size_t>(state.item - 1)];
        PrintItem(ui, list, state.item, marked);
        PutPointer(ui, list.box, state.item, true);
        break;
      }
      case PointerOutcome::kEnter:
      case PointerOutcome::kEscape:
      case PointerOutcome::kTab:
      case PointerOutcome::kEndKey: PutPointer(ui, list.box, state.item, false); break;
      // The pointer stays on the screen, unlike after Enter or Escape.
      case PointerOutcome::kFunctionKey: ui.pressed_keys.Add(step.function_key); break;
    }
    if (!step.ends()) continue;
    // Must come before FirstMarked below, which reads the list's marks and not the state's.
    list.marks = state.marks;
    MenuResult result;
    result.end = step.outcome;
    result.function_key = step.function_key;
    result.end_key = step.end_key;
    result.item = state.item;
    result.marked = list.FirstMarked();
    return result;
  }
}

// The list lives only for this call, so the result is all the caller learns. Since the marks start
// clear and the first space ends the menu, `marked` is either `item` or 0.
MenuResult BoxedMenu(Ui& ui, const std::vector<std::string>& texts, const MenuBox& place,
                     int start_item) {
  PointerList list =
      PointerList::Of(texts, {place.top, place.left, place.width, static_cast<int>(texts.size())});
  list.start_item = start_item;
  DrawBox(ui.m.screen, list.box.top, list.box.left, list.box.width, list.box.lines,
          ui.colours[place.colour_entry]);
  ListItems(ui, list);
  return PointerSelect(ui, list);
}

}  // namespace zolp
