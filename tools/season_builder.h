// The data-base builder: turns the Baseball Databank tables into the player
// data base and the team file of one contest season. The contest of season Y
// is drafted on the figures of the year before: its data base MASTER.Syy
// (MASTER.S90 for 1990) holds the players of Y-1 with their Y-1 statistics,
// and its team file BASEBALL.TEM the teams of Y.
//
// Team file: the contest season's 26 teams, American League first, each league in
// the order of the teams' long names; each line "long name","code" with the
// familiar three-letter code (the databank's teamIDBR).
//
// Player data base, one record per chosen player:
//   - data-base position from his games by position: a pitcher (pitched in
//     at least as many games as at any other position) starts when at least
//     half his games were starts (SP), else he is a reliever (RP); a hitter
//     takes the position with most games, outfield and designated hitter
//     counted together as position 8, ties going to the lower position
//     number;
//   - chosen by playing time, the most first, up to the position's quota:
//     outs recorded for starters, games pitched for relievers (ties by
//     outs), at bats for hitters; a pitcher with 20 saves or more is kept
//     beyond the quota, so that no real closer is missing;
//   - name "Last, First" in code page 437, cut to 20 characters, its first
//     letter a capital ("De los Santos, Luis"); players who would show the
//     same name get the last two digits of their birth year after it
//     ("Griffey, Ken '69");
//   - real team: his first team of the contest season when he played in it
//     and that team is in the team file, else his last team of the year
//     before;
//   - fantasy points by the contest's rules (BuildRules), 0-999;
//   - draft tier 1-8: the eighth of his position's players, ranked by
//     points, that he falls in;
//   - bid price: his points above the replacement level at his position,
//     turned into dollars of the contest teams' auction budgets, at least 1.
// Records are ordered by position, then name, letters compared without case,
// so that every position list reads alphabetically. Every ordering ends on
// the databank's player id, so the output depends on nothing but the input
// rows.
//
// The season as played, PLAYED.Syy beside MASTER.Syy, holds what the players
// did in the contest season itself, in MASTER.Syy's record layout:
//   - lines 1..N are the N players of MASTER.Syy in the same order, columns
//     1-33 (positions, price, name, real team) copied; home runs, points and
//     categories are his figures of season Y, all his teams of Y counted and
//     scored by the same rules at his data-base position (a pitcher by his
//     pitching, a hitter by his batting); the tier is blank. A player without
//     a row of his kind in Y did not play: points 0, the home runs and the
//     categories blank;
//   - then everybody else who played in Y, so that a free agent typed in
//     during a draft can be found by his name: his position the one he played
//     most in Y (by the rule above; one without games at any position is a
//     pitcher when he pitched, else, sent up only to bat or to run, he
//     counts as outfield/DH), his real team his first team of Y, price
//     and tier blank; in position, then name order. Names are made as for the
//     data base, and one he would share with another player of Y gets his
//     birth year.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamedata/season.h"

namespace zolp::databank {

/// The databank tables, each the text of its CSV file.
struct SourceFiles {
  std::string people, batting, pitching, appearances, teams;
};
/// File names of the tables, in the order of the SourceFiles members.
inline constexpr std::array<const char*, 5> kSourceFileNames = {
    "People.csv", "Batting.csv", "Pitching.csv", "Appearances.csv", "Teams.csv"};

/// A season or a table the builder cannot use; the text says why.
struct BuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The contest seasons: both a season and the year before it had the 26
/// teams (1977-1992).
inline constexpr int kFirstSeason = 1978;
inline constexpr int kLastSeason = 1992;

struct BuildRules {
  /// The contest season; the statistics are those of the year before.
  int season = Season::Default().played;
  /// Players kept per data-base position 1-8 (several times the 20 SP, 10
  /// RP, 10 C, 10 of each infield position and 40 OF that two teams need).
  std::array<int, 9> quota = {0, 100, 70, 45, 40, 40, 40, 40, 185};
  /// A pitcher with at least this many saves is kept beyond his position's
  /// quota: a closer who missed weeks pitched in fewer games than many setup
  /// men, yet he is the one an owner drafts for saves.
  int closer_saves = 20;
  /// Pitchers: points per win, per save, per strikeout; ERA points (one per
  /// .01 below 6.00) need at least this many outs or appearances.
  int win_points = 10, save_points = 5;
  int era_base = 600;
  int era_min_outs = 54 * 3, era_min_games = 20;
  /// Hitters: one point per run, hit, run batted in and stolen base, and the
  /// average in thousandths with at least this many at bats.
  int average_min_at_bats = 100;
  /// Bid prices: the contest's teams, their players per position and their
  /// auction budget in dollars (a dollar is the least a player costs). The
  /// budget is the familiar $260 for a roster of 23, scaled to 60 players.
  int contest_teams = 2;
  std::array<int, 9> players_per_position = {0, 10, 5, 5, 5, 5, 5, 5, 20};
  int budget_per_team = (260 * 60 + 11) / 23;  // $678
};

struct SeasonTeam {
  std::string team_id;  ///< the databank's code (NYA)
  std::string league;   ///< AL or NL
  std::string name;     ///< California Angels
  std::string code;     ///< teamIDBR (NYY)
};

/// One chosen player with everything his record holds.
struct SeasonPlayer {
  std::string id;        ///< databank playerID
  std::string name;      ///< "Last, First", code page 437, at most 20 characters
  int position = 0;      ///< 1-8
  int team = 0;          ///< line of his team in the team file
  int playing_time = 0;  ///< outs recorded (SP), games pitched (RP) or at bats
  int games = 0;
  // Pitching.
  int wins = 0, saves = 0, strikeouts = 0, starts = 0, outs = 0, earned_runs = 0;
  int era100 = 0;  ///< ERA x 100, rounded; 999 when he recorded no out
  // Batting.
  int at_bats = 0, runs = 0, hits = 0, rbi = 0, stolen_bases = 0, home_runs = 0;
  int average = 0;  ///< thousandths, rounded
  int points = 0;   ///< fantasy points, 0-999
  int tier = 0;     ///< 1-8
  int price = 0;    ///< bid price, dollars
};

/// A player's figures of the contest season itself.
struct PlayedPlayer {
  SeasonPlayer figures;  ///< position, team, figures and points of season Y
  bool played = false;   ///< false: no row of his kind in Y, 0 points
};

struct SeasonData {
  int season = 0;                     ///< the contest season
  std::vector<SeasonTeam> teams;      ///< team-file order
  std::vector<SeasonPlayer> players;  ///< data-base order
  /// The season as played: [i] is players[i] in season Y.
  std::vector<PlayedPlayer> played;
  /// The others who played in Y, in position, then name order.
  std::vector<SeasonPlayer> others;
  /// Points of the replacement player at each data-base position 1-8.
  std::array<int, 9> replacement{};
};

/// Throws BuildError for a contest season outside 1978-1992.
void CheckSeason(int season);
/// The year whose figures the contest of `season` is drafted on.
inline int StatisticsYear(int season) {
  return Season{season}.StatisticsYear();
}
/// The name of the season's data base: MASTER.S90 for 1990.
inline std::string PlayerBaseFileName(int season) {
  return Season{season}.PlayerBaseName();
}
/// The name of the season as played: PLAYED.S90 for 1990 (the data base's
/// extension after PLAYED).
inline std::string PlayedFileName(int season) {
  const std::string base = Season{season}.PlayerBaseName();
  return "PLAYED" + base.substr(base.find('.'));
}
/// Builds the season's teams and players from the tables.
SeasonData BuildSeason(const SourceFiles& source, const BuildRules& rules);
/// The bytes of BASEBALL.TEM, MASTER.Syy and PLAYED.Syy (CR LF lines).
std::string TeamFileText(const SeasonData& data);
std::string PlayerBaseText(const SeasonData& data);
std::string PlayedText(const SeasonData& data);

/// The rows of the tables that building contest season `season` reads: the
/// season's teams, the pitching, appearances and batting rows of the year
/// before and of the season itself, and the People rows of their players;
/// each kept line exactly as it stands.
SourceFiles ExtractSeason(const SourceFiles& source, int season);

}  // namespace zolp::databank
