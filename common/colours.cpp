/*
 * Reads, writes and applies the box colours. Reading goes from the file to its first line and from
 * there into the table, two characters per entry; writing turns the table back into one such line.
 * Range checks are left to the places of use: the writer and the box drawing each replace values
 * they cannot handle.
 */
#include "common/colours.h"

#include <algorithm>
#include <optional>

#include "platform/number_text.h"
#include "platform/text_lines.h"

namespace zolp {

const std::array<const char*, 16> ColourNames = {
    "",        "  Blue ", " Green ", "  Cyan ", "  Red  ", "Magenta", " Brown ", " White ",
    "  Gray ", "  Blue ", " Green ", "  Cyan ", "  Red  ", "Magenta", " Yellow", " White "};

void ReadColourFile(FileSystem& files, ColourTable& table) {
  std::optional<std::string> read;
  try {
    read = files.ReadAllIfThere(kColourFile);
  } catch (const DosError&) {
    return;  // an unreadable colour file counts as none
  }
  if (!read) return;  // no colour file: the boxes keep their start-up colours
  ParseColourFile(*read, table);
}

void ParseColourFile(std::string_view content, ColourTable& table) {
  std::optional<std::string_view> first;
  ForEachLine(content, [&first](std::string_view line) {
    // The callback sees every line, but only the first is kept; it is a view into content, so
    // nothing is copied.
    if (!first) first = line;
  });
  if (!first) {
    // Only the four Working Boxes get colours here; entries 5-7 keep what the table held.
    table[1] = 9;
    table[2] = 10;
    table[3] = 12;
    table[4] = 14;
    return;
  }
  const std::string_view line = *first;
  for (int k = 1; k <= 7; ++k) {
    std::size_t at = 2 * (k - 1);
    // A short line is allowed: "0910" sets entries 1 and 2 to 9 and 10, and the remaining fields
    // are empty and count 0.
    std::string_view field = at < line.size() ? line.substr(at, 2) : "";
    // Kept as read (a box of a colour the screen lacks is drawn in 7), so
    // that entries no box uses are written back unchanged.
    table[k] = static_cast<int>(std::max(0L, ReadNumber(field)));
  }
}

void WriteColourFile(FileSystem& files, const ColourTable& table) {
  files.WriteLines(kColourFile, {ColourFileLine(table)});
}

std::string ColourFileLine(const ColourTable& table) {
  std::string line;
  for (int k = 1; k <= 7; ++k) {
    // Each entry must take exactly two characters, or the fields after it would shift when read
    // back. Thus 9 becomes "09" and 100 becomes "00".
    int v = table[k] >= 0 && table[k] <= 99 ? table[k] : 0;
    line += static_cast<char>('0' + v / 10);
    line += static_cast<char>('0' + v % 10);
  }
  line += 'Y';
  return line;
}

void DrawBox(Screen& screen, int top, int left, int width, int lines, int colour, bool joined) {
  const std::uint8_t attr = MakeAttr(colour >= 1 && colour <= 15 ? colour : 7, 0);
  const char horizontal = static_cast<char>(205);
  const char top_left = static_cast<char>(joined ? 209 : 201);
  const char bottom_left = static_cast<char>(joined ? 207 : 200);
  const char left_side = static_cast<char>(joined ? 179 : 186);
  const char right_side = static_cast<char>(186);
  std::string rule(width, horizontal);
  // The frame lies outside the given area: with top 5 and 3 lines, the rules are on rows 4 and 8
  // and the sides on rows 5-7. The caller must leave a free cell all around.
  screen.PutText(top - 1, left - 1, std::string(1, top_left) + rule + static_cast<char>(187), attr);
  for (int r = top; r < top + lines; ++r) {
    screen.PutText(r, left - 1, std::string(1, left_side), attr);
    screen.PutText(r, left + width, std::string(1, right_side), attr);
  }
  screen.PutText(top + lines, left - 1, std::string(1, bottom_left) + rule + static_cast<char>(188),
                 attr);
  screen.SetAttr(kNormal);
}

}  // namespace zolp
