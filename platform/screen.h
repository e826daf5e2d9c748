// The text screen of the suite: 25 rows of 80 cells, each a code page 437
// byte and a colour attribute, plus the text cursor. Programs draw into this
// model; a Terminal only presents it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolp {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

/// Attribute byte: foreground 0-15 in the low nibble, background 0-7 above it.
constexpr std::uint8_t MakeAttr(int fg, int bg) {
  return static_cast<std::uint8_t>((fg & 0x0F) | ((bg & 0x07) << 4));
}
inline constexpr std::uint8_t kNormal = MakeAttr(7, 0);
inline constexpr std::uint8_t kReverse = MakeAttr(0, 7);
inline constexpr std::uint8_t kBright = MakeAttr(15, 0);

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = kNormal;
  bool operator==(const Cell&) const = default;
};

/// Everything that is on the screen: what the help viewer parks on disk.
struct ScreenImage {
  std::array<Cell, kRows * kCols> cells{};
  int cursor_row = 1;  // 1-25
  int cursor_col = 1;  // 1-80
  bool cursor_visible = false;
  bool operator==(const ScreenImage&) const = default;
};

/// The drawing operations of the suite, with rows and columns counted from 1.
/// Printing advances the cursor. A character in column 80 leaves the cursor
/// there with a wrap pending: the next character goes to the next row, and a
/// line end only completes that move, so a line of exactly 80 characters
/// takes one row. A line feed below row 24 scrolls rows 1-24 up (row 25 is
/// the prompt row and never scrolls).
class Screen {
 public:
  Screen() { Clear(); }

  void Clear();                   ///< blanks in normal colours, cursor 1,1
  void Locate(int row, int col);  ///< clamps to the grid
  void ShowCursor(bool visible) { image_.cursor_visible = visible; }
  void SetColour(int fg, int bg) { attr_ = MakeAttr(fg, bg); }
  void SetAttr(std::uint8_t attr) { attr_ = attr; }
  std::uint8_t attr() const { return attr_; }

  /// Prints code page 437 text at the cursor in the current colour.
  void Print(std::string_view text);
  /// Moves the cursor to column 1 of the next row, scrolling rows 1-24 when needed.
  void NewLine();
  /// Print + NewLine.
  void PrintLine(std::string_view text) {
    Print(text);
    NewLine();
  }
  /// Writes text at a place without moving the cursor.
  void PutText(int row, int col, std::string_view text, std::uint8_t attr);

  const Cell& At(int row, int col) const { return image_.cells[Index(row, col)]; }
  /// The code page 437 bytes of one row (80 characters).
  std::string RowBytes(int row) const;
  int cursor_row() const { return image_.cursor_row; }
  int cursor_col() const { return image_.cursor_col; }
  bool cursor_visible() const { return image_.cursor_visible; }

  const ScreenImage& image() const { return image_; }
  void Restore(const ScreenImage& image) {
    image_ = image;
    wrap_pending_ = false;
  }

 private:
  static int Index(int row, int col) { return (row - 1) * kCols + (col - 1); }
  void ScrollUp();

  ScreenImage image_;
  std::uint8_t attr_ = kNormal;
  bool wrap_pending_ = false;
};

}  // namespace zolp
