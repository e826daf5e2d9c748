#include "common/output.h"

#include "common/field.h"
#include "common/file_prompts.h"
#include "common/messages.h"

namespace zolp {

void ChooseOutput(Ui& ui) {
  const int row = ui.prompt_row == 0 ? 24 : ui.prompt_row;
  for (;;) {
    ui.abandon = false;
    ui.output_target = kScreenTarget;
    ui.message_row = row;
    ShowPrompt(ui, "Direct output to Screen, Printer, or File (S/P/F) ");
    ui.to_screen = ui.to_printer = ui.to_file = false;
    Key k = WaitKey(ui);
    if (ui.esc_flag) {
      ui.abandon = true;
      return;
    }
    char c = k.extended() ? 0 : static_cast<char>(k.ch);
    if (c == key::kEnter || c == 's' || c == 'S') {
      ui.to_screen = true;
    } else if (c == 'p' || c == 'P') {
      ui.output_target = kPrinterTarget;
      ui.to_printer = true;
    } else if (c == 'f' || c == 'F') {
      ui.to_file = true;
      ClearRow(ui);
      const std::string ask = "Enter the name of the file for output ";
      PrintAt(ui, row, 1, ask);
      ui.m.screen.ShowCursor(true);
      ui.box_top = row;
      ui.box_left = static_cast<int>(ask.size()) + 1;
      std::string buffer(30, ' ');
      EditField(ui, buffer);
      if (ui.esc_flag) continue;
      auto [name, length] = TrimField(buffer);
      if (length == 0) continue;
      ConfirmOverwrite(ui, name);
      if (ui.abandon) continue;
      ui.output_target = name;
    } else {
      ui.to_screen = true;
    }
    ui.last_output_target = ui.output_target;
    ClearRow(ui);
    return;
  }
}

}  // namespace zolp
