#include "poolfix/record_update.h"

#include <cmath>
#include <string>

#include "platform/number_text.h"
#include "platform/files.h"

namespace zolp {

namespace {

// Writes the last `width` characters of `field` (right-aligned, blanks in
// front) into columns first .. first + width - 1.
void PutField(std::string& text, int first, int width, std::string_view field) {
  text.replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width),
               RightAligned(field, static_cast<std::size_t>(width)));
}

}  // namespace

std::optional<std::string> BidPriceColumns(double price) {
  std::string text = DecimalText(price);
  if (text[0] == ' ') text.erase(0, 1);
  if (text.size() > static_cast<std::size_t>(kBidPriceWidth) && std::fabs(price) < 1) {
    text.erase(text.find('0'), 1);  // "0.25" -> ".25", "-0.25" -> "-.25"
  }
  if (text.size() > static_cast<std::size_t>(kBidPriceWidth)) return std::nullopt;
  return RightAligned(text, kBidPriceWidth);
}

bool PutRecordFields(std::string& text, const RecordFields& fields) {
  std::optional<std::string> price = BidPriceColumns(fields.bid_price);
  if (!price || text.size() < kRecordTextLength) return false;
  PutField(text, 32, 2, NumberText(fields.real_team));
  PutField(text, 10, 1, NumberText(fields.inactive_mark));
  PutField(text, 6, kBidPriceWidth, *price);
  PutField(text, 5, 1, NumberText(fields.assigned_position));
  return true;
}

std::optional<std::string> RecordTextOf(std::string_view bytes) {
  if (bytes.size() != kRecordLength || bytes.substr(kRecordTextLength) != "\r\n") {
    return std::nullopt;
  }
  std::string_view text = bytes.substr(0, kRecordTextLength);
  // A line end inside the text means the bytes hold the ends of two lines.
  if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(text);
}

std::string RecordBytes(std::string_view text) {
  return std::string(text) + "\r\n";
}

int FirstMisalignedRecord(std::string_view content) {
  int n = 1;
  for (std::size_t start = 0; start < content.size(); start += kRecordLength, ++n) {
    std::string_view rest = content.substr(start);
    if (rest == "\x1a") return 0;
    if (!RecordTextOf(rest.substr(0, kRecordLength))) return n;
  }
  return 0;
}

Rewrite RewritePlayerRecord(FileSystem& files, int n, std::string_view player_name,
                            const RecordFields& fields, std::string_view name) {
  if (!BidPriceFits(fields.bid_price)) return Rewrite::kPriceTooWide;
  // Read, compare and write follow each other with nothing in between, so
  // that the check holds for the record the write lands on.
  std::optional<std::string> text =
      RecordTextOf(files.ReadRecord(name, static_cast<std::uint64_t>(n), kRecordLength));
  if (!text) return Rewrite::kNotWhole;
  if (Columns(*text, 11, kNameWidth) != player_name) return Rewrite::kOtherPlayer;
  PutRecordFields(*text, fields);
  files.WriteRecord(name, static_cast<std::uint64_t>(n), RecordBytes(*text));
  return Rewrite::kWritten;
}

}  // namespace zolp
