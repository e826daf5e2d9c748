// The player browser on the screen: a list of players in the three list
// columns (rows 3-22, pointer at columns 13, 36 and 59), paged 60 lines at a
// time, and the real-team menu beside it. What differs between POOLFIX and
// PICKSHOP comes from the program's BrowserForm (browser_form.h); the frames
// around the columns belong to the program's main screen.
#pragma once

#include <string_view>

#include "browser/browser_form.h"
#include "browser/paging.h"
#include "browser/player_list.h"
#include "common/grid.h"
#include "common/ui.h"
#include "gamedata/team_file.h"

namespace zolp {

/// What the browser remembers from one list to the next.
struct BrowserState {
  int previous_count = 0;  ///< lines of the list browsed last; 0 at start
  /// A list has been on the screen since the columns were last blanked (set
  /// by each browse, and by the caller after a player's team changed).
  bool shown = false;
};

/// The prompt-row message of a paged list's page.
inline constexpr int kPagingRow = 25;

/// Prints one page of the list into the list columns: column c shows lines
/// first + 20 (c - 1) onwards, 20 blanks past the list's end; as many columns
/// as the form gives the whole list.
void ShowListPage(Ui& ui, const BrowserForm& form, const PlayerList& list, const Page& page);

/// Blanks the 20 rows of all three list columns, when a list has been shown
/// since the last time.
void ClearListBoxes(Ui& ui, BrowserState& state);

/// How a browse ended: the player chosen with the space bar, or none
/// (player 0) because Escape, a function key or one of the form's end keys
/// ended it (the caller acts on the key), or because a blank slot (or Enter
/// in a one-column list) did.
struct BrowseResult {
  int player = 0;
  bool escaped = false;
  int function_key = 0;  ///< 2-10 when a function key ended it
  char end_key = 0;      ///< the form's end key that ended it, if one did
  int line = 0;          ///< with an end key: the list line under the pointer (0 on a blank slot)
};

/// Shows the list under its title and lets the user walk and page it. The
/// grid starts on the page (and the slot) of `start_line`, the first line
/// unless the caller shows the list again after an end key.
BrowseResult BrowsePlayers(Ui& ui, const BrowserForm& form, BrowserState& state,
                           const PlayerList& list, int start_line = 1);

/// Draws the real-team menu without a pointer: one box per column of the
/// form's team menu (the later ones joined to the one before) and the team
/// codes in them; a slot past the teams read stays blank.
void DrawTeamBoxes(Ui& ui, const BrowserForm& form, const TeamTable& teams);

/// The real-team menu: asks `question` (the form's own question when empty)
/// on the message row and lets the user point at a team. Returns the step
/// that ended the menu; ChosenSlot of it is the team chosen with the space
/// bar, or 0.
GridStep ChooseRealTeam(Ui& ui, const BrowserForm& form, const TeamTable& teams,
                        std::string_view question = {});

}  // namespace zolp
