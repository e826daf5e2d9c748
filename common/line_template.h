// Report lines laid out by a line template.
//
// A template is a line of text with fields in it; each field takes the next
// value, left to right, and everything else is copied unchanged:
//
//   ###        a number right-aligned in as many columns as there are "#"
//   ##.##      a number with as many decimals as there are "#" after the
//              point (the point and every "#" count as columns)
//   #######,   a "," right after a run of "#" puts a comma between thousands
//              and counts as one more column (here 8); "####,.##" also works
//   \    \     a text field as wide as the two backslashes and the blanks
//              between them ("\\" is 2 columns), filled from the left and
//              cut or padded with blanks
//
// A "," or "." that does not follow a run of "#" in this way, and a backslash
// that no blanks-and-backslash close, are copied like any other character.
//
// Numbers:
// - Decimals are rounded half away from zero on the number's shortest
//   decimal form, so 2.675 gives "2.68" even though the double just below
//   2.675 is what the machine holds. A number field without decimals rounds
//   a double to a whole number the same way (2.5 -> 3, -2.5 -> -3).
// - A negative number's "-" takes a column; a value that rounds to zero is
//   written without it. There is always one digit before the point ("0.50").
// - A number too wide for its field is written in full after a "%" sign,
//   with its commas and decimals ("###" with 1234 -> "%1234"), and the rest
//   of the line moves right. Infinity and NaN are written "inf" and "nan".
//
// Values:
// - A field without a value (fewer values than fields) is left blank over
//   its width; values beyond the last field are ignored.
// - A number in a text field is written as its text ("-5", "2.5"), filled
//   from the left like any text. Text in a number field is right-aligned like
//   a number's digits (so a figure kept as the characters of a record lines
//   up with the numbers) and overflows with "%" when it is too long.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zolp {

/// One value for a field of a line template: a whole number, a number with
/// decimals, or a text. Built implicitly from the values the reports hold, so
/// a call reads FormatLine(kPickLine, {round, name, team, points}). A text
/// value only refers to its characters: it must not outlive them (a value is
/// meant for one call).
struct TemplateValue {
  std::variant<long, double, std::string_view> value;

  /// Every integer type (counts, record numbers, sizes), but not bool or char.
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) TemplateValue(T n)
      : value(static_cast<long>(n)) {}
  /// Rounded to the field's decimals.
  TemplateValue(double x) : value(x) {}
  TemplateValue(std::string_view text) : value(text) {}
  TemplateValue(const std::string& text) : value(std::string_view(text)) {}
  TemplateValue(const char* text) : value(std::string_view(text)) {}
};

/// The line that `line_template` gives with `values` filled into its fields,
/// one value per field from the left (the notation is at the top of this file).
std::string FormatLine(std::string_view line_template, std::span<const TemplateValue> values);

/// The same, for the values written in the call.
inline std::string FormatLine(std::string_view line_template,
                              std::initializer_list<TemplateValue> values) {
  return FormatLine(line_template, std::span<const TemplateValue>(values.begin(), values.size()));
}

}  // namespace zolp
