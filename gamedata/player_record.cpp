#include "gamedata/player_record.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/number_text.h"

namespace zolp {

std::string_view Columns(std::string_view line, int first, int width) {
  if (first < 1 || width <= 0) return {};
  std::size_t start = static_cast<std::size_t>(first - 1);
  if (start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(width));
}

int NumericField(std::string_view field) {
  return static_cast<int>(ReadNumber(field));
}

namespace {

int Number(std::string_view line, int first, int width) {
  return NumericField(Columns(line, first, width));
}

constexpr int CategoryColumn(int k) {
  return 38 + 3 * k;
}  // k = 1..5

// Writes `value` right-aligned into columns first .. first + width - 1; a
// number wider than its field keeps its last characters.
void PutNumber(std::string& text, int first, int width, int value) {
  std::string digits = std::to_string(value);
  if (digits.size() > static_cast<std::size_t>(width)) {
    digits = digits.substr(digits.size() - static_cast<std::size_t>(width));
  }
  text.replace(static_cast<std::size_t>(first - 1 + width) - digits.size(), digits.size(), digits);
}

}  // namespace

PlayerRecord ParsePlayerRecord(std::string_view line) {
  line = line.substr(0, std::min(line.size(), kRecordTextLength));
  PlayerRecord record;
  record.assigned_position = Number(line, 5, 1);
  record.bid_price = Number(line, 6, 4);
  record.inactive_mark = Number(line, 10, 1);
  record.name = std::string(Columns(line, 11, kNameWidth));
  record.position = Number(line, 31, 1);
  record.real_team = Number(line, 32, 2);
  record.home_runs = Number(line, 34, 2);
  record.draft_tier = Number(line, 36, 1);
  record.points_text = std::string(Columns(line, 37, 3));
  record.points = NumericField(record.points_text);
  for (int k = 1; k <= kCategoryCount; ++k) {
    record.category[static_cast<std::size_t>(k - 1)] = Number(line, CategoryColumn(k), 3);
  }
  return record;
}

std::string FormatPlayerRecord(const PlayerRecord& record) {
  std::string text(kRecordTextLength, ' ');
  PutNumber(text, 5, 1, record.assigned_position);
  PutNumber(text, 6, 4, record.bid_price);
  if (record.inactive_mark != 0) PutNumber(text, 10, 1, record.inactive_mark);
  std::string name = record.name.substr(0, kNameWidth);
  text.replace(10, name.size(), name);
  PutNumber(text, 31, 1, record.position);
  PutNumber(text, 32, 2, record.real_team);
  bool pitcher = IsPitcherPosition(record.position);
  if (!pitcher) PutNumber(text, 34, 2, record.home_runs);
  PutNumber(text, 36, 1, record.draft_tier);
  PutNumber(text, 37, 3, record.points);
  for (int k = 1; k <= CategoryCount(record.position); ++k) {
    PutNumber(text, CategoryColumn(k), 3, record.category[static_cast<std::size_t>(k - 1)]);
  }
  return text;
}

}  // namespace zolp
