// The help viewer: F1 shows the program's help file over the whole screen and
// then puts back exactly the screen that was there.
#pragma once

#include <string>

#include "common/ui.h"

namespace zolp {

/// The screen is parked here while help is shown, then the file is removed.
inline constexpr const char* kScreenSaveFile = "tmqSCR.TMP";

/// Shows ui.help.file_name and returns with the earlier screen restored.
void ShowHelp(Ui& ui);

/// The screen-save file's layout: 25 x 80 pairs of character and attribute
/// bytes, row by row, then cursor row, cursor column and a visible byte.
std::string EncodeScreen(const ScreenImage& image);
bool DecodeScreen(const std::string& bytes, ScreenImage& image);

}  // namespace zolp
