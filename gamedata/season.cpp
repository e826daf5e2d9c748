/*
 * Converts between a season and the file names that carry its two digits. Season builds names and
 * extensions from the year played; SeasonOfPlayerBaseName goes the other way, and DataBaseSeasons
 * and SeasonOfFolder apply it to a folder's listing to settle which season is played. The digits
 * drop the century, so reading them back depends on the fixed window of a hundred years.
 */
#include "gamedata/season.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"

namespace zolp {

namespace {

constexpr std::string_view kPlayerBaseStem = "MASTER.S";
constexpr std::string_view kPlayedBaseStem = "PLAYED.S";
/// Two digits name a season of 1950-2049.
constexpr int kFirstOfTheWindow = 1950;

char Upper(char c) {
  // toupper is undefined for negative values, which a plain char above 127 can have; hence the
  // cast.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<LeagueChoice> LeagueOfLetter(char letter) {
  switch (Upper(letter)) {
    case 'B': return LeagueChoice::kBoth;
    case 'A': return LeagueChoice::kAmerican;
    case 'N': return LeagueChoice::kNational;
    default: return std::nullopt;
  }
}

std::string Season::Digits() const {
  // The remainder of a negative year is negative in C++; adding 100 brings it into 0-99. 1990
  // gives 90, and 2005 gives 5, written "05".
  const int yy = ((played % 100) + 100) % 100;
  return {static_cast<char>('0' + yy / 10), static_cast<char>('0' + yy % 10)};
}

std::string Season::PlayedText() const {
  return std::to_string(played);
}

std::string Season::StatisticsYearText() const {
  return std::to_string(StatisticsYear());
}

std::string Season::PlayerBaseName() const {
  return std::string(kPlayerBaseStem) + Digits();
}

std::string Season::PlayedBaseName() const {
  return std::string(kPlayedBaseStem) + Digits();
}

std::string Season::DraftExtension(LeagueChoice choice) const {
  return "." + Digits() + LeagueLetter(choice);
}

std::optional<LeagueChoice> Season::LeagueOfDraftExtension(std::string_view extension) const {
  // The length is tested first, so the indexing after it stays inside the text.
  if (extension.size() != 4 || extension[0] != '.' || extension.substr(1, 2) != Digits()) {
    return std::nullopt;
  }
  return LeagueOfLetter(extension[3]);
}

std::string Season::BackupExtension(char league_letter) const {
  return std::string(".") + league_letter + Digits();
}

std::string Season::DeadlineText() const {
  return "May 1, " + PlayedText();
}

std::optional<Season> SeasonOfPlayerBaseName(std::string_view file_name) {
  const std::size_t stem = kPlayerBaseStem.size();
  // Both last characters must be digits: MASTER.SAV has the right length and stem but names no
  // season.
  if (file_name.size() != stem + 2 || !SameLetters(file_name.substr(0, stem), kPlayerBaseStem) ||
      !IsDigit(file_name[stem]) || !IsDigit(file_name[stem + 1])) {
    return std::nullopt;
  }
  const int yy = (file_name[stem] - '0') * 10 + (file_name[stem + 1] - '0');
  const int first_yy = kFirstOfTheWindow % 100;
  // With a window from 1950, 90 gives 1900 + 90 = 1990, while 05 lies below 50 and gives 1900 + 5
  // + 100 = 2005.
  return Season{kFirstOfTheWindow - first_yy + yy + (yy < first_yy ? 100 : 0)};
}

std::vector<Season> DataBaseSeasons(const std::vector<std::string>& file_names) {
  std::vector<Season> seasons;
  for (const std::string& name : file_names) {
    const std::optional<Season> season = SeasonOfPlayerBaseName(name);
    // Names differing only in case, such as MASTER.S90 and master.s90, give the same season and
    // count once.
    if (season && std::find(seasons.begin(), seasons.end(), *season) == seasons.end()) {
      seasons.push_back(*season);
    }
  }
  return seasons;
}

Season SeasonOfFolder(const std::vector<std::string>& file_names) {
  const std::vector<Season> seasons = DataBaseSeasons(file_names);
  // Two different seasons are as undecided as none, so the order of the listing never picks the
  // season.
  if (seasons.size() != 1) return Season::Default();
  return seasons.front();
}

Season SeasonOfFolder(FileSystem& files) {
  return SeasonOfFolder(files.List(kPlayerBasePattern).names);
}

}  // namespace zolp
