// Box colours and the colour file.
//
// COLORS.QPM is one line ended by CR LF: seven two-character fields holding
// the colour numbers of ColourTable entries 1-7 (the four Working Boxes
// first), then "Y" once the colour chooser has written it. A field is read
// as the number it spells; a field without digits counts 0, and a box of
// colour 0 is drawn in colour 7.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/ui.h"

namespace zolp {

inline constexpr const char* kColourFile = "COLORS.QPM";

/// Names of colours 1-15, seven characters each (entry 0 unused).
extern const std::array<const char*, 16> ColourNames;

/// Fills the table from COLORS.QPM; a file that cannot be read leaves it
/// unchanged, an empty file gives the Working Boxes 9, 10, 12 and 14.
void ReadColourFile(FileSystem& files, ColourTable& table);
/// Fills the table from the content of a colour file that was read, as
/// ReadColourFile does. The fields are those of the first line by the suite's
/// line rule (platform/text_lines.h), so a lone CR is part of the line; a
/// file without a line (empty, or only the end-of-file mark) counts as empty.
void ParseColourFile(std::string_view content, ColourTable& table);
/// Replaces COLORS.QPM with the table's seven fields and the "Y".
void WriteColourFile(FileSystem& files, const ColourTable& table);
/// The line WriteColourFile writes: entries 1-7 as two digits each (0 for
/// one outside 0-99), then "Y".
std::string ColourFileLine(const ColourTable& table);

/// Frames the area of `lines` rows and `width` columns whose top-left inner
/// cell is (top, left). The joined style makes the left side part of a frame
/// drawn just before, to the left.
void DrawBox(Screen& screen, int top, int left, int width, int lines, int colour,
             bool joined = false);

}  // namespace zolp
