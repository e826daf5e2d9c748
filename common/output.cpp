/*
 * Asks for the output target in a loop that ends with a choice or with Escape at the first
 * question. Backing out of the file name or of the overwrite check starts the loop again, and
 * last_target changes just before a target is returned.
 */
#include "common/output.h"

#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"

namespace zolp {

std::optional<OutputTarget> ChooseOutput(Ui& ui) {
  const int row = ui.prompt_row == 0 ? 24 : ui.prompt_row;
  // ShowPrompt and ClearRow work on ui.message_row, so it is switched here and put back at each
  // return.
  MessageRowFor on_row(ui, row);
  for (;;) {
    ShowPrompt(ui, "Direct output to Screen, Printer, or File (S/P/F) ");
    Key k = WaitKey(ui);
    if (IsEscape(k)) return std::nullopt;
    // An arrow key, for example, becomes 0, matches neither letter and so means the screen.
    char c = k.extended() ? 0 : static_cast<char>(k.ch);
    OutputTarget target = OutputTarget::Screen();
    if (c == 'p' || c == 'P') {
      target = OutputTarget::Printer();
    } else if (c == 'f' || c == 'F') {
      ClearRow(ui);
      const std::string ask = "Enter the name of the file for output ";
      PrintAt(ui, row, 1, ask);
      ui.m.screen.ShowCursor(true);
      std::string buffer(30, ' ');
      if (EditField(ui, {.row = row, .column = static_cast<int>(ask.size()) + 1}, buffer)
              .escaped()) {
        continue;
      }
      auto [name, length] = TrimField(buffer);
      if (length == 0) continue;
      std::optional<std::string> confirmed = ConfirmOverwrite(ui, name);
      if (!confirmed) continue;
      target = OutputTarget::File(*confirmed);
    }
    ui.output.last_target = target.name;
    ClearRow(ui);
    return target;
  }
}

}  // namespace zolp
