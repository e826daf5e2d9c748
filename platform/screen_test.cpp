/*
 * Checks the text screen, the CP437 conversions and the virtual terminal's key script without a
 * real console. The screen cases write through the print and placement calls, then compare whole
 * rows read back without their trailing blanks.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/virtual_terminal.h"

namespace zolp {
namespace {

// For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is erased
// and the result is empty.
std::string Trimmed(const Screen& s, int row) {
  std::string r = s.RowBytes(row);
  r.erase(r.find_last_not_of(' ') + 1);
  return r;
}

TEST(Screen, PrintWrapsAtColumn80AndScrollsRowsOneTo24Only) {
  Screen s;
  s.PutText(25, 1, "prompt row", kReverse);
  for (int i = 1; i <= 26; ++i) s.PrintLine("line " + std::to_string(i));
  EXPECT_EQ(Trimmed(s, 1), "line 4");
  EXPECT_EQ(Trimmed(s, 23), "line 26");
  EXPECT_EQ(Trimmed(s, 24), "");
  EXPECT_EQ(s.cursor_row(), 24);
  EXPECT_EQ(Trimmed(s, 25), "prompt row");

  s.Clear();
  s.Locate(3, 75);
  s.Print("abcdefgh");
  EXPECT_EQ(Trimmed(s, 3), std::string(74, ' ') + "abcdef");
  EXPECT_EQ(Trimmed(s, 4), "gh");

  // A line of exactly 80 characters takes one row, not two.
  s.Clear();
  s.PrintLine(std::string(80, 'x'));
  s.PrintLine("next");
  EXPECT_EQ(Trimmed(s, 2), "next");
  EXPECT_EQ(s.cursor_row(), 3);
}

TEST(Screen, PutTextClipsAtTheEdges) {
  Screen s;
  s.PutText(1, 78, "xyz!", kNormal);
  EXPECT_EQ(Trimmed(s, 1), std::string(77, ' ') + "xyz");
  s.PutText(26, 1, "off the screen", kNormal);  // ignored
  s.PutText(0, 1, "off the screen", kNormal);
}

TEST(Cp437, BoxCharactersHaveTheirUnicodeAndAsciiForms) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB\xBA\xC8\xBC\xD1\xCF\xB3\x10\xB0"), "╔═╗║╚╝╤╧│►░");
  EXPECT_EQ(Utf8ToCp437("╔═╗►é"), "\xC9\xCD\xBB\x10\x82");
  std::string ascii;
  // Read as unsigned char, since a plain char may be signed and would make bytes such as 0xC9
  // negative.
  for (unsigned char c : std::string("\xC9\xCD\xBA\x10\xB0")) ascii += Cp437ToAscii(c);
  EXPECT_EQ(ascii, "+=|>#");
}

TEST(VirtualTerminal, AScriptThatRunsOutFailsAtOnce) {
  VirtualTerminal term;
  term.Idle();
  term.Type("a");
  EXPECT_EQ(term.ReadKey(0), std::nullopt);  // a look without waiting finds nothing
  EXPECT_EQ(term.ReadKey(-1), key::Char('a'));
  EXPECT_EQ(term.ReadKey(0), std::nullopt);
  EXPECT_THROW(term.ReadKey(-1), KeysExhausted);
}

}  // namespace
}  // namespace zolp
