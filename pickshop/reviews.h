// What PICKSHOP shows of the picks and the players beside the draft: the
// slot texts of the player lists, the switches of the function-key bar
// (the bar itself is the draft loop's), the last season box, the scoring rules, the reviews of the
// picks by round (screen, printer or file) and by position, and the printout menu.
#pragma once

#include <string>

#include "common/output.h"
#include "common/ui.h"
#include "pickshop/draft_state.h"

namespace zolp {

/// The switches of the function-key bar, for the whole run.
struct DisplaySwitches {
  bool real_team_codes = true;  ///< F7: slot texts show the real team's code
  bool points = false;          ///< F8: slot texts show last year's points
  bool statistics = false;      ///< F10: the last season box follows the pointer
  bool by_points = false;       ///< "*": the player lists best points first
  bool prices = false;          ///< "$": slot texts show bid price and tier for points
};

/// The 20-character slot text of entry `entry`: his name with the overlays
/// the switches ask for; `by_position` adds the position code overlay of the
/// review by position. With prices on (not in the review), "$", the whole
/// bid price in three columns (999 at most), "/" and the draft tier (blank
/// for tier 0) stand in columns 15-20 in place of the points, and the real
/// team's code moves to 11-14: "Abbott, Ji-CAL$ 32/1".
std::string SlotText(const DraftState& draft, const DisplaySwitches& display, int entry,
                     bool by_position = false);

/// The "LAST YEAR" box of entry `entry`: his name's first 11 characters at
/// row 12, column 1, and the framed box of 8 lines of 9 columns from row 14,
/// column 2.
void ShowLastSeasonBox(Ui& ui, const DraftState& draft, int entry);

/// F6: the scoring rules screen, then a key; the caller draws its screen
/// again.
void ShowScoringRules(Ui& ui);

/// The review of the picks by round, rounds 1 .. last_round, to `target`
/// (pauses on the screen, the full-page warning and form feed on the
/// printer; after a printer fault a key prints it again, Escape gives it up
/// and the end says it was not printed). `user_team_name` heads the user's
/// column.
void ReviewByRound(Ui& ui, const DraftState& draft, const std::string& user_team_name,
                   const OutputTarget& target, int last_round);
/// F4: clears the screen, asks where the review goes (ChooseOutput; Escape
/// cancels it), clears the screen and reviews rounds 1 .. last_round.
void ReviewByRoundKey(Ui& ui, const DraftState& draft, const std::string& user_team_name,
                      int last_round);
/// F5 and the printout menu: each side's picks of rounds 1 .. last_round by
/// position in the three list boxes, one side after the other, a key each.
void ReviewByPosition(Ui& ui, const DraftState& draft, const DisplaySwitches& display,
                      int last_round);
/// The printout menu (the end of a draft, quitting, the computer running
/// out of players): reviews of rounds 1 .. last_round until the user wants
/// no more.
void PrintoutMenu(Ui& ui, const DraftState& draft, const DisplaySwitches& display,
                  const std::string& user_team_name, int last_round);

}  // namespace zolp
