// The lists POOLFIX shows in the player browser: the players of one fantasy
// position or of one real team, one 20-character line per player.
//
// A line starts from the player's name field (columns 11-30 of his record,
// blank-padded to 20) with the editor's marker at characters 14-16 ("-NA" for
// an inactive player, "-OK" for one activated during this run), and tags are
// written over it, each "-" and a short text:
//
//   list      team tag       new position (F3)   bid price (F4)
//   position  17-20 team     14-16 assigned      11-16, or 8-13 with F3 on
//   team      18-20 position 15-17 assigned      12-17, or 9-14 with F3 on
//
// The team tag is the real team's code (up to three characters), the
// position tags the two-character codes of the position table, the price the
// number right-aligned in five characters (a fraction as its decimal form,
// " 12.5"; a wider number keeps its last five). A tag shorter than its space covers only its own
// characters; a longer one is cut to the space. So with both displays on, a position-list line is
// name 1-7, price 8-13, new position 14-16, team 17-20.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/player_base.h"
#include "gamedata/position_table.h"
#include "gamedata/team_file.h"

namespace zolp {

inline constexpr int kMaxListLines = 200;
inline constexpr int kListLineWidth = 20;

/// The instruction on the message row while a list is browsed.
inline constexpr std::string_view kBrowsePrompt =
    "Move the pointer to the player you want and use the space bar to select";

/// The editor's mark of a player, shown in his name (never written to the
/// file): inactive players carry "-NA" from the start, players the user
/// activates carry "-OK".
enum class NameMarker : std::uint8_t { kNone, kInactive, kActivated };

/// The name field as the lists show it: 20 characters, with the marker's text
/// at characters 14-16.
std::string MarkedName(std::string_view name_field, NameMarker marker);

/// The two display switches of POOLFIX's lines (F3 and F4), off at start.
struct DisplayFlags {
  bool new_position = false;  ///< tag with the assigned position
  bool bid_price = false;     ///< tag with the bid price
  bool operator==(const DisplayFlags&) const = default;
};

enum class ListKind { kPosition, kTeam };

/// The browser's list, built afresh before every display.
struct PlayerList {
  std::array<std::string, kMaxListLines> line;  ///< line n at [n - 1]
  std::array<int, kMaxListLines> player{};      ///< player (entry) number of line n at [n - 1]
  int count = 0;                                ///< lines held, 0-200
  int dropped = 0;                              ///< players of the team past the 200th, not listed
  std::string title;                            ///< shown at row 1 above the list columns
  bool best_first = false;                      ///< sorted by points, not in file order

  /// The player of line n; 0 outside 1 .. count.
  int PlayerOfLine(int n) const;
};

/// What POOLFIX's lines are made from.
struct ListSource {
  const PlayerBase& players;
  const TeamTable& teams;               ///< read for both leagues
  const PositionTable& positions;       ///< set up for both leagues (position 8 "Outfield/DH")
  std::span<const NameMarker> markers;  ///< entry n at [n - 1]; entries past the end have none
  DisplayFlags flags;
};

/// The 20-character line of `player` (an entry number) in a list of `kind`.
std::string FormatPlayerLine(const ListSource& source, ListKind kind, int player);

/// The title of a position's list: the long name with "s" appended, except
/// First Base, Second Base and Third Base ("Starting Pitchers",
/// "Outfield/DHs").
std::string PositionListTitle(const PositionTable& positions, int position);

/// The players of data-base position `position` (1-8), in file order, the
/// inactive ones included.
void BuildPositionList(const ListSource& source, int position, PlayerList& list);

/// The players whose real team number is `team`, in file order, the inactive
/// ones included; titled with the team's padded name. Team 0 lists the
/// players without a team under an empty title.
void BuildTeamList(const ListSource& source, int team, PlayerList& list);

}  // namespace zolp
