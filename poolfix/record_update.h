// Rewriting one record of the player data base in place.
//
// When the command menu of a player closes, the editor reads his record
// back by number (the 82 bytes at (n - 1) x 82: 80 characters and CR LF),
// writes his four editable fields into it and writes the 82 bytes back at
// the same place, in one write that reaches the disk before the screen goes
// on. The four fields are always written, changed or not, each into its
// columns of the record (player_record.h), right-aligned:
//
//   real team          " 7", "12"
//   inactive mark      "1" inactive, "0" active
//   bid price          "   5", "  25", " 150", "12.5", "  -5", "0.25"
//   assigned position  "8"; a blank or a non-digit becomes "0"
//
// Every other character stays exactly as read at that moment; the name field
// in particular never carries the "-NA" and "-OK" markers the lists show. A
// bid price is a number that may have a fraction; one whose text needs more
// than 4 characters (above 9999, below -999, or a fraction such as 12.55)
// does not fit and is never written.
//
// A record is where its number says only when every line before it is 80
// characters and CR LF: a shorter or longer line, or one ended by LF alone,
// shifts every later line, and a record written by number would then cover
// parts of two lines. The editor changes nothing in such a data base
// (FirstMisalignedRecord).
//
// A record is his only while it still holds his name: lines reordered by
// another program while the editor ran (same lengths, so still whole) put
// another player at his number. The name columns of the record read back
// are compared with the name the editor loaded just before the write, and
// another player's record is left as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/player_record.h"

namespace zolp {

class FileSystem;

/// The 4 characters of a bid price in its field, or nothing when its text
/// (BidPriceText) does not fit them.
std::optional<std::string> BidPriceColumns(double price);
/// True for a price that fits the 4 columns.
inline bool BidPriceFits(double price) {
  return BidPriceColumns(price).has_value();
}

/// True for a real team number the menus may give a player (1-99: it fits
/// the 2 columns of the team).
constexpr bool RealTeamFits(int team) {
  return team >= 1 && team <= 99;
}

/// The four fields the editor writes into a player's record.
struct RecordFields {
  int real_team = 0;
  int inactive_mark = 0;
  double bid_price = 0;
  int assigned_position = 0;
  bool operator==(const RecordFields&) const = default;
};

/// Writes the four fields into the 80 characters of a record. Returns false,
/// the text untouched, when the bid price does not fit.
bool PutRecordFields(std::string& text, const RecordFields& fields);

/// The 80 characters of a record read back by number: 82 bytes of which the
/// last two are CR LF and no other is a line end. Anything else (a record
/// past the end of the file, a cut or shifted record) gives nothing.
std::optional<std::string> RecordTextOf(std::string_view bytes);

/// The 82 bytes written back: the 80 characters and CR LF.
std::string RecordBytes(std::string_view text);

/// The number of the first record of `content` (the whole data base) that is
/// not 80 characters and CR LF at (n - 1) x 82 — which is also its line
/// number, the lines before it being whole. A DOS end-of-file mark as the
/// very last byte is no record. 0 when every record is whole.
int FirstMisalignedRecord(std::string_view content);

/// What became of a rewrite.
enum class Rewrite {
  kWritten,
  kNotWhole,     ///< the record on the disk is no longer 80 characters and CR LF
  kOtherPlayer,  ///< the record on the disk holds another player's name
  kPriceTooWide  ///< the bid price does not fit its 4 columns
};

/// Rewrites record n of the data base `name` with the four fields: reads
/// it back, checks that its name field is still `player_name`,
/// puts the fields in, and writes the 82 bytes in place (synced to the
/// disk). Nothing is written unless it returns kWritten; a failing read or
/// write throws DosError.
Rewrite RewritePlayerRecord(FileSystem& files, int n, std::string_view player_name,
                            const RecordFields& fields, std::string_view name);

}  // namespace zolp
