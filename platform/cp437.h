// Code page 437, the character set of the suite's screens, and its Unicode
// and plain-ASCII forms for drawing on a modern terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolp {

/// Unicode code point of a code page 437 byte (0 is drawn as a blank).
char32_t Cp437ToUnicode(std::uint8_t ch);
/// A plain ASCII stand-in, for terminals whose locale is not UTF-8.
char Cp437ToAscii(std::uint8_t ch);
/// The code page 437 byte of a code point, or 0 when it has none.
std::uint8_t UnicodeToCp437(char32_t cp);
/// Code page 437 bytes -> UTF-8 text.
std::string Cp437ToUtf8(std::string_view bytes);
/// UTF-8 text -> code page 437 bytes ('?' for what has no form there).
std::string Utf8ToCp437(std::string_view text);

}  // namespace zolp
