// Free agents: a player missing from the player data base, typed in by the
// user on his turn (F3), becomes a new entry of the pool and a new record at
// the end of the data base.
#pragma once

#include <optional>
#include <string>

#include "browser/browser_form.h"
#include "common/ui.h"
#include "pickshop/draft_state.h"

namespace zolp {

/// What the user typed and chose for a free agent.
struct FreeAgentForm {
  std::string name;   ///< 20 characters, as typed
  int position = 0;   ///< 1-8
  int real_team = 0;  ///< the team number in play
};

/// F3 (outside sample mode): counts the attempt against the free-agent
/// slots, asks for the name at row 24, column 42, the position in the
/// position box (with the counts of `team`, the team being picked for) and
/// the real team in the real-team menu. Returns nothing when the user
/// cancelled or no slot is left (its notice shown).
std::optional<FreeAgentForm> AskFreeAgent(Ui& ui, DraftState& draft, const BrowserForm& form,
                                          int team);

/// Adds the free agent to the pool and appends his 80-character record to
/// the season's data base, whole and synced, only onto a data base of whole 82-byte
/// records. Returns his entry; 0 when the data base is not whole records (a
/// plain notice is shown and nothing is changed) or the pool is full.
int EnterFreeAgent(Ui& ui, DraftState& draft, const FreeAgentForm& agent);

}  // namespace zolp
