// Fixed-width input fields edited in place on the screen.
#pragma once

#include <string>
#include <utility>

#include "common/ui.h"

namespace zolp {

inline constexpr std::uint8_t kFillChar = 176;

/// Edits `buffer` (exactly box.width characters) at box.top, box.left. Ends on
/// Enter, Escape (result.esc), Tab (result.tab), F2-F10, and in form mode on Up
/// (result.up) or Down (result.tab).
void EditField(Ui& ui, std::string& buffer);

/// Draws a box of the given colour around a one-line field at (top, left),
/// shows the buffer there and edits it.
void EditBoxedField(Ui& ui, int top, int left, int colour, std::string& buffer);

/// The edited text without its trailing blanks and fill characters, and its
/// length.
std::pair<std::string, int> TrimField(const std::string& buffer);

}  // namespace zolp
