/*
 * Feeds whole-file strings to ForEachLine and compares the lines it hands back with a table of
 * expected ones. The table covers both line ends, a missing last end, and the end-of-file mark at
 * the end and elsewhere.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolp {
namespace {

std::vector<std::string> Split(std::string_view content) {
  std::vector<std::string> lines;
  ForEachLine(content, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachLineTest, OneRuleForEveryTextFile) {
  struct Case {
    const char* name;
    // The last case breaks its literals after \x1a because a hex escape takes in every hex digit
    // that follows, and b is one.
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", "", {}},
      {"CR LF and LF ends", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}},
      {"last line without an end", "ab\r\ncd", {"ab", "cd"}},
      {"CR at the very end", "ab\r", {"ab"}},
      {"a line of a CR alone", "ab\r\n\r", {"ab", ""}},
      {"empty lines are kept", "\n\r\nab\r\n\r\n", {"", "", "ab", ""}},
      {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}},
      {"end-of-file mark after the last line", "ab\r\n\x1a", {"ab"}},
      {"end-of-file mark on an unended line", "ab\x1a", {"ab"}},
      {"end-of-file mark alone", "\x1a", {}},
      {"only the last byte is a mark", "a\x1a\r\n\x1a\x1a", {"a\x1a", "\x1a"}},
      {"a mark inside is a byte",
       "a\x1a"
       "b\r\n",
       {"a\x1a"
        "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Split(c.content), c.lines);
  }
}

}  // namespace
}  // namespace zolp
