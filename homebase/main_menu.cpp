/*
 * Runs HOMEBASE from its start to the request that names the next program. RunHomebase settles the
 * setup file, then RunMainMenu redraws the menu and carries out choices until one of them yields a
 * HandOverRequest; an empty optional from a module means back to the menu. The modules share their
 * state through Homebase, above all the setup name and the setup_missing flag, which decides
 * whether a module may start. A request with an empty program name ends the suite.
 */
#include <algorithm>

#include "common/colours.h"
#include "common/error_handler.h"
#include "common/file_prompts.h"
#include "common/menu.h"
#include "common/messages.h"
#include "common/start_up.h"
#include "gamedata/setup_record.h"
#include "homebase/homebase.h"
#include "homebase/modules.h"

namespace zolp {
namespace {

// RunMainMenu handles kPrintQueue and kUtilities itself; the other actions go through Dispatch.
enum class Action {
  kEntryForm,
  kPoolfix,
  kPickshop,
  kDiskette,
  kTallyman,
  kPrintQueue,
  kUtilities
};

// Text and action stand in one row because the menu reports a choice by its position: item 4 is
// row 3 of the table. Rows can be moved without touching the code that carries them out.
struct MenuItem {
  const char* text;
  Action action;
};

// The main menu, in the order shown.
constexpr MenuItem kMainMenu[] = {
    {"ENTER a setup file", Action::kEntryForm},
    {"CHANGE player data", Action::kPoolfix},
    {"DRAFT fantasy teams", Action::kPickshop},
    {"PREPARE a diskette for submission", Action::kDiskette},
    {"GENERATE reports", Action::kTallyman},
    {"PRINT reports that were filed", Action::kPrintQueue},
    {"System utilities", Action::kUtilities},
};

// Items 1-5 leave the menu: tell the user, then carry out the choice. Returns
// a hand-over when the item leaves HOMEBASE.
std::optional<HandOverRequest> Dispatch(Homebase& hb, Action action) {
  Ui& ui = hb.ui;
  // Goes round at most twice: the second pass happens only once the setup file exists, and then
  // the action returns.
  for (;;) {
    ClearScreenRow(ui, 22);
    MessageAt(ui, 22, "Loading your selection, one moment please ....");
    ui.message_row = ui.prompt_row;
    // The entry form has to come before the test for a missing setup file, since it is the form
    // that creates the file.
    if (action == Action::kEntryForm) {
      RunEntryForm(hb);
      return std::nullopt;
    }
    if (hb.setup_missing) {
      hb.module_requested = true;
      bool go_on = ChooseSetupFile(hb);
      hb.module_requested = false;
      if (!go_on) return SayFarewell(hb);
      // The user chose a name that still has no file. The menu comes back, where item 1 can create
      // it.
      if (hb.setup_missing) return std::nullopt;
      continue;  // the setup file is there now: carry out the same item
    }
    switch (action) {
      case Action::kPoolfix: return HandOverRequest{"POOLFIX", hb.shared_setup_file_name};
      case Action::kPickshop: return HandOverRequest{"PICKSHOP", hb.shared_setup_file_name};
      case Action::kTallyman: return HandOverRequest{"TALLYMAN", hb.shared_setup_file_name};
      case Action::kDiskette:
        if (hb.setup_name == "SAMPLE" || hb.setup_name == "sample") {
          PromptAt(ui, 22, "You may not use the sample file to create a submission diskette");
          PromptAt(ui, 24, "hit a key to return to the menu");
          WaitKey(ui);
          return std::nullopt;
        }
        // The result is passed on as it is: empty after a normal submission, or a request that
        // ends the suite when the diskette could not be written.
        return RunSubmissionDiskette(hb);
      default: return std::nullopt;
    }
  }
}

}  // namespace

HandOverRequest RunMainMenu(Homebase& hb) {
  Ui& ui = hb.ui;
  Screen& s = ui.m.screen;
  int start_item = 1;
  for (;;) {
    s.Clear();
    PrintAt(ui, 3, 33, "DRAFTING MENU");
    std::vector<std::string> texts;
    std::size_t width = 0;
    for (const MenuItem& item : kMainMenu) {
      texts.emplace_back(item.text);
      // The widest text sets the box. "PREPARE a diskette for submission" has 33 characters, so
      // left becomes (80 - 33) / 2 = 23 and the width 34.
      width = std::max(width, texts.back().size());
    }
    PromptAt(ui, ui.prompt_row, "Use F1 for help : (Esc)ape to exit : Space bar to select");
    // RunEntryForm clears the file name when a new form is left unfinished, so the line disappears
    // then even though setup_name still holds the name.
    if (!hb.shared_setup_file_name.empty()) {
      MessageAt(ui, 20, "Current setup filename is: " + hb.setup_name);
    }
    ui.message_row = ui.prompt_row;
    const MenuResult menu = BoxedMenu(ui, texts,
                                      {.top = 6,
                                       .left = (80 - static_cast<int>(width)) / 2,
                                       .width = static_cast<int>(width) + 1,
                                       .colour_entry = 2},
                                      start_item);
    // Back to the first item by default; only the branch for a missing mark below overrides it, so
    // that the menu opens again at the item the user was on.
    start_item = 1;
    if (menu.escaped()) return SayFarewell(hb);
    const int chosen = menu.marked;
    if (chosen == 0) {
      ui.m.Beep();
      ShowPrompt(ui, "Please use the space bar to make a selection - " + ui.key_prompt);
      start_item = menu.item;
      WaitKey(ui);
      ClearRow(ui);
      continue;
    }
    Action action = kMainMenu[chosen - 1].action;
    if (action == Action::kPrintQueue) {
      RunPrintQueue(hb);
      continue;
    }
    if (action == Action::kUtilities) {
      // A value here means that the utilities end HOMEBASE as well; otherwise the menu is drawn
      // again.
      if (auto end = RunSystemUtilities(hb)) return *end;
      continue;
    }
    if (auto handover = Dispatch(hb, action)) return *handover;
  }
}

HandOverRequest SayFarewell(Homebase& hb) {
  Ui& ui = hb.ui;
  // ClearRow and ShowMessage are given no row and work on message_row, so it has to be set before
  // each pair of calls.
  ui.message_row = 22;
  ClearRow(ui);
  ShowMessage(ui, "Don't forget to back up your data! If all data is in this directory, use");
  ui.message_row = 23;
  ClearRow(ui);
  ShowMessage(ui, "    COPY " + hb.setup_name + ".* d:   (where d is the destination drive)");
  ClearScreenRow(ui, 25);
  ClearScreenRow(ui, 24);
  PrintAt(ui, 24, 32, "SO LONG FOR NOW");
  ui.m.screen.ShowCursor(true);
  ui.m.screen.Locate(25, 1);
  return HandOverRequest{"", hb.shared_setup_file_name};
}

HandOverRequest RunHomebase(Machine& m, const std::string& setup_file_name) {
  Homebase hb(m);
  Ui& ui = hb.ui;
  hb.shared_setup_file_name = setup_file_name;
  // The handler also gets the setup file name, which is why the name is stored before the call and
  // not inside it.
  return RunWithErrorHandler(ui, hb.shared_setup_file_name, [&] {
    StartUi(ui, "KVX.HLP", /*prompt_row=*/25);
    // A name from the command line is checked as a typed one would be: one
    // that is no setup file name is asked for again.
    if (!hb.shared_setup_file_name.empty() && !IsSetupFileName(hb.shared_setup_file_name)) {
      hb.shared_setup_file_name.clear();
    }
    if (!hb.shared_setup_file_name.empty()) {
      hb.setup_name = ParseSetupName(hb.shared_setup_file_name).base;
      // A missing file is no error at this point. The menu still opens, and Dispatch asks for a
      // setup file when a module needs one.
      hb.setup_missing = !ProbeFile(ui, hb.shared_setup_file_name, /*quiet=*/true);
    } else if (!ChooseSetupFile(hb)) {
      return SayFarewell(hb);
    }
    return RunMainMenu(hb);
  });
}

// Runs outside RunHomebase and so needs a Ui of its own. The failed start is reported as a DOS
// "file not found" error, and the setup file name goes along so that HOMEBASE can resume with it.
HandOverRequest ReportStartFailure(Machine& m, const HandOverRequest& failed) {
  Ui ui(m);
  return GeneralErrorHandler(
      ui, DosError(dos::kFileNotFound, kWhereProgramStart, failed.program + " is missing"),
      failed.setup_file_name);
}

}  // namespace zolp
