// The points of every team of a draft, by last season's figures (the
// player data base) and by the season as played (PLAYED.Syy,
// gamedata/played_season.h): the totals TALLYMAN's team scores give for
// each.
//
// As in TALLYMAN, a pick's player is the record of its entry number, and
// the last pick of a record owns it. In a draft of the user against the
// computer a team's score is the sum of its players at a position
// (assigned position 1-8); in any other draft every player it owns counts.
// In the season as played a player without an assigned position (a free
// agent) counts at his data-base position, and one the season does not
// hold scores 0. Unlike TALLYMAN, the picks of an unfinished draft count
// as far as they go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/played_season.h"

namespace zolp {

struct TeamPoints {
  long last_season = 0;  ///< by the figures of the data base
  long played = 0;       ///< by the season as played
  int not_played = 0;    ///< its players the season as played does not hold
};

/// The teams 1 .. the header's number of teams (16 at most) at [0] .. of a
/// draft's lines (header first), with the data base whose bytes are
/// `player_base`.
std::vector<TeamPoints> ScoreTeams(const std::vector<std::string>& lines,
                                   std::string_view player_base, const PlayedSeason& played);

}  // namespace zolp
