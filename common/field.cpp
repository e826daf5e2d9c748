/*
 * Edits a fixed-width text field one key at a time. EditField reads a key, passes it to StepField
 * with the buffer and the cursor cell, and uses the returned outcome to print, move the cursor,
 * open help or return. The buffer's size is the field's width, so StepField leaves that size
 * unchanged, and cells count from 1. EditField does not print the starting text; EditBoxedField
 * does that before calling it.
 */
#include "common/field.h"

#include <cctype>

#include "common/colours.h"
#include "common/help.h"

namespace zolp {

bool FieldStep::ends() const {
  // The outcomes that give false here are the ones EditField's switch names; its default case
  // returns to the caller. A new outcome has to be placed in both.
  switch (outcome) {
    case FieldOutcome::kEnter:
    case FieldOutcome::kEscape:
    case FieldOutcome::kTab:
    case FieldOutcome::kUp:
    case FieldOutcome::kDown:
    case FieldOutcome::kFunctionKey: return true;
    default: return false;
  }
}

FieldStep StepField(const FieldSettings& settings, std::string& buffer, int& cell, Key key) {
  const int width = static_cast<int>(buffer.size());
  FieldStep step;
  if (!key.extended()) {
    switch (key.ch) {
      case key::kEscape: step.outcome = FieldOutcome::kEscape; return step;
      case key::kEnter: step.outcome = FieldOutcome::kEnter; return step;
      case key::kTab: step.outcome = FieldOutcome::kTab; return step;
      case key::kBackspace:
        step.outcome = FieldOutcome::kCursor;
        if (cell > 1) {
          --cell;
        } else {
          step.beep = true;
        }
        return step;
      default: break;
    }
    if (key.ch < 32) return step;  // other control characters have no place in a field
    char c = static_cast<char>(key.ch);
    if (settings.uppercase && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    buffer[static_cast<std::size_t>(cell - 1)] = c;
    step.outcome = FieldOutcome::kTyped;
    // Records the cell before the cursor moves on. On the last cell the cursor stays, so typing
    // abcd into three cells leaves "abd".
    step.cell = cell;
    if (cell < width) ++cell;
    return step;
  }
  const std::uint8_t scan = key.scan;
  if (scan == key::kF1) {
    step.outcome = FieldOutcome::kHelp;
    return step;
  }
  if (scan > key::kF1 && scan <= key::kF10) {
    step.outcome = FieldOutcome::kFunctionKey;
    // F2 lies one above F1 and gives 1 + 1 = 2.
    step.function_key = scan - key::kF1 + 1;
    return step;
  }
  // Keys inside this range without a branch below, such as End, still report kRedraw with nothing
  // changed, as do Up and Down outside form mode.
  if (scan < key::kUp || scan > key::kDelete) return step;
  step.outcome = FieldOutcome::kRedraw;
  if (scan == key::kUp || scan == key::kDown) {
    if (settings.form_mode) {
      step.outcome = scan == key::kUp ? FieldOutcome::kUp : FieldOutcome::kDown;
    }
  } else if (scan == key::kRight) {
    if (cell < width) {
      ++cell;
    } else {
      step.beep = true;
    }
  } else if (scan == key::kLeft) {
    if (cell > 1) {
      --cell;
    } else {
      step.beep = true;
    }
  } else if (scan == key::kInsert) {
    // The width must not change: "abcd" on cell 2 becomes "a bcd", then "a bc".
    buffer.insert(buffer.begin() + (cell - 1), ' ');
    buffer.pop_back();
  } else if (scan == key::kDelete) {
    buffer.erase(buffer.begin() + (cell - 1));
    buffer.push_back(' ');
  }
  return step;
}

FieldResult EditField(Ui& ui, const FieldSettings& settings, std::string& buffer) {
  Screen& s = ui.m.screen;
  const int width = static_cast<int>(buffer.size());
  // An empty buffer has no cell 1 to put the cursor on. The default result reads as Enter, and
  // pressed_keys is left as it was.
  if (width == 0) return {};
  int p = 1;
  ui.pressed_keys.Clear();
  auto place = [&] {
    s.Locate(settings.row, settings.column + p - 1);
    s.ShowCursor(true);
  };
  place();
  for (;;) {
    const FieldStep step = StepField(settings, buffer, p, ui.m.GetKey());
    if (step.beep) ui.m.Beep();
    switch (step.outcome) {
      case FieldOutcome::kNothing: continue;
      case FieldOutcome::kTyped:
        // p has already moved on, so the cell to print comes from the step.
        s.PutText(settings.row, settings.column + step.cell - 1,
                  std::string(1, buffer[static_cast<std::size_t>(step.cell - 1)]), s.attr());
        place();
        continue;
      case FieldOutcome::kCursor: place(); continue;
      case FieldOutcome::kRedraw:
        s.PutText(settings.row, settings.column, std::string(width, ' '), kNormal);
        s.PutText(settings.row, settings.column, buffer, s.attr());
        place();
        continue;
      case FieldOutcome::kHelp:
        if (!ui.help.showing) ShowHelp(ui);
        place();
        continue;
      default: ui.pressed_keys.Add(step.function_key); return {step.outcome, step.function_key};
    }
  }
}

FieldResult EditBoxedField(Ui& ui, const FieldSettings& settings, int colour, std::string& buffer) {
  const int width = static_cast<int>(buffer.size());
  DrawBox(ui.m.screen, settings.row, settings.column, width, 1, colour);
  ui.m.screen.PutText(settings.row, settings.column, buffer, kNormal);
  return EditField(ui, settings, buffer);
}

std::pair<std::string, int> TrimField(const std::string& buffer) {
  int end = static_cast<int>(buffer.size());
  while (end > 0) {
    // Where char is signed, byte 176 reads as -80 and would never equal kFillChar without this
    // cast.
    auto c = static_cast<std::uint8_t>(buffer[end - 1]);
    if (c != ' ' && c != kFillChar) break;
    --end;
  }
  return {buffer.substr(0, end), end};
}

}  // namespace zolp
