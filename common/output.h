// Where a report goes: the screen, the printer or a file.
#pragma once

#include "common/ui.h"

namespace zolp {

inline constexpr const char* kScreenTarget = "SCRN:";
inline constexpr const char* kPrinterTarget = "LPT1:";

/// Asks "Direct output to Screen, Printer, or File (S/P/F) " on the prompt
/// row (24 when that is 0) and sets output_target with exactly one of
/// to_screen, to_printer, to_file; ui.abandon when the user pressed Escape.
void ChooseOutput(Ui& ui);

}  // namespace zolp
