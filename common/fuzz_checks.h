// What must hold for any bytes given to the colour file reader and to the
// help viewer's readers (the file layer's line reader, the tab expansion, the
// screen-save file). The fuzz targets run these on generated input; a test
// replays the seed corpus (tools/fuzz/corpus/colour/ and help/) through them.
// Each returns an empty text when all is well, or what went wrong.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/colours.h"
#include "common/help.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/text_lines.h"

namespace zolp {

/// The colour file: the seven entries are the fields of the first line by
/// the suite's line rule (a file without a line gives the Working Boxes their
/// colours), entry 0 is left alone, and the table written and read again is
/// the same.
inline std::string CheckColourFileReader(std::string_view bytes) {
  const ColourTable start{-1, 7, 7, 7, 7, 7, 7, 7};
  ColourTable table = start;
  ParseColourFile(bytes, table);
  std::optional<std::string_view> first;
  ForEachLine(bytes, [&first](std::string_view line) {
    if (!first) first = line;
  });
  ColourTable expected = start;
  if (!first) {
    expected = ColourTable{-1, 9, 10, 12, 14, 7, 7, 7};
  } else {
    for (int k = 1; k <= 7; ++k) {
      const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
      const std::string_view field = at < first->size() ? first->substr(at, 2) : "";
      expected[k] = static_cast<int>(std::max(0L, ReadNumber(field)));
      // Two digits spell the colour whatever the rest of the file holds.
      if (field.size() == 2 && field[0] >= '0' && field[0] <= '9' && field[1] >= '0' &&
          field[1] <= '9' && expected[k] != (field[0] - '0') * 10 + (field[1] - '0')) {
        return "two digits misread";
      }
    }
  }
  if (table != expected) return "entries differ from the first line's fields";
  for (int k = 1; k <= 7; ++k) {
    if (table[k] < 0 || table[k] > 99) return "entry outside 0-99";
  }
  const std::string line = ColourFileLine(table);
  if (line.size() != 15 || line.back() != 'Y') return "written line";
  ColourTable again = start;
  ParseColourFile(line + "\r\n", again);
  if (again != table) return "table changed by writing it";
  return {};
}

/// A folder of the fuzzing process's own for the help files it reads. It goes
/// when the process ends normally; libFuzzer's jobs often end without that,
/// so the folders of processes that are gone are removed first.
inline FileSystem& HelpFuzzFiles() {
  static const std::filesystem::path folder = [] {
    const std::string prefix = "zolp-help-fuzz-";
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(temp, ignored)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(prefix)) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        std::filesystem::remove_all(entry.path(), ignored);
      }
    }
    std::filesystem::path path = temp / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    static const std::filesystem::path removed = path;
    std::atexit([] {
      std::error_code ignored_at_exit;
      std::filesystem::remove_all(removed, ignored_at_exit);
    });
    return path;
  }();
  static FileSystem files(folder, [](const std::string&) { return std::optional<std::string>(); });
  return files;
}

/// The lines of a help file as the line reader gives them must be those of
/// the suite's line rule, cut at its longest line. The input is placed where
/// the reader's first chunk ends inside it (after whole lines of filler, the
/// input's first two bytes choosing the place), so that a line end, a CR or
/// an end-of-file mark falls on the chunk's edge. Returns the input's lines.
inline std::string CheckLineReader(std::string_view bytes, std::vector<std::string>& input_lines) {
  const std::size_t chunk = LineReader::kChunkSize;
  const std::size_t before_edge =
      bytes.size() < 2 ? bytes.size()
                       : (static_cast<unsigned char>(bytes[0]) |
                          static_cast<std::size_t>(static_cast<unsigned char>(bytes[1])) << 8) %
                             (bytes.size() + 1);
  // Long lines of filler, so that reading them costs little.
  std::string content(chunk - std::min(before_edge, chunk - 1), 'x');
  for (std::size_t end = 4000; end + 1 < content.size(); end += 4002) {
    content.replace(end, 2, "\r\n");
  }
  content.back() = '\n';
  const std::size_t filler = content.size();
  content += bytes;

  FileSystem& files = HelpFuzzFiles();
  const std::filesystem::path path = files.current() / "FUZZ.HLP";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return "cannot write the help file";
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n <= 0) {
      ::close(fd);
      return "cannot write the help file";
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);

  std::string problem;
  LineReader reader = files.OpenLines("FUZZ.HLP");
  std::string got;
  ForEachLine(content, [&](std::string_view line) {
    if (!problem.empty()) return;
    const std::size_t start = static_cast<std::size_t>(line.data() - content.data());
    if (!reader.Next(got)) {
      problem = "a line lost";
      return;
    }
    const bool cut = line.size() > LineReader::kMaxLineLength;
    if (got != line.substr(0, LineReader::kMaxLineLength) || reader.last_line_cut() != cut) {
      problem = "a line read otherwise than the rule says";
      return;
    }
    if (start >= filler) input_lines.push_back(got);
  });
  if (problem.empty() && reader.Next(got)) problem = "a line past the end";
  if (problem.empty() && (reader.Next(got) || !got.empty())) problem = "a line after the end";
  return problem;
}

/// The help viewer: lines read as the rule says, each tab expanded to the
/// next multiple of eight, each line shown from column 1 with its last
/// 80-column part on the row above the cursor, the prompt row never written;
/// and a screen-save file decoded only when it is whole, and then exactly.
inline std::string CheckHelpFileReader(std::string_view bytes) {
  std::vector<std::string> lines;
  if (std::string problem = CheckLineReader(bytes, lines); !problem.empty()) return problem;

  Screen screen;
  const std::string blank_row(kCols, ' ');
  for (const std::string& line : lines) {
    const std::string shown = ExpandTabs(line);
    std::size_t column = 0;
    for (char c : line) {
      if (c == '\t') {
        const std::size_t stop = (column / 8 + 1) * 8;
        if (shown.size() < stop ||
            shown.substr(column, stop - column) != std::string(stop - column, ' ')) {
          return "a tab not expanded to the next stop";
        }
        column = stop;
      } else {
        if (column >= shown.size() || shown[column] != c) return "a character moved";
        ++column;
      }
    }
    if (column != shown.size()) return "expanded line length";

    screen.PrintLine(shown);
    if (screen.cursor_col() != 1 || screen.cursor_row() < 2 || screen.cursor_row() > kRows - 1) {
      return "cursor after a line";
    }
    const std::size_t last_part = shown.empty() ? 0 : (shown.size() - 1) / kCols * kCols;
    std::string row = shown.substr(last_part);
    row.resize(kCols, ' ');
    if (screen.RowBytes(screen.cursor_row() - 1) != row) return "line not on the row above";
    if (screen.RowBytes(kRows) != blank_row) return "the prompt row written";
  }

  // The same bytes as a screen-save file, as they are and cut or padded to
  // the length of a whole one.
  const std::size_t whole = ScreenImage{}.cells.size() * 2 + 3;
  std::string padded(bytes.substr(0, whole));
  padded.resize(whole, '\x01');
  for (const std::string& saved : {std::string(bytes), padded}) {
    ScreenImage image;
    image.cells[0].ch = 'Q';
    const ScreenImage before = image;
    if (!DecodeScreen(saved, image)) {
      if (image != before) return "a refused screen-save file changed the screen";
      continue;
    }
    if (image.cursor_row < 1 || image.cursor_row > kRows || image.cursor_col < 1 ||
        image.cursor_col > kCols) {
      return "cursor outside the screen";
    }
    const std::string again = EncodeScreen(image);
    if (again.size() != whole || again.substr(0, whole - 1) != saved.substr(0, whole - 1) ||
        (again.back() != 0) != (saved.back() != 0)) {
      return "screen changed by saving it again";
    }
  }
  return {};
}

}  // namespace zolp
