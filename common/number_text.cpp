/*
 * Turns numbers into text and back, and fits text to a fixed width, without reporting an error for
 * odd input.
 */
#include "common/number_text.h"

#include <algorithm>
#include <climits>

namespace zolp {

std::string NumberText(long n) {
  if (n < 0) return "-" + std::to_string(-n);
  return " " + std::to_string(n);
}

long ReadNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  // A number too long for the fields of the suite is held at the int limits.
  constexpr long kLimit = static_cast<long>(INT_MAX) + 1;
  long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    // Capping after each digit keeps the product small however long the field is. The cap is
    // INT_MAX + 1 because -2147483648 needs that magnitude.
    value = std::min(value * 10 + (field[i] - '0'), kLimit);
  }
  if (negative) return std::max(-value, static_cast<long>(INT_MIN));
  return std::min(value, static_cast<long>(INT_MAX));
}

std::string RightAligned(std::string_view text, std::size_t width) {
  // Text that is too long loses its front: "12345" in width 3 gives "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

}  // namespace zolp
