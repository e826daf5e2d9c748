/*
 * Keeps the cell grid, cursor and pending wrap in step. Print writes cells and defers the wrap at
 * column 80; NewLine settles it, calling ScrollUp from row 24. PutText changes cells alone.
 */
#include "platform/screen.h"

#include <algorithm>

namespace zolp {

// The current attribute and cursor visibility survive a clear.
void Screen::Clear() {
  image_.cells.fill(Cell{' ', kNormal});
  image_.cursor_row = 1;
  image_.cursor_col = 1;
  wrap_pending_ = false;
}

void Screen::Locate(int row, int col) {
  image_.cursor_row = std::clamp(row, 1, kRows);
  image_.cursor_col = std::clamp(col, 1, kCols);
  wrap_pending_ = false;
}

void Screen::Print(std::string_view text) {
  for (char c : text) {
    if (wrap_pending_) NewLine();
    image_.cells[Index(image_.cursor_row, image_.cursor_col)] =
        Cell{static_cast<std::uint8_t>(c), attr_};
    if (image_.cursor_col < kCols) {
      ++image_.cursor_col;
    } else {
      // Row 25 never wraps: printing there would scroll the screen.
      wrap_pending_ = image_.cursor_row < kRows;
    }
  }
}

void Screen::NewLine() {
  wrap_pending_ = false;
  image_.cursor_col = 1;
  if (image_.cursor_row >= kRows - 1) {
    // From row 25 the cursor goes back to row 24 without scrolling.
    if (image_.cursor_row == kRows - 1) ScrollUp();
    image_.cursor_row = kRows - 1;
  } else {
    ++image_.cursor_row;
  }
}

void Screen::PutText(int row, int col, std::string_view text, std::uint8_t attr) {
  if (row < 1 || row > kRows) return;
  for (char c : text) {
    // A start left of column 1 drops the whole text, not just the part outside.
    if (col < 1 || col > kCols) break;
    image_.cells[Index(row, col)] = Cell{static_cast<std::uint8_t>(c), attr};
    ++col;
  }
}

std::string Screen::RowBytes(int row) const {
  std::string out(kCols, ' ');
  for (int c = 1; c <= kCols; ++c) out[c - 1] = static_cast<char>(At(row, c).ch);
  return out;
}

void Screen::ScrollUp() {
  auto begin = image_.cells.begin();
  // Rows 2-24 (cells 80-1919) move to 0-1839; copying forward is sound because the destination
  // starts before the source.
  std::copy(begin + kCols, begin + (kRows - 1) * kCols, begin);
  std::fill(begin + (kRows - 2) * kCols, begin + (kRows - 1) * kCols, Cell{' ', kNormal});
}

}  // namespace zolp
