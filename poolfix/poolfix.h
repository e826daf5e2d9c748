// POOLFIX: the player-data editor. The user finds a player of the data base by
// fantasy position or by real team and makes him inactive or active again,
// gives him a new bid price or moves him to another real team; his record is
// rewritten as soon as his command menu closes. POOLFIX is started by
// HOMEBASE ("CHANGE player data") and hands back to it.
#pragma once

#include <optional>
#include <string>

#include "browser/browser.h"
#include "common/ui.h"
#include "gamedata/position_table.h"
#include "gamedata/setup_record.h"
#include "gamedata/team_file.h"
#include "poolfix/editor_texts.h"
#include "poolfix/player_table.h"

namespace zolp {

/// What POOLFIX keeps for one run.
struct Poolfix {
  explicit Poolfix(Machine& m) : ui(m) {}
  Ui ui;
  std::string shared_setup_file_name;  ///< as handed over, or as typed + ".CRL"
  SetupName setup;                     ///< the pool's setup name and the file read
  Season season = Season::Default();   ///< the season of the data base
  PlayerTable table;
  TeamTable teams;          ///< both leagues
  PositionTable positions;  ///< set up for both leagues (position 8 "Outfield/DH")
  PlayerList list;          ///< the list shown last
  BrowserForm form;
  BrowserState browser;
  SearchMode mode = SearchMode::kPosition;
  DisplayFlags flags;    ///< F3 and F4
  int current_team = 0;  ///< the real team listed in the team search
  /// The data base was loaded whole: records may be rewritten from here on
  /// until the hand-over.
  bool open = false;
};

/// Runs POOLFIX; it ends only by the hand-over to HOMEBASE, with the shared
/// setup file name kept.
HandOverRequest RunPoolfix(Machine& m, const std::string& setup_file_name);

/// Start-up: the setup file (asked for when none was handed over), the team
/// file, the data base. Returns a hand-over when POOLFIX ends there.
std::optional<HandOverRequest> StartEditor(Poolfix& pf);
/// The main screen, pass after pass, until the user is finished.
HandOverRequest RunMainScreen(Poolfix& pf);

/// The function-key bar on row 25, after F3 and F4 have flipped their
/// displays when pressed since the bar was last drawn (Ui::pressed_keys,
/// which it empties).
void ShowKeyBar(Poolfix& pf);
/// The command menu of one player, until Escape or a new real team closes it
/// and his record is written.
void CommandMenu(Poolfix& pf, int player);
/// "Are you finished making changes?": the hand-over to HOMEBASE, or nothing
/// when the user goes on.
std::optional<HandOverRequest> FinishQuestion(Poolfix& pf);

}  // namespace zolp
