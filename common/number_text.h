// Numbers in running text and in the fixed-width fields of the suite's files.
#pragma once

#include <string>
#include <string_view>

namespace zolp {

/// A number turned into text: a blank for a non-negative number (the sign
/// place) or "-", then the digits.
std::string NumberText(long n);

/// The value a numeric field spells: leading blanks skipped, an optional
/// sign, then digits up to the first other character; no digits gives 0.
/// Values beyond the int range are held at its limits.
long ReadNumber(std::string_view field);

/// The last `width` characters of text, padded on the left with blanks.
std::string RightAligned(std::string_view text, std::size_t width);

}  // namespace zolp
