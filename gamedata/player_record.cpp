/*
 * Turns a line of the player data base into a PlayerRecord and a PlayerRecord back into 80
 * characters. Both directions take their columns from kRecordFields: reading cuts a field out with
 * FieldText and converts it, writing makes a text that PutField lays over the field's columns.
 * PutField does not test column numbers itself and relies on the compile-time check of the table.
 * No state is kept between calls.
 */
#include "gamedata/player_record.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/number_text.h"

namespace zolp {

namespace {

// The table keeps to the 80 characters, in column order without overlaps,
// and category k starts in column 38 + 3k.
constexpr bool TableIsSound() {
  // The first column still free. Gaps pass, as between points (37-39) and category 1 at 41; a
  // field that starts before this column overlaps its predecessor and fails.
  int next = 1;
  for (const RecordField& f : kRecordFields) {
    if (f.first < next || f.width < 1) return false;
    next = f.first + f.width;
  }
  for (int k = 1; k <= kCategoryCount; ++k) {
    if (FieldOf(CategoryField(k)).first != 38 + 3 * k) return false;
  }
  return next - 1 <= static_cast<int>(kRecordTextLength);
}
static_assert(TableIsSound());
static_assert(FieldOf(Field::kCategory5).first == 53 && FieldOf(Field::kName).width == 20);

int Whole(std::string_view line, Field field) {
  return NumericField(FieldText(line, field));
}

}  // namespace

std::string_view Columns(std::string_view line, int first, int width) {
  if (first < 1 || width <= 0) return {};
  std::size_t start = static_cast<std::size_t>(first - 1);
  // substr throws for a start past the end, so short lines must leave here; a width running over
  // the end is merely clipped.
  if (start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(width));
}

std::string_view FieldText(std::string_view line, Field field) {
  const RecordField& f = FieldOf(field);
  return Columns(line, f.first, f.width);
}

int NumericField(std::string_view field) {
  // The cast checks no range, so holding values at the limits of int is up to ReadNumber.
  return static_cast<int>(ReadNumber(field));
}

void PutField(std::string& text, Field field, std::string_view value) {
  const RecordField& f = FieldOf(field);
  const auto width = static_cast<std::size_t>(f.width);
  std::string put =
      f.kind == FieldKind::kText ? std::string(value.substr(0, width)) : RightAligned(value, width);
  // The replacement must be exactly as wide as the field, or the columns after it would shift.
  put.resize(width, ' ');
  text.replace(static_cast<std::size_t>(f.first - 1), width, put);
}

std::string BidPriceText(double price) {
  std::string text = DecimalText(price);
  if (text[0] == ' ') text.erase(0, 1);
  // "-0.25" has five characters and becomes "-.25"; "0.25" fits the four columns and keeps its 0.
  if (text.size() > static_cast<std::size_t>(kBidPriceWidth) && std::fabs(price) < 1) {
    text.erase(text.find('0'), 1);  // "0.25" -> ".25", "-0.25" -> "-.25"
  }
  return text;
}

PlayerRecord ParsePlayerRecord(std::string_view line) {
  line = line.substr(0, std::min(line.size(), kRecordTextLength));
  PlayerRecord record;
  record.assigned_position = Whole(line, Field::kAssignedPosition);
  record.bid_price = ReadDecimal(FieldText(line, Field::kBidPrice));
  record.inactive_mark = Whole(line, Field::kInactiveMark);
  record.name = std::string(FieldText(line, Field::kName));
  record.position = Whole(line, Field::kPosition);
  record.real_team = Whole(line, Field::kRealTeam);
  record.home_runs = Whole(line, Field::kHomeRuns);
  record.draft_tier = Whole(line, Field::kDraftTier);
  record.points_text = std::string(FieldText(line, Field::kPoints));
  record.points = NumericField(record.points_text);
  for (int k = 1; k <= kCategoryCount; ++k) {
    record.category[static_cast<std::size_t>(k - 1)] = Whole(line, CategoryField(k));
  }
  return record;
}

std::string FormatPlayerRecord(const PlayerRecord& record) {
  // Starting from blanks means that whatever a source line held in unused columns is not carried
  // over.
  std::string text(kRecordTextLength, ' ');
  PutField(text, Field::kAssignedPosition, NumberText(record.assigned_position));
  PutField(text, Field::kBidPrice, BidPriceText(record.bid_price));
  if (record.inactive_mark != 0)
    PutField(text, Field::kInactiveMark, NumberText(record.inactive_mark));
  PutField(text, Field::kName, record.name);
  PutField(text, Field::kPosition, NumberText(record.position));
  PutField(text, Field::kRealTeam, NumberText(record.real_team));
  const bool pitcher = IsPitcherPosition(record.position);
  if (!pitcher) PutField(text, Field::kHomeRuns, NumberText(record.home_runs));
  PutField(text, Field::kDraftTier, NumberText(record.draft_tier));
  // Written from points; a change to points_text alone has no effect here.
  PutField(text, Field::kPoints, NumberText(record.points));
  for (int k = 1; k <= CategoryCount(record.position); ++k) {
    PutField(text, CategoryField(k), NumberText(record.category[static_cast<std::size_t>(k - 1)]));
  }
  return text;
}

}  // namespace zolp
