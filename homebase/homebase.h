// HOMEBASE: the program the user starts, with the main menu ("DRAFTING
// MENU"), the setup file and entry form, and the hand-over to the other
// programs of the suite.
#pragma once

#include <string>

#include "common/ui.h"
#include "gamedata/season.h"

namespace zolp {

/// What HOMEBASE keeps for one run.
struct Homebase {
  explicit Homebase(Machine& m) : ui(m) {}
  Ui ui;
  Season season = Season::Default();   ///< the season of the folder, found by the diskette
  std::string shared_setup_file_name;  ///< e.g. MYPOOL.CRL; empty until chosen
  std::string setup_name;              ///< the same without its extension
  std::string last_setup_file;         ///< last accepted setup file, for Enter on an empty name
  bool setup_missing = false;          ///< the setup file of setup_name does not exist yet
  bool module_requested = false;       ///< the setup prompt was reached from a module
  bool name_entered = false;           ///< a name was accepted at the setup prompt this run
};

/// Runs HOMEBASE and returns where the suite goes next (an empty program
/// when the user said farewell).
HandOverRequest RunHomebase(Machine& m, const std::string& setup_file_name);

/// The main menu cycle; returns only by a hand-over or the farewell.
HandOverRequest RunMainMenu(Homebase& hb);
/// The farewell screen; the suite then ends.
HandOverRequest SayFarewell(Homebase& hb);

/// Chooses or creates the setup file. Returns false when the suite ends with
/// the farewell (Escape before any name was accepted).
bool ChooseSetupFile(Homebase& hb);
/// The screen of scoring rules shown when the SAMPLE files are chosen.
void ShowSampleRules(Homebase& hb);
/// Menu item 1: fills in and saves the contest entry form NAME.CRL.
void RunEntryForm(Homebase& hb);

/// Shows the notice for a program that could not be started and returns the
/// way back to HOMEBASE.
HandOverRequest ReportStartFailure(Machine& m, const HandOverRequest& failed);

}  // namespace zolp
