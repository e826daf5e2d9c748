/*
 * Checks DOS names and matches them against wildcard patterns. Both checks share one routine that
 * differs only in admitting wildcards. Matching splits pattern and name at the first point, brings
 * each part to a fixed width in upper case and compares position by position; it does not check
 * legality itself, so callers do that first.
 */
#include "platform/dos_pattern.h"

#include <cstddef>

namespace zolp {

namespace {

constexpr std::size_t kBaseWidth = 8, kExtWidth = 3;

bool IsNameChar(char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Checks base and extension lengths and the characters of both; `wild`
// admits '*' and '?'.
bool IsLegal(std::string_view text, bool wild) {
  std::size_t point = text.find('.');
  std::string_view base = text.substr(0, point);
  std::string_view ext = point == std::string_view::npos ? "" : text.substr(point + 1);
  // A wildcard counts towards the width like any character, so "ABCDEFGH*" is refused for its
  // nine.
  if (base.empty() || base.size() > kBaseWidth || ext.size() > kExtWidth) return false;
  auto legal = [wild](char c) { return IsNameChar(c) || (wild && (c == '*' || c == '?')); };
  for (char c : base) {
    if (!legal(c)) return false;
  }
  for (char c : ext) {
    if (!legal(c)) return false;  // a second point lands here too
  }
  return true;
}

// One part in the fixed-width form DOS compares: padded with blanks, and a
// '*' turned into '?' up to the end of the part.
std::string Fixed(std::string_view part, std::size_t width) {
  std::string out(width, ' ');
  for (std::size_t i = 0; i < part.size() && i < width; ++i) {
    if (part[i] == '*') {
      for (std::size_t j = i; j < width; ++j) out[j] = '?';
      break;
    }
    out[i] = Upper(part[i]);
  }
  return out;
}

// Padding makes the end of a part comparable: "MA?" matches "MA" because '?' accepts the blank,
// but not "MASTER", where the pattern's fourth position is a blank against 'T'.
bool PartMatches(std::string_view pattern, std::string_view name, std::size_t width) {
  std::string p = Fixed(pattern, width), n = Fixed(name, width);
  for (std::size_t i = 0; i < width; ++i) {
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

void Split(std::string_view text, std::string_view& base, std::string_view& ext,
           std::string_view no_point_ext) {
  std::size_t point = text.find('.');
  base = text.substr(0, point);
  ext = point == std::string_view::npos ? no_point_ext : text.substr(point + 1);
}

}  // namespace

std::string DosUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

bool IsDosName(std::string_view name) {
  return IsLegal(name, false);
}

bool IsDosPattern(std::string_view pattern) {
  return IsLegal(pattern, true);
}

bool DosPatternMatches(std::string_view pattern, std::string_view name) {
  std::string_view pattern_base, pattern_ext, name_base, name_ext;
  Split(pattern, pattern_base, pattern_ext, "*");
  Split(name, name_base, name_ext, "");
  return PartMatches(pattern_base, name_base, kBaseWidth) &&
         PartMatches(pattern_ext, name_ext, kExtWidth);
}

}  // namespace zolp
