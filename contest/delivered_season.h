// The delivered data of a contest season, against which every submission is
// checked and scored: the data base MASTER.Syy the contest was drafted from,
// and the results PLAYED.Syy of the season as it was played.
//
// PLAYED.Syy has the records of the data base (80 characters + CR LF each):
//   lines 1..N      the players of MASTER.Syy's lines 1..N, in the same
//                   order, columns 37-39 their points in the season played
//                   ("  0" for a player who did not play) and columns 41-55
//                   their categories of that season;
//   lines N+1 ...   other players of the season, for a free agent, found by
//                   his name (columns 11-30, without regard to case or to
//                   trailing blanks).
// The submissions' own copies of the data base are never used for scoring.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zolp {

struct DeliveredSeason {
  int season = 0;
  std::string player_base_name;  ///< MASTER.Syy
  std::string results_name;      ///< PLAYED.Syy
  std::string player_base;       ///< the delivered MASTER.Syy's bytes
  int record_count = 0;          ///< N, the records of MASTER.Syy

  /// Per line of PLAYED.Syy, [0] unused: lines 1..N are the data base's
  /// players, the later ones the other players of the season.
  struct Player {
    std::string name;     ///< columns 11-30 without trailing blanks
    int position = 0;     ///< column 31
    int last_season = 0;  ///< MASTER.Syy's columns 37-39 (0 past N)
    int played = 0;       ///< PLAYED.Syy's columns 37-39
  };
  std::vector<Player> players;

  /// The line of PLAYED.Syy past N that holds a free agent of this name;
  /// 0 when none does.
  int FreeAgentLine(std::string_view name) const;

  std::unordered_map<std::string, int> later_by_name;  ///< by NameKey
};

/// A name as free agents are matched: lower case, no trailing blanks.
std::string NameKey(std::string_view name);
/// A name without its trailing blanks.
std::string_view TrimName(std::string_view name);

/// The season's two files from their bytes; the reason when they do not fit
/// together (PLAYED.Syy shorter than the data base, or naming other players
/// on its first N lines).
std::optional<std::string> ReadDeliveredSeason(std::string_view player_base,
                                               std::string_view results, DeliveredSeason& out);

/// Reads the season's files from the data folder (SeasonFolder); the reason
/// in one line when they are missing or do not fit together.
std::optional<std::string> LoadDeliveredSeason(const std::filesystem::path& data, int season,
                                               DeliveredSeason& out);

}  // namespace zolp
