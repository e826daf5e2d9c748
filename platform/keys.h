// Keys as the programs see them: one character, or an extended key that
// carries the keyboard's scan code (the character is then 0).
#pragma once

#include <cstdint>

namespace zolp {

struct Key {
  std::uint8_t ch = 0;    ///< code page 437 character; 0 for an extended key
  std::uint8_t scan = 0;  ///< scan code of an extended key
  bool extended() const { return ch == 0; }
  bool operator==(const Key&) const = default;
};

namespace key {
inline constexpr std::uint8_t kEscape = 27, kEnter = 13, kTab = 9, kBackspace = 8, kSpace = 32;
inline constexpr std::uint8_t kFormFeed = 12;
// Scan codes.
inline constexpr std::uint8_t kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75,
                              kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kInsert = 82,
                              kDelete = 83;
constexpr std::uint8_t F(int n) {
  return static_cast<std::uint8_t>(kF1 + n - 1);
}
constexpr Key Char(char c) {
  return Key{static_cast<std::uint8_t>(c), 0};
}
constexpr Key Ext(std::uint8_t scan) {
  return Key{0, scan};
}
}  // namespace key

}  // namespace zolp
