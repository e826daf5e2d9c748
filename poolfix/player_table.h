// POOLFIX's players in memory and the commands of one player's menu.
//
// The table is the data base as loaded (entry n is record n) with the
// editor's marker of each player: "-NA" from the start for every inactive
// player, "-NA" or "-OK" after the user makes him inactive or activates him,
// and his bid price as the editor holds it, a fraction kept (12.5). The
// commands change the entry in memory only; when the player's menu closes,
// his four editable fields are written to his record (record_update.h).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "browser/player_list.h"
#include "gamedata/player_base.h"
#include "platform/keys.h"
#include "poolfix/record_update.h"

namespace zolp {

struct PlayerTable {
  PlayerBase base;
  std::array<NameMarker, kMaxPlayerEntries> marker{};  ///< entry n at [n - 1]
  /// The first record that cannot be rewritten by number (see
  /// FirstMisalignedRecord); 0 when every record can.
  int first_misaligned = 0;

  /// The entry of player n; players outside 1 .. record count are never
  /// changed.
  const PlayerRecord& Entry(int n) const { return base.Entry(n); }
  bool Holds(int n) const { return n >= 1 && n <= base.record_count; }
  /// The bid price of player n; 0 outside the table.
  double Price(int n) const { return Holds(n) ? Entry(n).bid_price : 0; }
  /// The name field of player n as the lists show it (marker included).
  std::string ListedName(int n) const;
  /// The four fields written into player n's record.
  RecordFields FieldsOf(int n) const;
};

/// Loads the data base's bytes into the table: the entries and position
/// lists, "-NA" for every inactive player, and where rewriting stops being
/// safe.
void LoadPlayerTable(std::string_view content, PlayerTable& table);

/// The browser's view of the table.
ListSource ListSourceOf(const PlayerTable& table, const TeamTable& teams,
                        const PositionTable& positions, DisplayFlags flags);

/// The commands of a player's menu.
enum class Command {
  kNone,          ///< any other key: nothing happens
  kClose,         ///< Escape: the menu closes and the record is written
  kRealTeam,      ///< R: choose his new real team
  kBidPrice,      ///< B: ask for a new bid price
  kPosition,      ///< P: position changes are not supported (a notice)
  kMakeInactive,  ///< I, offered for an active player
  kActivate,      ///< A, offered for an inactive player
};
/// The command of a key (letters in either case); I only for an active
/// player, A only for an inactive one.
Command CommandOfKey(Key key, bool inactive);

/// I: inactive mark 1, "-NA".
void MakeInactive(PlayerTable& table, int player);
/// A: inactive mark 0, "-OK".
void Activate(PlayerTable& table, int player);
/// A new bid price; false (nothing changed) when it does not fit 4 columns.
bool ChangeBidPrice(PlayerTable& table, int player, double price);
/// A new real team; false (nothing changed) outside 1-99.
bool ChangeRealTeam(PlayerTable& table, int player, int team);

/// The answer to the bid price question. Only a plain number is a price:
/// blanks around it, a sign, digits and a fraction ("25", "-5", "12.5",
/// ".5"). Anything else ("1,000", "1e3", "7x", "abc") would be misread if
/// its number at the start were taken, so it is refused.
struct BidAnswer {
  enum class Kind {
    kKeep,        ///< empty, or a number that is 0: the price stays
    kSet,         ///< `price` becomes the bid price
    kRefused,     ///< a number that does not fit 4 columns: the price stays
    kNotANumber,  ///< not a plain number: the price stays
  };
  Kind kind = Kind::kKeep;
  double price = 0;
  bool operator==(const BidAnswer&) const = default;
};
BidAnswer ReadBidAnswer(std::string_view answer);

}  // namespace zolp
