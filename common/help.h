// The help viewer: F1 shows the program's help file over the whole screen and
// then puts back exactly the screen that was there.
#pragma once

#include <string>
#include <string_view>

#include "common/ui.h"

namespace zolp {

/// The screen is parked here while help is shown, then the file is removed.
inline constexpr const char* kScreenSaveFile = "tmqSCR.TMP";

/// Shows ui.help.file_name and returns with the earlier screen restored.
void ShowHelp(Ui& ui);

/// A line of a help file as it is shown: each tab stands for the blanks up
/// to the next multiple of eight columns.
std::string ExpandTabs(std::string_view line);

/// The screen-save file's layout: 25 x 80 pairs of character and attribute
/// bytes, row by row, then cursor row, cursor column and a visible byte.
std::string EncodeScreen(const ScreenImage& image);
bool DecodeScreen(const std::string& bytes, ScreenImage& image);

}  // namespace zolp
