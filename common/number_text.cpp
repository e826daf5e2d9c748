#include "common/number_text.h"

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
  long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    if (value < 100000000L) value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

std::string RightAligned(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

}  // namespace zolp
