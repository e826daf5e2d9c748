/*
 * Converts numbers to and from the text of fixed-width fields. The writers put a blank or "-" in
 * front of the digits, and the readers skip leading blanks and take an optional sign, so they
 * accept what the writers produce. The functions share no state, and malformed input yields a
 * value, not an error.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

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
    // Clamping at each digit keeps the product small however long the field is; the limit is one
    // past INT_MAX so that "-2147483648" still reads exactly.
    value = std::min(value * 10 + (field[i] - '0'), kLimit);
  }
  if (negative) return std::max(-value, static_cast<long>(INT_MIN));
  return std::min(value, static_cast<long>(INT_MAX));
}

std::string DecimalText(double x) {
  // NaN and infinities also become 0, giving " 0".
  if (x == 0 || !std::isfinite(x)) x = 0;  // no "-0"
  // Room for the longest fixed form of any double (309 digits before the
  // point, or 324 after it).
  char buffer[400];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  std::string digits = error == std::errc() ? std::string(buffer, end) : std::string("0");
  // to_chars has already written the "-" of a negative number.
  return x < 0 ? digits : " " + digits;
}

double ReadDecimal(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  std::size_t start = i;
  auto digits = [&] {
    std::size_t from = i;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
    return i - from;
  };
  std::size_t count = digits();
  if (i < field.size() && field[i] == '.') {
    ++i;
    // Counting both sides accepts ".5" and "5." but turns a lone "." into 0.
    count += digits();
  }
  if (count == 0) return 0;
  double value = 0;
  std::from_chars(field.data() + start, field.data() + i, value, std::chars_format::fixed);
  return negative ? -value : value;
}

std::string RightAligned(std::string_view text, std::size_t width) {
  // Excess characters are lost from the left: "12345" at width 3 gives "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

}  // namespace zolp
