// The computer drafter: on the turn of a team whose computer flag is 1 it
// chooses a position, then a player of that position.
//
// The position comes from a cascade of narrowing sets, each step deciding
// when it leaves exactly one position:
//   1. open: the positions the team has not filled;
//   2. contested: of those, the ones team 1 (the user) has not filled either
//      (none left: the computer no longer competes, and the open set stands);
//   3. urgent: of those, the ones less than half filled, or with room for
//      one player only (none: the contested set stands);
//   4. scarce: in the league's preference order, an urgent position with a
//      lone player of the active tier is taken at once; the urgent positions
//      with more of them narrow the set; when no position at all has players
//      of the active tier, the tier advances and the cascade starts again;
//   5. in preference order, the first urgent position where the team has no
//      player yet and that was not just suggested in this turn;
//   6. in preference order, the first urgent position.
// The player is one of the available players of the best tier left at that
// position, drawn at random with a bias to the first in file order.
//
// Three situations cannot arise in a draft the program plays by its rules
// and end the draft: the team has no open position, no tier is left to
// advance to, or the chosen position has no player of tiers 1-8 left. They
// are results here; the draft file keeps every pick recorded before.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "pickshop/draft_state.h"

namespace zolp {

/// The preference order of positions for a league choice, best first, as 8
/// position digits: both leagues "37812456", American "73581264",
/// National "35726184". The same in every round.
std::string_view PreferenceOrder(LeagueChoice league);

/// Why the computer drafter ends a draft (kNone: it does not).
enum class DrafterEnd {
  kNone,
  kEveryonePicked,   ///< the team has no open position
  kNoTierLeft,       ///< the active tier would pass 8
  kRanOutOfPlayers,  ///< no player of tiers 1-8 left at the chosen position
};
/// How the computer drafter ended the draft, with the position it could not
/// fill when it ran out of players.
struct DrafterStop {
  DrafterEnd end = DrafterEnd::kNone;
  int position = 0;
};
/// The message of an end, without the "Hit any key to continue" the screen
/// adds ("ran out" names the position by its number as text).
std::string DrafterEndMessage(const DrafterStop& stop);

/// Raises the active tier and counts each position's available listed
/// players of it. kNoTierLeft, and nothing changed, when it would pass 8.
DrafterEnd AdvanceTier(PlayerPool& pool);

struct PositionChoice {
  int position = 0;
  DrafterEnd end = DrafterEnd::kNone;
};
/// The position the computer fills next for `team`. `last_position` is the
/// position suggested before in this turn (0 for none). May advance the
/// active tier and make the no-longer-competing note due.
PositionChoice ChoosePosition(DraftState& state, int team, int last_position);

struct PlayerChoice {
  int entry = 0;
  DrafterEnd end = DrafterEnd::kNone;
};
/// A player of `position` for the computer: the available players of the
/// position's list from the active tier down to tier 8, the first tier that
/// has any; one of n > 1 candidates is drawn (DrawCandidate), one alone is
/// taken without a draw. Players in `excluded` (earlier suggestions of this
/// turn) are passed over.
PlayerChoice ChoosePlayer(DraftState& state, int position, std::span<const int> excluded = {});

struct Suggestion {
  int entry = 0;
  int position = 0;
};
/// What the computer offers on its team's turn: one pick, or with the
/// drafter's aid on up to three different ones (the first is its own
/// choice). When a second or third cannot be found the ones before stand;
/// when not even the first can, the draft ends (`stop`).
struct ComputerChoice {
  std::array<Suggestion, 3> suggestion{};
  int count = 0;
  DrafterStop stop;
};
/// The choice for the team whose turn it is. No pick is recorded; the
/// active tier may advance and the no-longer-competing note become due.
ComputerChoice ChooseComputerPick(DraftState& state);

/// After a computer pick is recorded: whether to show the note that the
/// computer no longer competes for any position now. True once a run, and
/// only in a draft with a team at the keyboard (it is meant for the user).
bool TakeCompetingNote(DraftState& state);

/// One turn of a computer team without the keyboard: its first choice is
/// handed to `write` as a pick line, then recorded. The draft must not be
/// complete.
DrafterStop PlayComputerTurn(DraftState& state, const std::function<void(std::string_view)>& write);

/// Plays the computer teams' turns from where the draft stands until it is
/// complete, the drafter ends it, or a team at the keyboard has the turn;
/// each pick line goes to `write` before the pick is recorded. An
/// all-computer draft runs to its end.
DrafterStop PlayComputerDraft(DraftState& state,
                              const std::function<void(std::string_view)>& write);

}  // namespace zolp
