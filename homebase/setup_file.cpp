// Choosing the setup file (the pool) and the sample rules screen.
#include <cctype>
#include <string_view>

#include "common/colours.h"
#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"
#include "gamedata/scoring_rules.h"
#include "gamedata/setup_record.h"
#include "homebase/homebase.h"

namespace zolp {
namespace {

// The list of setup files and the lines around it (steps that are repeated
// without clearing the screen).
void ShowSetupChoices(Homebase& hb) {
  // The prompts appear only when PrintListing reports kListed. The first goes one row below
  // wherever the cursor ended up, so it moves with the length of the list.
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  s.Locate(1, 1);
  if (PrintListing(ui, "*.crl") == Listing::kListed) {
    PromptAt(ui, s.cursor_row() + 1, "The above files are available setup files");
    if (!hb.shared_setup_file_name.empty()) {
      MessageAt(ui, 17, "Current setup filename is: " + hb.setup_name);
    }
    PromptAt(ui, 25, "Enter the setup filename of this draft.");
  }
}

void ShowSetupHelp(Homebase& hb) {
  Ui& ui = hb.ui;
  if (hb.module_requested) {
    MessageAt(ui, 7, "You may not enter this module until you have completed setup of this draft");
    MessageAt(ui, 8, "and entered the correct name for a file that is currently accessible.");
  }
  MessageAt(ui, 19, "The setup filename may be any name up to 8 characters long.");
  MessageAt(ui, 20, "This file contains data that is used to store data for a contest submission.");
  MessageAt(ui, 21, "Use letters or numbers. Do not use spaces or include the extension (.CRL)");
  MessageAt(ui, 22, "If you want to use the sample files, you may hit the ENTER key.");
}

}  // namespace

// Returns false only when Escape comes while name_entered is false, which RunSystemUtilities takes
// as the end of the session. True does not promise that the file exists: callers must look at
// hb.setup_missing.
bool ChooseSetupFile(Homebase& hb) {
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  bool fresh = true;  // start again from a cleared screen
  bool list = true;   // show the list of setup files again
  for (;;) {
    if (fresh) {
      s.Clear();
      // Clearing the flag here is why the Escape branch below has to probe the current file again.
      hb.setup_missing = false;
    }
    if (fresh || list) ShowSetupChoices(hb);
    fresh = list = false;
    ShowSetupHelp(hb);

    // Blank again on every pass, so a refused name has to be typed anew.
    std::string buffer(8, ' ');
    if (EditBoxedField(ui, {.row = 12, .column = 36, .uppercase = true}, ui.colours[3], buffer)
            .escaped()) {
      // Also reached after a "Try again" answer, since that resets name_entered.
      if (!hb.name_entered) {
        for (int row = 20; row <= 24; ++row) ClearScreenRow(ui, row);
        return false;
      }
      if (!hb.shared_setup_file_name.empty()) {
        // Backing out keeps the current setup; a new one that was never saved
        // is still missing, and the modules must go on waiting for it.
        hb.setup_missing = !ProbeFile(ui, hb.shared_setup_file_name, /*quiet=*/true);
        return true;
      }
      // A name was entered but no setup file is held, so there is nothing to go back to and the
      // question is repeated.
      ui.m.Beep();
      ClearScreenRow(ui, 15);
      PromptAt(ui, 15, "You must enter something as a name - any 1 to 8 characters will do.");
      list = true;
      continue;
    }

    auto [name, length] = TrimField(buffer);
    std::string candidate;
    // Plain Enter reuses the last file, which is stored with its extension already on. After "Try
    // again" name_entered is false, so Enter means SAMPLE instead of the name just turned down.
    if (length == 0 && hb.name_entered && !hb.last_setup_file.empty()) {
      candidate = hb.last_setup_file;
    } else {
      if (length == 0) name = "SAMPLE";
      // Set before the name is checked, so Escape after a refused name no longer returns false.
      hb.name_entered = true;
      if (!IsSetupName(name)) {
        ui.m.Beep();
        PromptAt(ui, ui.prompt_row,
                 "Use letters or numbers - don't include .CRL - no leading or middle spaces!");
        continue;
      }
      // The setup name changes only once the candidate is taken (below).
      if (name == "SAMPLE") ShowSampleRules(hb);
      candidate = name + kSetupExtension;
      hb.last_setup_file = candidate;
    }

    // setup_missing is already false here, cleared on the first pass. For MYPOOL.CRL the shared
    // name keeps the extension and setup_name becomes MYPOOL.
    if (ProbeFile(ui, candidate, /*quiet=*/true)) {
      hb.shared_setup_file_name = candidate;
      hb.setup_name = ParseSetupName(candidate).base;
      return true;
    }
    s.Clear();
    MessageAt(ui, 12, "You have entered a name which currently does not exist.");
    PromptAt(ui, 14, "Do you want to use this for a New setup or Try again (N/T)? ");
    Key k = WaitKey(ui);
    // Only T or t goes back; other answers, Enter and Escape among them, count as New.
    if (k.ch == 'T' || k.ch == 't') {
      hb.name_entered = false;
      fresh = true;
      continue;
    }
    hb.setup_missing = true;
    hb.shared_setup_file_name = candidate;
    hb.setup_name = ParseSetupName(candidate).base;
    return true;
  }
}

// Overwrites the whole screen and waits for a key; the caller then either returns or clears the
// screen, so nothing is restored.
void ShowSampleRules(Homebase& hb) {
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  s.Clear();
  for (const char* line :
       {"You have chosen the SAMPLE files supplied with GRENNICK FANTASY DRAFT.", "",
        "The scoring rules used THIS YEAR (same as last year) in ZOLP are:", ""}) {
    s.PrintLine(line);
  }
  for (std::string_view line : kPitcherRuleLines) s.PrintLine(line);
  // Fixed text, to be kept in step with the rule lines by hand: 20 wins count 200, so 10 each, and
  // 172 strikeouts count one each.
  s.PrintLine("   For Example - Varno (20 Ws, 172 Ks, 3.10 ERA) = 200+172+290= 662 points");
  s.PrintLine("");
  for (std::string_view line : kHitterRuleLines) s.PrintLine(line);
  s.PrintLine(" For Example - Harbisch (100/158/125/3/.291) = 100+158+125+3+291= 677 points");
  s.PrintLine("");
  PromptAt(ui, ui.prompt_row, ui.key_prompt);
  WaitKey(ui);
}

}  // namespace zolp
