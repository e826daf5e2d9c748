#include "common/line_template.h"

#include <charconv>
#include <cmath>

#include "platform/number_text.h"

namespace zolp {
namespace {

/// A number field of a template.
struct NumberField {
  std::size_t width = 0;     ///< columns, commas and point included
  std::size_t decimals = 0;  ///< digits after the point; 0 means no point
  bool commas = false;       ///< a comma between thousands
};

/// Digits of a magnitude, before and after the point, and its sign.
struct Digits {
  std::string whole;
  std::string fraction;
  bool negative = false;
};

Digits DigitsOf(long n) {
  // Through unsigned, so that the most negative long has a magnitude too.
  unsigned long magnitude = n < 0 ? 0UL - static_cast<unsigned long>(n) : n;
  return {std::to_string(magnitude), "", n < 0};
}

Digits DigitsOf(double x) {
  // The shortest fixed text that reads back as x: the decimal number the
  // caller meant, which is what gets rounded.
  char buffer[400];
  std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed);
  std::string_view text(buffer, r.ptr - buffer);
  std::size_t point = text.find('.');
  if (point == std::string_view::npos) return {std::string(text), "", std::signbit(x)};
  return {std::string(text.substr(0, point)), std::string(text.substr(point + 1)), std::signbit(x)};
}

/// Rounds to `decimals` digits after the point, half away from zero.
void Round(Digits& d, std::size_t decimals) {
  if (d.fraction.size() <= decimals) {
    d.fraction.resize(decimals, '0');
    return;
  }
  bool up = d.fraction[decimals] >= '5';
  d.fraction.resize(decimals);
  if (!up) return;
  std::string all = d.whole + d.fraction;
  std::size_t i = all.size();
  while (i > 0 && all[i - 1] == '9') all[--i] = '0';
  if (i == 0) {
    all.insert(all.begin(), '1');
  } else {
    ++all[i - 1];
  }
  d.whole = all.substr(0, all.size() - decimals);
  d.fraction = all.substr(all.size() - decimals);
}

std::string WithCommas(const std::string& whole) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

/// Sign, digits (with commas between thousands when asked) and fraction.
std::string SignedText(const Digits& d, bool commas) {
  bool zero = d.whole == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
  std::string text = d.negative && !zero ? "-" : "";
  text += commas ? WithCommas(d.whole) : d.whole;
  if (!d.fraction.empty()) text += "." + d.fraction;
  return text;
}

/// A number's text as short as it reads ("-5", "2.5"), for a text field.
std::string PlainText(const TemplateValue& value) {
  if (const long* n = std::get_if<long>(&value.value)) return SignedText(DigitsOf(*n), false);
  double x = std::get<double>(value.value);
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  return SignedText(DigitsOf(x), false);
}

void WriteNumber(std::string& out, const TemplateValue* value, const NumberField& field) {
  if (value == nullptr) {
    out.append(field.width, ' ');
    return;
  }
  std::string text;
  if (const std::string_view* s = std::get_if<std::string_view>(&value->value)) {
    text = *s;
  } else if (const long* n = std::get_if<long>(&value->value)) {
    Digits d = DigitsOf(*n);
    Round(d, field.decimals);
    text = SignedText(d, field.commas);
  } else if (double x = std::get<double>(value->value); std::isfinite(x)) {
    Digits d = DigitsOf(x);
    Round(d, field.decimals);
    text = SignedText(d, field.commas);
  } else {
    text = PlainText(*value);
  }
  if (text.size() > field.width) {
    out += '%';
    out += text;
  } else {
    out += RightAligned(text, field.width);
  }
}

void WriteText(std::string& out, const TemplateValue* value, std::size_t width) {
  std::string text;
  if (value != nullptr) {
    if (const std::string_view* s = std::get_if<std::string_view>(&value->value)) {
      text = s->substr(0, width);
    } else {
      text = PlainText(*value).substr(0, width);
    }
  }
  out += text;
  out.append(width - text.size(), ' ');
}

}  // namespace

std::string FormatLine(std::string_view line_template, std::span<const TemplateValue> values) {
  std::string out;
  out.reserve(line_template.size() + 8);
  std::size_t next_value = 0;
  auto take = [&]() -> const TemplateValue* {
    return next_value < values.size() ? &values[next_value++] : nullptr;
  };
  const std::size_t size = line_template.size();
  std::size_t i = 0;
  while (i < size) {
    char c = line_template[i];
    if (c == '#') {
      std::size_t start = i;
      NumberField field;
      while (i < size && line_template[i] == '#') ++i;
      if (i < size && line_template[i] == ',') {
        field.commas = true;
        ++i;
      }
      if (i + 1 < size && line_template[i] == '.' && line_template[i + 1] == '#') {
        ++i;
        while (i < size && line_template[i] == '#') {
          ++field.decimals;
          ++i;
        }
      }
      field.width = i - start;
      WriteNumber(out, take(), field);
    } else if (c == '\\') {
      std::size_t end = i + 1;
      while (end < size && line_template[end] == ' ') ++end;
      if (end < size && line_template[end] == '\\') {
        WriteText(out, take(), end - i + 1);
        i = end + 1;
      } else {
        out += c;
        ++i;
      }
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace zolp
