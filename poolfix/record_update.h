// Rewriting one record of the player data base MASTER.S90 in place.
//
// When the command menu of a player closes, the editor reads his record back
// by number (the 82 bytes at (n - 1) x 82: 80 characters and CR LF), changes
// the columns of the fields the user changed, and writes the 82 bytes back
// at the same place. Every other character stays exactly as read; the name
// field in particular never carries the "-NA" and "-OK" markers the lists
// show.
//
//   columns  field          written as
//   10       inactive mark  "1" inactive, "0" active
//   6-9      bid price      right-aligned in 4 columns: "   5", "  25", " 150",
//                           "9999", "  -5", "-999"; a price outside
//                           -999 .. 9999 does not fit and is refused
//   32-33    real team      right-aligned in 2 columns: " 7", "12"; 1-99
//
// The assigned position (column 5) and the data-base position (column 31)
// are never written.
//
// A record is where its number says only when every line before it is 80
// characters and CR LF. A shorter or longer line (or one ended by LF alone)
// shifts every later line, and a record written by number would then cover
// parts of two lines; FirstMisalignedRecord finds where that starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pickshop/gamedata/player_record.h"

namespace zolp {

inline constexpr int kMinBidPrice = -999;
inline constexpr int kMaxBidPrice = 9999;

/// True for a price that fits the 4 columns of the bid price.
constexpr bool BidPriceFits(int price) {
  return price >= kMinBidPrice && price <= kMaxBidPrice;
}
/// True for a real team number that fits the 2 columns of the team.
constexpr bool RealTeamFits(int team) {
  return team >= 1 && team <= 99;
}

/// The changes made to one player while his command menu was open.
struct RecordEdit {
  std::optional<bool> inactive;  ///< the new inactive mark
  std::optional<int> bid_price;
  std::optional<int> real_team;

  bool empty() const { return !inactive && !bid_price && !real_team; }
  bool operator==(const RecordEdit&) const = default;
};

/// The changes from a player's fields when his command menu opened to his
/// fields when it closes: only a field that differs is written, so a menu
/// left without a change, or with I and then A, leaves the record as it was.
/// The inactive mark counts by its meaning (1 inactive, anything else active).
RecordEdit EditBetween(const PlayerRecord& before, const PlayerRecord& after);

/// The 80 characters of a record read back by number: 82 bytes ending in CR
/// LF, or the 80 bytes of a last line without a line end. Anything else (a
/// record past the end of the file, a cut or shifted record) gives nothing.
std::optional<std::string> RecordTextOf(std::string_view bytes);

/// The 82 bytes written back: the 80 characters and CR LF.
std::string RecordBytes(std::string_view text);

/// Column 10: "1" for inactive, "0" for active.
void SetInactiveMark(std::string& text, bool inactive);
/// Columns 6-9. Returns false, the text untouched, for a price that does not
/// fit.
bool SetBidPrice(std::string& text, int price);
/// Columns 32-33. Returns false, the text untouched, for a team outside 1-99.
bool SetRealTeam(std::string& text, int team);

/// Applies every change of `edit` to the record text. Returns false and
/// leaves the text untouched when a value does not fit its columns.
bool ApplyRecordEdit(std::string& text, const RecordEdit& edit);

/// The number of the first record of `content` (the whole data base) that
/// cannot be rewritten by number: the first line that does not start at
/// (n - 1) x 82 with 80 characters and CR LF. A last line of 80 characters
/// without a line end can be rewritten. 0 when every record can.
int FirstMisalignedRecord(std::string_view content);

}  // namespace zolp
