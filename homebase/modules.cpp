/*
 * Answers menu items with a beep, a notice and a wait for a key.
 */
#include "homebase/modules.h"

#include "common/messages.h"

namespace zolp {
namespace {

void NotYetAvailable(Homebase& hb) {
  Ui& ui = hb.ui;
  ui.m.Beep();
  PromptAt(ui, 24, "This function is not yet available - " + ui.key_prompt);
  WaitKey(ui);
}

}  // namespace

std::optional<HandOverRequest> RunSubmissionDiskette(Homebase& hb) {
  NotYetAvailable(hb);
  // An empty result makes RunMainMenu show the menu again.
  return std::nullopt;
}
void RunPrintQueue(Homebase& hb) {
  NotYetAvailable(hb);
}
void RunSystemUtilities(Homebase& hb) {
  NotYetAvailable(hb);
}

}  // namespace zolp
