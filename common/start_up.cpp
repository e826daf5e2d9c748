/*
 * Sets up a Ui before the first screen; default colours go in first, so the colour file can
 * override them.
 */
#include "common/start_up.h"

#include "common/colours.h"

namespace zolp {

void StartUi(Ui& ui, std::string_view help_file, int prompt_row) {
  ui.key_prompt = kKeyPrompt;
  ui.colours = ColourTable{0, 7, 7, 7, 7, 7, 7, 7};
  ReadColourFile(ui.m.files, ui.colours);
  ui.help.file_name = help_file;
  ui.prompt_row = prompt_row;
  ui.message_row = prompt_row;
  ui.m.screen.Clear();
}

}  // namespace zolp
