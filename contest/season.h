// The contest season and the names of its files. A contest season Y
// (1978-1992) has the data base MASTER.Syy and the results PLAYED.Syy, yy
// being the last two digits of Y, and its contest drafts are NAME.yyB (both
// leagues). The delivered files of 1990 lie in the data folder itself, those
// of every other season in its seasons/Y/ folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/season.h"

namespace zolp {

// kFirstContestSeason and kLastContestSeason come with the suite's Season.
inline constexpr int kDefaultContestSeason = Season::Default().played;

/// The season a year names, or nothing outside 1978-1992.
std::optional<int> ContestSeasonOf(std::string_view year_text);

/// "MASTER.S90" for 1990.
std::string SeasonPlayerBaseName(int season);
/// "PLAYED.S90" for 1990.
std::string SeasonResultsName(int season);
/// ".90B" for 1990.
std::string SeasonDraftExtension(int season);
/// The folder of the season's delivered files in the data folder.
std::filesystem::path SeasonFolder(const std::filesystem::path& data, int season);

/// The season that two digits of a file's extension give (the "85" of
/// MASTER.S85 and JUNE.85B): 1985. Nothing when they are not the digits of a
/// contest season.
std::optional<int> SeasonOfTwoDigits(std::string_view digits);

}  // namespace zolp
