// One-line messages on the message row and the wait for a key.
#pragma once

#include <string_view>

#include "common/ui.h"

namespace zolp {

/// Start column of a text of length `length` centred on the 80 columns:
/// (80 - length) / 2 rounded to the nearest column, halves to even.
int CentredColumn(int length);

/// Clears the message row and shows text centred in reverse video. Unless
/// the text is the key prompt, the cursor is left visible two columns after
/// the text. Returns the start column.
int ShowPrompt(Ui& ui, std::string_view text);
/// Shows text centred on the message row in normal video without clearing.
int ShowMessage(Ui& ui, std::string_view text);
/// ShowPrompt / ShowMessage on a given row; the message row stays as it is.
int PromptAt(Ui& ui, int row, std::string_view text);
int MessageAt(Ui& ui, int row, std::string_view text);
/// Shows text from column 1 of the message row without clearing.
void ShowAtLeft(Ui& ui, std::string_view text);
/// Blanks the message row: 80 blanks, or 79 on row 25.
void ClearRow(Ui& ui);
/// Blanks a given row the same way.
void ClearScreenRow(Ui& ui, int row);
/// Prints text at a place in normal colours and leaves the cursor after it.
void PrintAt(Ui& ui, int row, int col, std::string_view text);

/// Makes `row` the message row for as long as the guard lives, and puts the
/// old one back when it ends, also when an error passes through.
class MessageRowFor {
 public:
  MessageRowFor(Ui& ui, int row) : ui_(ui), saved_(ui.message_row) { ui.message_row = row; }
  ~MessageRowFor() { ui_.message_row = saved_; }
  MessageRowFor(const MessageRowFor&) = delete;
  MessageRowFor& operator=(const MessageRowFor&) = delete;

 private:
  Ui& ui_;
  int saved_;
};

/// Waits for one key and returns it. F1 shows help and F2-F10 are added to
/// Ui::pressed_keys; the wait goes on after either.
Key WaitKey(Ui& ui);

/// True for the Escape key.
inline bool IsEscape(Key k) {
  return !k.extended() && k.ch == key::kEscape;
}

/// Reads a line typed at the cursor, echoed in bright white, ended by Enter;
/// Backspace erases, Escape gives the empty line. The cursor then goes to the
/// start of the next row, unless `new_line` is off: an answer typed on row 24
/// must not scroll the screen.
std::string ReadTypedLine(Ui& ui, int max_length, bool new_line = true);

}  // namespace zolp
