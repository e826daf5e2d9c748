/*
 * Turns field values into the fixed columns of a record and file bytes into its text, refusing
 * what would break the layout. RewritePlayerRecord ties the steps together: RecordTextOf vets the
 * bytes read, the name decides, PutRecordFields alters the text and RecordBytes restores the line
 * end. FirstMisalignedRecord applies the same RecordTextOf test along a whole data base.
 */
#include "poolfix/record_update.h"

#include <string>

#include "platform/files.h"
#include "platform/number_text.h"

namespace zolp {

std::optional<std::string> BidPriceColumns(double price) {
  const std::string text = BidPriceText(price);
  // The width is that of the text, not of the value: -0.25 becomes "-.25" and fits, while 12.55
  // takes five characters.
  if (text.size() > static_cast<std::size_t>(kBidPriceWidth)) return std::nullopt;
  return RightAligned(text, kBidPriceWidth);
}

bool PutRecordFields(std::string& text, const RecordFields& fields) {
  std::optional<std::string> price = BidPriceColumns(fields.bid_price);
  // Both refusals come before the first PutField, so a false return leaves no field half done.
  if (!price || text.size() < kRecordTextLength) return false;
  PutField(text, Field::kRealTeam, NumberText(fields.real_team));
  PutField(text, Field::kInactiveMark, NumberText(fields.inactive_mark));
  PutField(text, Field::kBidPrice, *price);
  PutField(text, Field::kAssignedPosition, NumberText(fields.assigned_position));
  return true;
}

std::optional<std::string> RecordTextOf(std::string_view bytes) {
  // The length goes first: substr throws std::out_of_range for a start past the end, as with an
  // empty read.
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
  if (FieldText(*text, Field::kName) != player_name) return Rewrite::kOtherPlayer;
  // The result can be dropped: the price was tested on entry, and RecordTextOf gives
  // kRecordTextLength characters.
  PutRecordFields(*text, fields);
  files.WriteRecord(name, static_cast<std::uint64_t>(n), RecordBytes(*text));
  return Rewrite::kWritten;
}

}  // namespace zolp
