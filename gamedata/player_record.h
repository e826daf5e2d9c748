// The player data base MASTER.Syy of a season (season.h): one fixed-length
// text record per player.
//
// A record is 82 bytes: 80 characters of data and CR LF. Record n (counted
// from 1) is line n of the file and starts at byte (n - 1) x 82, so the file
// is read line by line or by record number alike; the number of records is
// the file length divided by 82, fractions dropped. Characters are single
// bytes (code page 437); columns are counted from 1.
//
// The fields are described once, in kRecordFields below; the reader, the
// writer, the editor's rewrite in place and the export all take their
// columns from there. Columns 1-4, 40 and 56-80 are unused. The categories
// are three columns each (category k starts in column 38 + 3k). Pitchers:
// ERA x 100, strikeouts, wins, saves. Hitters: average in thousandths, runs,
// hits, runs batted in, stolen bases.
//
// A whole-number field is the number its characters spell: leading blanks
// are skipped, a sign may follow, the digits run to the first other
// character, and a field without digits is 0. The bid price is read the
// same way with a fraction kept ("12.5"). A short record is read as far as
// it goes and a field past its end is blank (0): a record of 60 characters
// still holds every field, categories (columns 41-55) included, and lacks
// only unused columns. A number written into a field is right-aligned in it
// (a number too wide keeps its last characters); a text is cut or padded
// with blanks on the right.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolp {

class FileSystem;

inline constexpr std::size_t kRecordLength = 82;      ///< bytes per record, CR LF included
inline constexpr std::size_t kRecordTextLength = 80;  ///< characters of data per record
inline constexpr int kCategoryCount = 5;

/// How a field's characters are read.
enum class FieldKind {
  kWhole,    ///< a whole number
  kDecimal,  ///< a number that may have a fraction
  kText,     ///< characters as they stand
};

/// One field of the record: its columns and how they are read.
struct RecordField {
  std::string_view name;
  int first = 0;  ///< first column, from 1
  int width = 0;
  FieldKind kind = FieldKind::kWhole;
};

/// The fields of a record, in column order.
enum class Field {
  kAssignedPosition,  ///< 0-8: the position the reports score him under
  kBidPrice,
  kInactiveMark,  ///< "1" = inactive, anything else = active
  kName,          ///< last name first, blank-padded
  kPosition,      ///< the data-base position 1-8, the one he is drafted at
  kRealTeam,      ///< 1-26, the line of his team in the team file
  kHomeRuns,      ///< hitters
  kDraftTier,     ///< 1-8; 1 = taken first by the computer drafter
  kPoints,        ///< last season's fantasy points 0-999
  kCategory1,
  kCategory2,
  kCategory3,
  kCategory4,
  kCategory5,
};
inline constexpr std::size_t kFieldCount = 14;

inline constexpr std::array<RecordField, kFieldCount> kRecordFields = {{
    {"assigned position", 5, 1, FieldKind::kWhole},
    {"bid price", 6, 4, FieldKind::kDecimal},
    {"inactive mark", 10, 1, FieldKind::kWhole},
    {"name", 11, 20, FieldKind::kText},
    {"position", 31, 1, FieldKind::kWhole},
    {"real team", 32, 2, FieldKind::kWhole},
    {"home runs", 34, 2, FieldKind::kWhole},
    {"draft tier", 36, 1, FieldKind::kWhole},
    {"points", 37, 3, FieldKind::kWhole},
    {"category 1", 41, 3, FieldKind::kWhole},
    {"category 2", 44, 3, FieldKind::kWhole},
    {"category 3", 47, 3, FieldKind::kWhole},
    {"category 4", 50, 3, FieldKind::kWhole},
    {"category 5", 53, 3, FieldKind::kWhole},
}};

constexpr const RecordField& FieldOf(Field field) {
  return kRecordFields[static_cast<std::size_t>(field)];
}
/// The field of category k (1-5).
constexpr Field CategoryField(int k) {
  return static_cast<Field>(static_cast<int>(Field::kCategory1) + k - 1);
}
inline constexpr int kNameWidth = FieldOf(Field::kName).width;
inline constexpr int kBidPriceWidth = FieldOf(Field::kBidPrice).width;

/// The characters of columns first .. first + width - 1 of a line, as far as
/// the line goes (empty when it ends before `first`).
std::string_view Columns(std::string_view line, int first, int width);
/// The characters of a field of a record's line, as far as the line goes.
std::string_view FieldText(std::string_view line, Field field);

/// The value of a numeric field (rule above). Values beyond the range of int
/// are held at its limits.
int NumericField(std::string_view field);

/// One record of the player data base, field by field.
struct PlayerRecord {
  int assigned_position = 0;  ///< column 5
  double bid_price = 0;       ///< columns 6-9, a fraction kept
  int inactive_mark = 0;      ///< column 10; 1 = inactive
  std::string name;           ///< columns 11-30 as they stand (shorter when the line is)
  int position = 0;           ///< column 31, the data-base position
  int real_team = 0;          ///< columns 32-33
  int home_runs = 0;          ///< columns 34-35
  int draft_tier = 0;         ///< column 36; 0 when blank
  std::string points_text;    ///< columns 37-39 as they stand; printed as stored
  int points = 0;             ///< value of columns 37-39
  std::array<int, kCategoryCount> category{};  ///< categories 1-5 at [0]..[4]

  bool inactive() const { return inactive_mark == 1; }
  bool operator==(const PlayerRecord&) const = default;
};

/// Reads one record from its line (without the line end; anything past
/// column 80 is ignored).
PlayerRecord ParsePlayerRecord(std::string_view line);

/// The 80 characters of a record. An inactive mark of 0 is a blank, and
/// pitchers leave the home runs and category 5 blank; every other field is
/// written (numbers right-aligned, a number too wide keeping its last
/// characters; the name cut or padded to 20 characters).
std::string FormatPlayerRecord(const PlayerRecord& record);

/// Writes `value` into a field of a record's 80 characters: right-aligned
/// for a number field (its last characters when it is too wide), cut or
/// padded on the right for a text field.
void PutField(std::string& text, Field field, std::string_view value);

/// The shortest text of a bid price: its decimal form without the sign place
/// ("12.5", "-5", "150"); a price between -1 and 1 drops the 0 before its
/// point when it would not fit the field otherwise ("0.25" -> ".25").
std::string BidPriceText(double price);

/// Positions 1 and 2 are pitchers; every other position counts as a hitter.
constexpr bool IsPitcherPosition(int position) {
  return position == 1 || position == 2;
}
/// Pitchers have 4 statistical categories, hitters 5.
constexpr int CategoryCount(int position) {
  return IsPitcherPosition(position) ? 4 : 5;
}

/// Number of records in a data base of this many bytes.
constexpr std::uint64_t CountPlayerRecords(std::uint64_t file_length) {
  return file_length / kRecordLength;
}
/// Number of records in the data base file `name` (file length / 82).
std::uint64_t CountPlayerRecords(FileSystem& files, std::string_view name);

}  // namespace zolp
