/*
 * Covers the screen with the help file and afterwards puts the old screen back. ShowHelp parks the
 * screen image in a file through EncodeScreen, prints the help lines through ExpandTabs, waits for
 * one key, then restores what DecodeScreen reads back. If parking fails, it shows only a message
 * and leaves the rest of the screen alone.
 */
#include "common/help.h"

#include <optional>

#include "common/messages.h"
#include "platform/stop_signal.h"

namespace zolp {

std::string EncodeScreen(const ScreenImage& image) {
  std::string out;
  // Two bytes a cell and three for the cursor: 25 x 80 x 2 + 3 = 4003 bytes.
  out.reserve(image.cells.size() * 2 + 3);
  for (const Cell& c : image.cells) {
    out += static_cast<char>(c.ch);
    out += static_cast<char>(c.attr);
  }
  out += static_cast<char>(image.cursor_row);
  out += static_cast<char>(image.cursor_col);
  out += static_cast<char>(image.cursor_visible ? 1 : 0);
  return out;
}

bool DecodeScreen(const std::string& bytes, ScreenImage& image) {
  // The exact length is required before any indexing, so a cut-off file is refused here.
  if (bytes.size() != image.cells.size() * 2 + 3) return false;
  // Decoding into a local leaves `image` untouched on failure. ShowHelp ignores the result and
  // relies on this to keep its copy in memory.
  ScreenImage decoded;
  for (std::size_t i = 0; i < decoded.cells.size(); ++i) {
    decoded.cells[i] =
        Cell{static_cast<std::uint8_t>(bytes[2 * i]), static_cast<std::uint8_t>(bytes[2 * i + 1])};
  }
  std::size_t tail = decoded.cells.size() * 2;
  decoded.cursor_row = static_cast<std::uint8_t>(bytes[tail]);
  decoded.cursor_col = static_cast<std::uint8_t>(bytes[tail + 1]);
  decoded.cursor_visible = bytes[tail + 2] != 0;
  // Cursor positions count from 1, so a zero byte is refused too.
  if (decoded.cursor_row < 1 || decoded.cursor_row > kRows || decoded.cursor_col < 1 ||
      decoded.cursor_col > kCols) {
    return false;
  }
  image = decoded;
  return true;
}

std::string ExpandTabs(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      // After "ab" a tab gives 8 - 2 = 6 blanks; at column 8 it gives a full 8, never none.
      out.append(8 - out.size() % 8, ' ');
    } else {
      out += c;
    }
  }
  return out;
}

void ShowHelp(Ui& ui) {
  Screen& screen = ui.m.screen;
  FileSystem& files = ui.m.files;
  const ScreenImage before = screen.image();
  ui.help.showing = true;

  std::string message;
  bool restore = true;
  // The parked screen goes with the program should it be stopped while the
  // help is shown.
  std::optional<RemoveOnStop> parked_file;
  try {
    files.WriteAll(kScreenSaveFile, EncodeScreen(before));
    parked_file.emplace(files.Resolve(kScreenSaveFile).string());
  } catch (const DosError&) {
    message = "Not enough disk space to use help - " + ui.key_prompt;
    // Nothing was parked, so the screen is neither cleared nor restored below.
    restore = false;
  }
  if (restore) {
    screen.Clear();
    try {
      LineReader lines = files.OpenLines(ui.help.file_name);
      for (std::string line; lines.Next(line);) screen.PrintLine(ExpandTabs(line));
      message = ui.key_prompt;
    } catch (const DosError&) {
      message = "Help file " + ui.help.file_name + " not on disk - " + ui.key_prompt;
    }
  }

  {
    // The inner block ends on_row before the old screen returns, so the caller's message row is
    // back in force.
    MessageRowFor on_row(ui, 24);
    ShowPrompt(ui, message);
    ui.m.GetKey();
    ClearRow(ui);
  }

  if (restore) {
    screen.Clear();
    ScreenImage parked = before;
    try {
      // Read back what was parked; should that fail, the copy in memory is the same.
      DecodeScreen(files.ReadAll(kScreenSaveFile), parked);
    } catch (const DosError&) {
    }
    screen.Restore(parked);
    try {
      files.Remove(kScreenSaveFile);
    } catch (const DosError&) {
    }
  }
  ui.help.showing = false;
}

}  // namespace zolp
