// What every program does with its Ui before its first screen.
#pragma once

#include <string_view>

#include "common/ui.h"

namespace zolp {

/// The start of a program's run: the standard key prompt "Hit any key to
/// continue"; every box in colour 7 until COLORS.QPM says otherwise
/// (a missing or unreadable colour file keeps them); `help_file` for F1;
/// messages and prompts on `prompt_row`. Then the screen is cleared.
void StartUi(Ui& ui, std::string_view help_file, int prompt_row);

}  // namespace zolp
