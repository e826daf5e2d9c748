/*
 * Puts prompts and messages on rows of the screen and reads keys and typed lines. Texts are
 * centred by CentredColumn and cut by Fit to what the row can hold. ReadTypedLine starts at the
 * cursor, so whatever is shown before it, such as a prompt, decides where the typing appears. It
 * takes its keys through WaitKey, which deals with the function keys on the way.
 */
#include "common/messages.h"

#include <algorithm>

#include "common/help.h"

namespace zolp {
namespace {

// To the nearest whole number, a half to the even one, as std::nearbyint
// does; by hand, because that call alone would make every program load the
// maths library at its start.
int RoundHalfEven(double x) {
  const auto whole = static_cast<long long>(x);        // towards zero
  const double rest = x - static_cast<double>(whole);  // exact
  const bool odd = (whole & 1) != 0;
  long long n = whole;
  // 2.5 stays 2 because 2 is even, while 3.5 becomes 4.
  if (rest > 0.5 || (rest == 0.5 && odd)) ++n;
  if (rest < -0.5 || (rest == -0.5 && odd)) --n;
  return static_cast<int>(n);
}

// A message row outside the screen falls back to row 24.
int MessageRow(const Ui& ui) {
  return ui.message_row >= 1 && ui.message_row <= kRows ? ui.message_row : 24;
}

// What fits on a row: the last cell of row 25 is never written.
std::string_view Fit(int row, int col, std::string_view text) {
  int room = (row == kRows ? kCols - 1 : kCols) - col + 1;
  if (room <= 0) return {};
  if (static_cast<int>(text.size()) > room) text = text.substr(0, room);
  return text;
}

}  // namespace

// Length 75 gives 2.5 and so column 2; length 73 gives 3.5 and so column 4. Texts of 80 or more
// start in column 1.
int CentredColumn(int length) {
  return std::max(1, RoundHalfEven((80 - length) / 2.0));
}

void ClearScreenRow(Ui& ui, int row) {
  ui.m.screen.PutText(row, 1, std::string(row == kRows ? kCols - 1 : kCols, ' '), kNormal);
}

void ClearRow(Ui& ui) {
  ClearScreenRow(ui, MessageRow(ui));
}

int ShowPrompt(Ui& ui, std::string_view text) {
  return PromptAt(ui, MessageRow(ui), text);
}

// Clears the row first, so nothing of a longer earlier text is left; MessageAt does not.
int PromptAt(Ui& ui, int row, std::string_view text) {
  ClearScreenRow(ui, row);
  int col = CentredColumn(static_cast<int>(text.size()));
  Screen& s = ui.m.screen;
  s.PutText(row, col, Fit(row, col, text), kReverse);
  s.SetAttr(kNormal);
  if (text != ui.key_prompt) {
    int len = static_cast<int>(text.size());
    // One blank is left after the text: 10 characters fill columns 35-44 and the cursor goes to
    // 46.
    int cursor = RoundHalfEven((80 - len) / 2.0 + len + 1);
    s.Locate(row, std::min(cursor, row == kRows ? kCols - 1 : kCols));
    s.ShowCursor(true);
  } else {
    s.ShowCursor(false);
  }
  return col;
}

int ShowMessage(Ui& ui, std::string_view text) {
  return MessageAt(ui, MessageRow(ui), text);
}

int MessageAt(Ui& ui, int row, std::string_view text) {
  int col = CentredColumn(static_cast<int>(text.size()));
  ui.m.screen.PutText(row, col, Fit(row, col, text), kNormal);
  return col;
}

void ShowAtLeft(Ui& ui, std::string_view text) {
  int row = MessageRow(ui);
  ui.m.screen.PutText(row, 1, Fit(row, 1, text), kNormal);
}

void PrintAt(Ui& ui, int row, int col, std::string_view text) {
  Screen& s = ui.m.screen;
  s.PutText(row, col, Fit(row, col, text), kNormal);
  s.Locate(row, std::min(kCols, col + static_cast<int>(text.size())));
}

// F1 to F10 are never returned: F1 shows the help, and F2 to F10 are noted in `pressed_keys` while
// the wait goes on.
Key WaitKey(Ui& ui) {
  for (;;) {
    Key k = ui.m.GetKey();
    if (k.extended() && k.scan == key::kF1) {
      if (ui.help.showing) continue;
      // Kept so that typing goes on at the same place after the help.
      int row = ui.m.screen.cursor_row(), col = ui.m.screen.cursor_col();
      ShowHelp(ui);
      ui.m.screen.Locate(row, col);
      ui.m.screen.ShowCursor(true);
      continue;
    }
    if (k.extended() && k.scan > key::kF1 && k.scan <= key::kF10) {
      ui.pressed_keys.Add(k.scan - key::kF1 + 1);
      continue;
    }
    return k;
  }
}

// Escape wipes the typed text and gives an empty line, the same result as Enter with nothing
// typed.
std::string ReadTypedLine(Ui& ui, int max_length, bool new_line) {
  Screen& s = ui.m.screen;
  std::string line;
  int row = s.cursor_row(), col = s.cursor_col();
  // Keeps the typing on its row: with 80 columns, a start in column 70 allows 11 characters, or 10
  // on the last row.
  max_length = std::min(max_length, kCols - col + (row == kRows ? 0 : 1));
  s.ShowCursor(true);
  for (;;) {
    s.Locate(row, col + static_cast<int>(line.size()));
    Key k = WaitKey(ui);
    if (k.extended()) continue;
    if (k.ch == key::kEnter) break;
    if (k.ch == key::kEscape) {
      s.PutText(row, col, std::string(line.size(), ' '), kNormal);
      line.clear();
      break;
    }
    if (k.ch == key::kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        s.PutText(row, col + static_cast<int>(line.size()), " ", kNormal);
      }
      continue;
    }
    if (k.ch < 32 || static_cast<int>(line.size()) >= max_length) continue;
    s.PutText(row, col + static_cast<int>(line.size()), std::string(1, static_cast<char>(k.ch)),
              kBright);
    // Added after the character is shown, because its column comes from the length before it.
    line += static_cast<char>(k.ch);
  }
  s.SetAttr(kNormal);
  s.Locate(row, col + static_cast<int>(line.size()));
  if (new_line) s.NewLine();
  return line;
}

}  // namespace zolp
