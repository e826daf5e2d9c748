/*
 * Turns years and two-digit extensions into contest seasons, answering nothing for text that is
 * not one, and builds file names and the folder from a season number taken as given.
 */
#include "contest/season.h"

#include <cctype>

#include "gamedata/season.h"

namespace zolp {

std::optional<int> ContestSeasonOf(std::string_view year_text) {
  // Exactly four characters, so the sum below stays under 10000 and cannot overflow.
  if (year_text.size() != 4) return std::nullopt;
  int year = 0;
  for (char c : year_text) {
    // The cast is needed because isdigit is undefined for a negative char.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    year = year * 10 + (c - '0');
  }
  if (year < kFirstContestSeason || year > kLastContestSeason) return std::nullopt;
  return year;
}

// The names come from the suite's one description of a season.
std::string SeasonPlayerBaseName(int season) {
  return Season{season}.PlayerBaseName();
}

std::string SeasonResultsName(int season) {
  return "PLAYED.S" + Season{season}.Digits();
}

std::string SeasonDraftExtension(int season) {
  return Season{season}.DraftExtension(LeagueChoice::kBoth);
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
  // The century is fixed: "85" gives 1900 + 80 + 5 = 1985.
  const int season = 1900 + (digits[0] - '0') * 10 + (digits[1] - '0');
  if (season < kFirstContestSeason || season > kLastContestSeason) return std::nullopt;
  return season;
}

}  // namespace zolp
