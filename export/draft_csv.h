// A draft as comma-separated text, for a spreadsheet: one header row, then
// one row per pick line of the draft file, in the order the picks were made.
// A draft that is not finished gives the picks it has, those of an
// unfinished last round included.
//
//   Pick          the pick's number, from 1
//   Round         its round
//   Team          the fantasy team that made it, 1 to the number of teams
//                 (in a draft against the computer, 1 is the user's team)
//   Player        the name on the pick line, trailing blanks dropped
//   Position      the position code on the pick line ("SP", "C", "OF")
//   Real team     the real team's code on the pick line
//   ERA, Strikeouts, Wins, Saves              a pitcher's categories
//   Average, Runs, Hits, RBI, Stolen bases    a hitter's categories
//   Points        last season's fantasy points
//   Bid price     the bid price, a fraction kept ("12.5")
//
// The statistics, points and bid price come from the player's record in the
// data base: the record of the pick's entry number, when it holds the same
// name. A pick beyond the data base (a free agent the data base does not
// hold) or one whose record names someone else gets them empty. A pitcher
// leaves the hitters' columns empty and a hitter the pitchers'. The ERA has
// two decimals (2.64) and the average three (0.362).
//
// With the season as played (gamedata/played_season.h), eleven columns
// follow, the figures of the season itself; a consumer of the first 17
// columns reads them as before:
//
//   Played ERA, Played strikeouts, Played wins, Played saves
//   Played average, Played runs, Played hits, Played RBI,
//   Played stolen bases       the same categories in the season as played
//   Played points             his fantasy points in it (0 when he did not
//                             play, or is not found)
//   Played match              how his line was found: "record" (the line of
//                             the pick's entry number, holding the pick's
//                             name), "name" (a line of his name, as for a
//                             free agent) or "none" (not found)
//
// The categories are empty for a player who did not play in the season, or
// was not found.
//
// Fields follow the usual rules of comma-separated text: a field holding a
// comma, a double quote, CR or LF is put in double quotes, with each quote
// inside it doubled; rows end with CR LF, as every text file of the suite.
// Text is UTF-8 (the names' code page 437 letters, such as n with a tilde,
// are turned into their Unicode forms).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/played_season.h"

namespace zolp {

/// The most rounds a draft file plans (16 teams x 60 rounds is the most
/// picks it holds).
inline constexpr int kMostPlannedRounds = 60;

/// The names of the columns, in order: the header row.
inline constexpr std::array<const char*, 17> kDraftCsvColumns = {
    "Pick", "Round",      "Team",         "Player", "Position", "Real team",
    "ERA",  "Strikeouts", "Wins",         "Saves",  "Average",  "Runs",
    "Hits", "RBI",        "Stolen bases", "Points", "Bid price"};

/// The columns the season as played adds.
inline constexpr std::array<const char*, 11> kPlayedCsvColumns = {
    "Played ERA",          "Played strikeouts", "Played wins", "Played saves",
    "Played average",      "Played runs",       "Played hits", "Played RBI",
    "Played stolen bases", "Played points",     "Played match"};

/// One field: as it is, or quoted when it holds a comma, a quote, CR or LF.
std::string CsvField(std::string_view text);
/// The fields joined by commas and ended by CR LF.
std::string CsvRow(const std::vector<std::string>& fields);

/// Why the lines of a draft file cannot be exported, in plain words, the
/// file called `file_name`; nothing when they can. A draft can be exported
/// when its header names 2 to 16 teams, order F or S and 1 to 60 planned
/// rounds, it has no more picks than its teams make in those rounds, and
/// every line after the header is a pick line: an entry number of 1 or more
/// and the columns up to the position code.
std::optional<std::string> DraftExportProblem(const std::vector<std::string>& lines,
                                              std::string_view file_name);

struct DraftCsv {
  std::string text;            ///< the header row and one row per pick
  int picks = 0;               ///< rows of picks
  int without_statistics = 0;  ///< picks whose player the data base does not hold
  int not_played = 0;          ///< picks the season as played does not hold
};

/// The draft file's lines (header first) as CSV, with the statistics of the
/// data base whose bytes are `player_base` (the season's; lines ended by CR LF
/// or LF), and of the season as played when `played` is given. Meant for
/// lines DraftExportProblem accepts; other lines give rows all the same,
/// without a round or team where the header has none.
DraftCsv ExportDraftCsv(const std::vector<std::string>& lines, std::string_view player_base,
                        const PlayedSeason* played = nullptr);

}  // namespace zolp
