// The season a pool is played in, and every name and text of the suite that
// follows from it. The data base of a season holds the players with the
// statistics of the year before: the 1990 season has the 1989 figures.
//
//   season played            1990
//   statistics year          1989 (the "last year" of the reviews)
//   player data base         MASTER.S90
//   the season as played     PLAYED.S90 (the 1990 figures of the same players)
//   draft extensions         .90B both leagues, .90A American, .90N National
//   backup of a draft        .B90, .A90, .N90: the league letter before the
//                            two digits (JUNE.90B -> JUNE.B90)
//   submission deadline      May 1, 1990
//
// The suite is delivered with the data of the contest seasons 1978 to 1992;
// the default season is 1990. Each season's pool lives in a folder of its
// own, and a program learns the season from the one data base MASTER.Syy of
// the folder it runs in (SeasonOfFolder), never from a setting that could
// disagree with the files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolp {

class FileSystem;

/// The contest seasons the suite is delivered with.
inline constexpr int kFirstContestSeason = 1978;
inline constexpr int kLastContestSeason = 1992;
/// The DOS pattern that lists the data bases of every season.
inline constexpr std::string_view kPlayerBasePattern = "MASTER.S??";

/// Which leagues a draft takes its players from.
enum class LeagueChoice { kBoth = 0, kAmerican = 1, kNational = 2 };

/// The letter of a league choice in the file names: B, A or N.
constexpr char LeagueLetter(LeagueChoice choice) {
  switch (choice) {
    case LeagueChoice::kAmerican: return 'A';
    case LeagueChoice::kNational: return 'N';
    case LeagueChoice::kBoth: break;
  }
  return 'B';
}

/// The league choice whose letter is `letter` (either case), or nothing.
std::optional<LeagueChoice> LeagueOfLetter(char letter);

struct Season {
  int played = 1990;  ///< the season the pool is played in

  /// The season of every program today.
  static constexpr Season Default() { return Season{1990}; }

  /// The year whose statistics the data base holds.
  constexpr int StatisticsYear() const { return played - 1; }
  /// The two digits of the season in file names: "90".
  std::string Digits() const;
  /// The season and the statistics year as text: "1990", "1989".
  std::string PlayedText() const;
  std::string StatisticsYearText() const;

  /// The player data base of the season: "MASTER.S90".
  std::string PlayerBaseName() const;
  /// The season as it was played, the figures of the season itself beside
  /// its data base: "PLAYED.S90".
  std::string PlayedBaseName() const;
  /// The draft extension of a league choice: ".90B", ".90A" or ".90N".
  std::string DraftExtension(LeagueChoice choice) const;
  /// The league choice of a draft extension of this season (".90A" ->
  /// American; either case), or nothing for any other extension.
  std::optional<LeagueChoice> LeagueOfDraftExtension(std::string_view extension) const;
  /// The extension of a draft's backup: the league letter, then the
  /// season's two digits (".B90").
  std::string BackupExtension(char league_letter) const;
  /// The last day a contest draft is taken: "May 1, 1990".
  std::string DeadlineText() const;

  bool operator==(const Season&) const = default;
};

/// The season of a player data base name MASTER.Syy (either case): the
/// season of 1950-2049 whose last two digits are yy. Nothing for any other
/// name.
std::optional<Season> SeasonOfPlayerBaseName(std::string_view file_name);

/// The seasons of the data bases MASTER.Syy among `file_names`, each once,
/// in the order they come.
std::vector<Season> DataBaseSeasons(const std::vector<std::string>& file_names);

/// The season of a folder from the names of its files: the season of its
/// one data base MASTER.Syy. The default season when the folder holds the
/// default season's data base (a folder the suite has always played keeps
/// its season whatever else is put beside it), none, or several others.
Season SeasonOfFolder(const std::vector<std::string>& file_names);

/// The season of the folder `files` works in, from its listing: what every
/// program plays. A listing that fails throws its DosError.
Season SeasonOfFolder(FileSystem& files);

}  // namespace zolp
