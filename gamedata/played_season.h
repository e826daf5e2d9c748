// The season as it was played, PLAYED.Syy beside the season's data base
// MASTER.Syy (season.h): what the players did in the season the pool is
// played for, where the data base holds what they did the year before.
//
// It has the record layout of the data base (player_record.h): 80
// characters and CR LF a line. Lines 1 to N, N the records of the data base
// as it is delivered, are the players of its records 1 to N in the same
// order: columns 1-33 as in the data base, then the home runs (34-35), the
// fantasy points (37-39) and the categories (41-55) of the season itself,
// by the same scoring rules. A player who did not play has the points "  0"
// and blank categories. The lines after N are the other players of the
// season, so that a free agent, whose record a draft appended to the data
// base past N, can still be found: by his name.
//
// The line of a drafted player (FindPlayed): line n for record n of the data
// base when it holds the same name; otherwise the first line that holds
// that name. Names are compared without regard to case and trailing blanks.
// A line of the other kind of player (a pitcher's for a hitter, by the
// data-base position of column 31) is never his, since its categories mean
// other figures. A player found nowhere scores 0 in the season as played.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gamedata/player_record.h"
#include "gamedata/position_table.h"

namespace zolp {

class FileSystem;

struct PlayedSeason {
  std::vector<std::string> lines;  ///< line n at [n - 1], without its line end
  /// The first line (from 1) of each name, in the form NameKey gives it.
  std::unordered_map<std::string, int> first_of_name;
};

/// A name as the season as played compares it: trailing blanks dropped,
/// letters in capitals.
std::string NameKey(std::string_view name);

/// The season as played from the bytes of its file (lines ended by CR LF or
/// LF), or from the file itself (missing file: 53).
PlayedSeason ReadPlayedSeason(std::string_view content);
PlayedSeason ReadPlayedSeason(FileSystem& files, std::string_view name);

/// How a drafted player's line of the season as played was found.
enum class PlayedMatch {
  kRecord,  ///< the line of his record number
  kName,    ///< a line of his name elsewhere (a free agent)
  kNone,    ///< none: he scores 0
};

struct PlayedLine {
  PlayedMatch match = PlayedMatch::kNone;
  int line = 0;  ///< from 1; 0 for kNone
};

/// The line of the player of record `record_number` of the data base, named
/// `name`, at data-base position `position` (rule above).
PlayedLine FindPlayed(const PlayedSeason& played, int record_number, std::string_view name,
                      int position);

/// The record a drafted player is scored by in the season as played: his
/// record of the data base (name, positions, team and bid price stay) with
/// the home runs, points and categories of his line, or with none (0) when
/// he has no line. A player without an assigned position (PICKSHOP gives a
/// free agent none) counts at his data-base position, so that the figures
/// found for him by his name count in his team's score.
PlayerRecord AsPlayed(const PlayerRecord& record, const PlayedSeason& played, PlayedLine found);

}  // namespace zolp
