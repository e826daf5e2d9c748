#include "poolfix/record_update.h"

#include <string>

namespace zolp {

namespace {

// Writes `value` right-aligned into columns first .. first + width - 1; the
// caller has checked that it fits. A text too short for the field (never a
// whole record) is padded with blanks first.
void PutNumber(std::string& text, int first, int width, int value) {
  std::string digits = std::to_string(value);
  std::size_t end = static_cast<std::size_t>(first - 1 + width);
  if (text.size() < end) text.resize(end, ' ');
  std::string field(static_cast<std::size_t>(width) - digits.size(), ' ');
  text.replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width),
               field + digits);
}

}  // namespace

RecordEdit EditBetween(const PlayerRecord& before, const PlayerRecord& after) {
  RecordEdit edit;
  if (before.inactive() != after.inactive()) edit.inactive = after.inactive();
  if (before.bid_price != after.bid_price) edit.bid_price = after.bid_price;
  if (before.real_team != after.real_team) edit.real_team = after.real_team;
  return edit;
}

std::optional<std::string> RecordTextOf(std::string_view bytes) {
  bool whole = bytes.size() == kRecordLength && bytes.substr(kRecordTextLength) == "\r\n";
  bool last_without_end = bytes.size() == kRecordTextLength;
  std::string_view text = bytes.substr(0, kRecordTextLength);
  // A line end inside the text means the bytes hold the ends of two lines.
  if ((!whole && !last_without_end) || text.find_first_of("\r\n") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(text);
}

std::string RecordBytes(std::string_view text) {
  return std::string(text) + "\r\n";
}

void SetInactiveMark(std::string& text, bool inactive) {
  PutNumber(text, 10, 1, inactive ? 1 : 0);
}

bool SetBidPrice(std::string& text, int price) {
  if (!BidPriceFits(price)) return false;
  PutNumber(text, 6, 4, price);
  return true;
}

bool SetRealTeam(std::string& text, int team) {
  if (!RealTeamFits(team)) return false;
  PutNumber(text, 32, 2, team);
  return true;
}

bool ApplyRecordEdit(std::string& text, const RecordEdit& edit) {
  if (edit.bid_price && !BidPriceFits(*edit.bid_price)) return false;
  if (edit.real_team && !RealTeamFits(*edit.real_team)) return false;
  if (edit.inactive) SetInactiveMark(text, *edit.inactive);
  if (edit.bid_price) SetBidPrice(text, *edit.bid_price);
  if (edit.real_team) SetRealTeam(text, *edit.real_team);
  return true;
}

int FirstMisalignedRecord(std::string_view content) {
  int n = 1;
  for (std::size_t start = 0; start < content.size(); start += kRecordLength, ++n) {
    std::string_view rest = content.substr(start);
    // A DOS end-of-file mark after the last line is not a record.
    if (rest == "\x1a") return 0;
    if (!RecordTextOf(rest.substr(0, kRecordLength))) return n;
  }
  return 0;
}

}  // namespace zolp
