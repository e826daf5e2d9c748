// The team file BASEBALL.TEM: one line per real (major-league) team, read by
// every program and written by none. The line number is the team's real
// team number: lines 1-14 are the American League, lines 15-26 the National
// League. Each line holds two comma-separated items, the long name and the
// short code (at most 3 characters, the code a draft file stores):
//
//   "California Angels","CAL"
//
// Items follow the usual rules of comma-separated text: leading blanks are
// skipped; an item in double quotes may hold commas (and "" stands for one
// quote) and ends at its closing quote; an unquoted item ends at the comma or
// the end of the line, trailing blanks dropped. A line with one item leaves
// the code empty. At most 48 lines are held; later lines are not read.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gamedata/season.h"

namespace zolp {

class FileSystem;

inline constexpr int kMaxTeamLines = 48;
inline constexpr int kAmericanLeagueTeams = 14;
inline constexpr int kNationalLeagueTeams = 12;
inline constexpr const char* kTeamFileName = "BASEBALL.TEM";

/// The two items of one team line.
struct TeamLine {
  std::string name;
  std::string code;
};
TeamLine SplitTeamLine(std::string_view line);

/// A long name shorter than 20 characters padded with blanks to 24; a longer
/// one as it is.
std::string PadTeamName(std::string_view name);

/// The team names and codes in memory, numbered from 1.
struct TeamTable {
  std::array<std::string, kMaxTeamLines + 1> name;  ///< [1]..[48], padded
  std::array<std::string, kMaxTeamLines + 1> code;  ///< [1]..[48], as read
  int lines_read = 0;                               ///< team lines held, 0-48
  int lines_dropped = 0;                            ///< lines after the 48th
  int teams_in_play = 0;  ///< the teams a draft of the league choice offers

  /// Name and code of team `team`; empty outside 1-48.
  std::string_view Name(int team) const;
  std::string_view Code(int team) const;
  /// The team in play whose code is `code`, or 0.
  int TeamOfCode(std::string_view code) const;
};

/// Reads the team file's bytes and applies the league choice:
///   - both leagues: every line held is in play;
///   - American League: teams 1-14 are in play (later lines stay in memory);
///   - National League: line 14 + k moves to place k, so the National League
///     teams are numbered 1-12 like the players' reduced team numbers.
/// The teams in play never count lines the file does not have.
void ReadTeamFile(std::string_view content, LeagueChoice choice, TeamTable& table);
/// Reads BASEBALL.TEM (or `name`) through the file layer.
void ReadTeamFile(FileSystem& files, LeagueChoice choice, TeamTable& table,
                  std::string_view name = kTeamFileName);

}  // namespace zolp
