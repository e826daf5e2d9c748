#include "contest/season.h"

#include <cctype>

namespace zolp {
namespace {

std::string TwoDigits(int season) {
  const int yy = season % 100;
  return std::string{static_cast<char>('0' + yy / 10), static_cast<char>('0' + yy % 10)};
}

}  // namespace

std::optional<int> ContestSeasonOf(std::string_view year_text) {
  if (year_text.size() != 4) return std::nullopt;
  int year = 0;
  for (char c : year_text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    year = year * 10 + (c - '0');
  }
  if (year < kFirstContestSeason || year > kLastContestSeason) return std::nullopt;
  return year;
}

std::string SeasonPlayerBaseName(int season) {
  return "MASTER.S" + TwoDigits(season);
}

std::string SeasonResultsName(int season) {
  return "PLAYED.S" + TwoDigits(season);
}

std::string SeasonDraftExtension(int season) {
  return "." + TwoDigits(season) + "B";
}

std::filesystem::path SeasonFolder(const std::filesystem::path& data, int season) {
  if (season == kDefaultContestSeason) return data;
  return data / "seasons" / std::to_string(season);
}

std::optional<int> SeasonOfTwoDigits(std::string_view digits) {
  if (digits.size() != 2 || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
      !std::isdigit(static_cast<unsigned char>(digits[1]))) {
    return std::nullopt;
  }
  const int season = 1900 + (digits[0] - '0') * 10 + (digits[1] - '0');
  if (season < kFirstContestSeason || season > kLastContestSeason) return std::nullopt;
  return season;
}

}  // namespace zolp
