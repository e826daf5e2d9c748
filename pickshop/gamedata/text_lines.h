// Line splitting for the suite's text files, on bytes already in memory.
//
// A line ends at LF; a CR just before the LF belongs to the line end (files
// written by the suite end their lines with CR LF, files edited elsewhere may
// use LF alone). A last line without a line end still counts when it holds
// anything, so "A\r\nB" is two lines and "A\r\n" one.
#pragma once

#include <cstddef>
#include <string_view>

namespace zolp {

/// Calls `each(line)` for every line of `content`, in order, without its end.
template <typename Each>
void ForEachLine(std::string_view content, Each&& each) {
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
