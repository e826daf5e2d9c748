// The suite's one rule for the lines of a text file. Every reader of text
// (the file layer's ReadLines and its streaming reader, the game data readers,
// the tools) splits by this rule, so that a file counts the same number of
// lines wherever it is read.
//
// - A line ends at LF; a CR just before the LF belongs to the line end (files
//   written by the suite end their lines with CR LF, files edited elsewhere
//   may use LF alone). A CR just before the end of the file is dropped too.
// - A last line without a line end still counts when it holds anything, so
//   "A\r\nB" is two lines, "A\r\n" one and "" none.
// - A Ctrl-Z as the very last byte of the file is the DOS end-of-file mark
//   and is no part of the text; a Ctrl-Z anywhere else is an ordinary byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace zolp {

/// The DOS end-of-file mark, dropped when it is the last byte of a file.
inline constexpr char kEndOfFileMark = '\x1a';

/// Calls `each(line)` for every line of `content` (a whole file), in order,
/// without its end. The views point into `content`.
template <typename Each>
void ForEachLine(std::string_view content, Each&& each) {
  if (!content.empty() && content.back() == kEndOfFileMark) content.remove_suffix(1);
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each(line);
    start = next;
  }
}

}  // namespace zolp
