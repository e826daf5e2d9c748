// PICKSHOP: the draft. The user names a draft of a pool and drafts a fantasy
// team of 60 players against the computer's "Quimboes", pick by pick, from
// the player data base; every confirmed pick is appended to the draft file at
// once, so the draft can be stopped at any turn and continued later. PICKSHOP
// is started by HOMEBASE ("DRAFT fantasy teams") and hands back to it.
//
// The draft's decisions are plain functions (draft_state.h,
// computer_drafter.h, prior_picks.h); these are its screens:
//   - start-up (pickshop.cpp): the setup file, the team file, the league
//     menu, the data base loaded into the pool;
//   - the draft file dialog (name_draft.cpp): a new draft, or one continued
//     with its picks read back and shown;
//   - the draft loop (draft_loop.cpp): the draft screen, the user's turns by
//     position or by real team, the function keys, quitting and the end;
//   - the computer's turn (computer_turn.cpp): its pick announced, the
//     drafter's aid, the note that it no longer competes, and the ends of a
//     draft the computer cannot go on with.
#pragma once

#include <optional>
#include <string>

#include "browser/browser.h"
#include "common/ui.h"
#include "gamedata/setup_record.h"
#include "pickshop/computer_drafter.h"
#include "pickshop/draft_state.h"
#include "pickshop/reviews.h"

namespace zolp {

/// What PICKSHOP keeps for one run.
struct Pickshop {
  explicit Pickshop(Machine& m) : ui(m) {}
  Ui ui;
  std::string shared_setup_file_name;  ///< as handed over, or as typed + ".CRL"
  SetupName setup;                     ///< the pool's setup name and the file read
  std::string user_team_name;          ///< line 2 of the setup file, 10 characters at most
  bool sample_mode = false;            ///< setup SAMPLE: no free agents
  DraftState draft;
  std::string draft_file;  ///< NAME and the draft extension once named
  DisplaySwitches display;
  BrowserForm form;
  BrowserState browser;
  PlayerList list;  ///< the list shown last
  /// "+": the computer's picks go on without the acknowledging key, each
  /// shown for a moment (kComputerPickPauseMs).
  bool computer_picks_on = false;
  /// Row 25 says that the computer picks on: the last pick shown was the
  /// computer's with "+" on (the key bar puts it back to false).
  bool picks_on_shown = false;
};

/// The signs that end the draft's player lists (the browser's end keys):
/// "*" sorts by points, "/" finds a name, "$" shows price and tier.
inline constexpr std::string_view kDraftListKeys = "*/$";
/// How long a computer pick stands on the screen when the computer picks on.
inline constexpr int kComputerPickPauseMs = 500;

/// Runs PICKSHOP; it ends only by the hand-over to HOMEBASE, with the shared
/// setup file name (the one typed when none was handed over). The computer
/// drafter's draws are seeded from ZOLP_SEED in `env` when it is set, from
/// the machine's clock otherwise.
HandOverRequest RunPickshop(Machine& m, const std::string& setup_file_name, const EnvLookup& env);
/// The same with the process environment.
HandOverRequest RunPickshop(Machine& m, const std::string& setup_file_name);

/// Start-up: the setup file (asked for when none was handed over), the team
/// file, the league menu, the data base loaded into the pool. Returns a
/// hand-over when PICKSHOP ends there.
std::optional<HandOverRequest> StartPickshop(Pickshop& ps, const EnvLookup& env);
/// The draft file dialog: the draft named, then continued with its completed
/// rounds or started anew, its file ready for the next pick. Returns a
/// hand-over when the user backs out with Escape.
std::optional<HandOverRequest> NameDraft(Pickshop& ps);
/// The draft from where it stands to its end, or until the user quits.
HandOverRequest RunDraft(Pickshop& ps);

/// The function-key bar of the draft screen on row 25 (later messages go to
/// row 24), after the switches of the keys pressed since it was last drawn
/// (Ui::pressed_keys, which it empties) have flipped: F7 the real-team
/// codes, F8 last year's points, F10 the statistics display; F9 turns the
/// drafter's aid off.
void ShowDraftKeyBar(Pickshop& ps);

/// The hand-over back to HOMEBASE with the shared setup file name.
HandOverRequest BackToHomebase(const Pickshop& ps);

/// A pick made: its line appended to the draft file (whole and on the disk),
/// then counted in memory, so the file holds every pick the draft knows.
void WritePick(Pickshop& ps, int entry);

/// How the computer's turn ended.
struct ComputerTurn {
  /// The user turned the drafter's aid suggestions down: he picks for the
  /// computer's team in this turn.
  bool overridden = false;
  DrafterStop stop;  ///< the draft cannot go on
};
/// The turn of a computer team: its choice, announced and acknowledged when
/// a team of the draft is drafted at the keyboard, then written.
ComputerTurn ComputerPick(Pickshop& ps);
/// A draft the computer cannot go on with: its message and a key (and the
/// printout menu when it ran out of players), then the way back to
/// HOMEBASE. The draft file keeps every pick made.
HandOverRequest EndByDrafter(Pickshop& ps, const DrafterStop& stop);

/// "-" on the user's turn: the user's last pick and every pick after it,
/// named on a cleared screen, taken back after a Y: the draft file loses
/// their lines in one replacement, then the draft in memory
/// (TakeBackPicks). Without a pick of the user's to take back, a notice.
/// True when the picks were taken back.
bool TakeBackLastPick(Pickshop& ps);

/// The position box of `team` (one line per position: "SP: 3/10") framed at
/// the inner top row `top`, column 2, in the first box colour.
void DrawPositionBox(Pickshop& ps, int top, int team);

}  // namespace zolp
