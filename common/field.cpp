/*
 * Runs a one-line editor over a string whose length is the field's width and keeps the screen in
 * step with it. EditBoxedField puts the field's position in ui.box, where EditField looks for it,
 * and shows the text before editing starts. EditField changes the caller's buffer in place and
 * reports through ui.result which key ended it. The buffer keeps its full width, so TrimField is
 * what cuts it down to the typed text.
 */
#include "common/field.h"

#include <cctype>

#include "common/colours.h"
#include "common/help.h"

namespace zolp {

void EditField(Ui& ui, std::string& buffer) {
  Screen& s = ui.m.screen;
  const int width = static_cast<int>(buffer.size());
  // With no cell for buffer[p - 1] to reach, no key is read.
  if (width == 0) return;
  int p = 1;
  ui.result.esc = ui.result.tab = ui.result.up = false;
  ui.ClearFunctionKeys();
  auto place = [&] {
    s.Locate(ui.box.top, ui.box.left + p - 1);
    s.ShowCursor(true);
  };
  auto reprint = [&] {
    s.PutText(ui.box.top, ui.box.left, std::string(width, ' '), kNormal);
    s.PutText(ui.box.top, ui.box.left, buffer, s.attr());
  };
  place();
  for (;;) {
    Key k = ui.m.GetKey();
    if (!k.extended()) {
      switch (k.ch) {
        case key::kEscape: ui.result.esc = true; return;
        case key::kEnter: return;
        case key::kTab: ui.result.tab = true; return;
        case key::kBackspace:
          if (p > 1) {
            --p;
          } else {
            ui.m.Beep();
          }
          place();
          continue;
        default: break;
      }
      if (k.ch < 32) continue;  // other control characters have no place in a field
      char c = static_cast<char>(k.ch);
      if (ui.field.uppercase && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      buffer[p - 1] = c;
      s.PutText(ui.box.top, ui.box.left + p - 1, std::string(1, c), s.attr());
      // p runs from 1 to width and stays on the last cell, so further typing replaces that cell.
      if (p < width) ++p;
      place();
      continue;
    }
    const std::uint8_t scan = k.scan;
    if (scan == key::kF1) {
      if (!ui.help.showing) ShowHelp(ui);
      place();
      continue;
    }
    if (scan > key::kF1 && scan <= key::kF10) {
      ui.result.function_keys[scan - key::kF1 + 1] = true;
      ui.result.function_key_end = true;
      return;
    }
    if (scan < key::kUp || scan > key::kDelete) continue;
    if (scan == key::kUp || scan == key::kDown) {
      (scan == key::kUp ? ui.result.up : ui.result.tab) = true;
      // Outside form mode the flag stays set, but editing goes on until another key ends it.
      if (ui.field.form_mode) return;
    } else if (scan == key::kRight) {
      if (p < width) {
        ++p;
      } else {
        ui.m.Beep();
      }
    } else if (scan == key::kLeft) {
      if (p > 1) {
        --p;
      } else {
        ui.m.Beep();
      }
    } else if (scan == key::kInsert) {
      // Insert and Delete each add one character and drop one, so the length stays at width: with
      // p = 2, ABCDEFGH becomes A BCDEFG.
      buffer.insert(buffer.begin() + (p - 1), ' ');
      buffer.pop_back();
    } else if (scan == key::kDelete) {
      buffer.erase(buffer.begin() + (p - 1));
      buffer.push_back(' ');
    }
    reprint();
    place();
  }
}

void EditBoxedField(Ui& ui, int top, int left, int colour, std::string& buffer) {
  const int width = static_cast<int>(buffer.size());
  DrawBox(ui.m.screen, top, left, width, 1, colour);
  ui.box.top = top;
  ui.box.left = left;
  ui.box.width = width;
  ui.box.lines = 1;
  // EditField prints only after a change, so the starting text has to be shown here.
  ui.m.screen.PutText(top, left, buffer, kNormal);
  EditField(ui, buffer);
}

std::pair<std::string, int> TrimField(const std::string& buffer) {
  int end = static_cast<int>(buffer.size());
  while (end > 0) {
    // Where char is signed, the fill character 176 would read as -80 and not equal kFillChar,
    // hence the unsigned cast.
    auto c = static_cast<std::uint8_t>(buffer[end - 1]);
    if (c != ' ' && c != kFillChar) break;
    --end;
  }
  return {buffer.substr(0, end), end};
}

}  // namespace zolp
