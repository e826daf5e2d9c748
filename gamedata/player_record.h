// The player data base MASTER.S90: one fixed-length text record per player.
//
// A record is 82 bytes: 80 characters of data and CR LF. Record n (counted
// from 1) is line n of the file and starts at byte (n - 1) x 82, so the file
// is read line by line or by record number alike; the number of records is
// the file length divided by 82, fractions dropped. Characters are single
// bytes (code page 437); columns are counted from 1.
//
//   columns  field
//    1- 4    unused
//    5       assigned position 0-8 (the position the reports score him under)
//    6- 9    bid price
//   10       inactive mark: "1" = inactive, anything else = active
//   11-30    player name, last name first, blank-padded to 20 characters
//   31       data-base position 1-8 (the position he is drafted at)
//   32-33    real team number 1-26 (line of his team in BASEBALL.TEM)
//   34-35    home runs (hitters)
//   36       draft tier 1-8 (1 = taken first by the computer drafter)
//   37-39    last season's fantasy points 0-999
//   40       unused
//   41-55    categories 1-5, three columns each (category k starts in
//            column 38 + 3k). Pitchers: ERA x 100, strikeouts, wins, saves.
//            Hitters: average in thousandths, runs, hits, runs batted in,
//            stolen bases.
//   56-80    unused
//
// A numeric field is the whole number its characters spell: leading blanks
// are skipped, a sign may follow, the digits run to the first other
// character, and a field without digits is 0. A short record is read as
// far as it goes and a field past its end is blank (0): a record of 60
// characters still holds every field of the table above, categories
// (columns 41-55) included, and lacks only unused columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolp {

class FileSystem;

inline constexpr std::size_t kRecordLength = 82;      ///< bytes per record, CR LF included
inline constexpr std::size_t kRecordTextLength = 80;  ///< characters of data per record
inline constexpr int kNameWidth = 20;
inline constexpr int kCategoryCount = 5;
inline constexpr const char* kPlayerBaseName = "MASTER.S90";

/// The characters of columns first .. first + width - 1 of a line, as far as
/// the line goes (empty when it ends before `first`).
std::string_view Columns(std::string_view line, int first, int width);

/// The value of a numeric field (rule above). Values beyond the range of int
/// are held at its limits.
int NumericField(std::string_view field);

/// One record of the player data base, field by field.
struct PlayerRecord {
  int assigned_position = 0;  ///< column 5
  int bid_price = 0;          ///< columns 6-9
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

/// The 80 characters of a record. Numbers are right-aligned in their columns
/// (a number too wide keeps its last digits), the name is cut or padded to 20
/// characters, an inactive mark of 0 is a blank, and pitchers leave the home
/// runs and category 5 blank.
std::string FormatPlayerRecord(const PlayerRecord& record);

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
std::uint64_t CountPlayerRecords(FileSystem& files, std::string_view name = kPlayerBaseName);

}  // namespace zolp
