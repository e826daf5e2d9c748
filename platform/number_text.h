// Numbers in running text and in the fixed-width fields of the suite's files.
#pragma once

#include <string>
#include <string_view>

namespace zolp {

/// A number turned into text: a blank for a non-negative number (the sign
/// place) or "-", then the digits.
std::string NumberText(long n);

/// A number with a fraction turned into text the same way: the sign place,
/// then its shortest decimal form without an exponent (" 12.5", " 0.5",
/// "-5", " 25").
std::string DecimalText(double x);

/// The value a numeric field spells: leading blanks skipped, an optional
/// sign, then digits up to the first other character; no digits gives 0.
/// Values beyond the int range are held at its limits.
long ReadNumber(std::string_view field);

/// The same for a number that may have a fraction: leading blanks, a sign,
/// digits, and a point with more digits ("12.5", " .5", "-5"); the number
/// ends at the first other character, and no digits give 0.
double ReadDecimal(std::string_view field);

/// The last `width` characters of text, padded on the left with blanks.
std::string RightAligned(std::string_view text, std::size_t width);

}  // namespace zolp
