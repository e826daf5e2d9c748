// TALLYMAN: the report program. It takes one finished draft of one league,
// reads the player data base, totals the fantasy teams and offers three
// reports on the screen, the printer or a file: the scores of players by
// fantasy team, the ranking of players by position and the bid price list.
// Escape at its report menu hands back to HOMEBASE.
//
// Besides the setup file, the team file, the draft and the data base it
// reads the owner-name file NAME.FZA / NAME.FZN / NAME.FZB of a draft of the
// American League, the National or both, when there is one: a plain text file the user prepares,
// line n holding the name of fantasy team n. Only a line's first 14 characters are used, and only
// the first 16 lines (the reports show 16 teams at most); a team without a line keeps its name
// "Owner n". In a draft of the user against the computer the teams are the user's team and
// "Quimboes", whatever the file says.
//
// When the folder also holds the season as played (PLAYED.Syy,
// gamedata/played_season.h), the draft is scored a second time by the
// figures of the season itself, and a fourth item of the report menu
// switches the reports between the two; the reports of the season as played
// say so in their titles. Without that file nothing of this is shown.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/output.h"
#include "common/ui.h"
#include "gamedata/played_season.h"
#include "gamedata/position_table.h"
#include "gamedata/setup_record.h"
#include "gamedata/team_file.h"
#include "tallyman/draft_reading.h"
#include "tallyman/owner_names.h"
#include "tallyman/scoring.h"

namespace zolp {

inline constexpr const char* kComputerTeamName = "Quimboes";

/// What TALLYMAN keeps for one run.
struct Tallyman {
  explicit Tallyman(Machine& m) : ui(m) {}
  Ui ui;

  std::string shared_setup_file_name;  ///< e.g. MYPOOL.CRL
  SetupName setup;                     ///< the pool's setup name and the file read
  std::string user_team_name;          ///< line 2 of the setup file, 10 characters at most
  std::string commissioner_line;       ///< line 3 + ", resident commissioner"

  Season season = Season::Default();
  LeagueChoice league = LeagueChoice::kBoth;
  std::string draft_extension = Season::Default().DraftExtension(LeagueChoice::kBoth);
  char league_letter = LeagueLetter(LeagueChoice::kBoth);
  std::string league_title = "American and National Leagues";
  PositionTable positions;
  TeamTable real_teams;

  std::string draft_name;  ///< as typed, without extension
  DraftContents draft;
  bool against_computer = false;
  std::array<std::string, kMaxReportTeams + 1> team_name;  ///< [1]..[16]
  int owner_lines_unused = 0;                              ///< owner-name lines after the 16th
  int picks_left_out = 0;  ///< picks of players outside the data base

  std::unique_ptr<Tally> tally = std::make_unique<Tally>();
  /// The same draft scored by the season as played; null when the folder
  /// does not hold it.
  std::unique_ptr<Tally> played_tally;
  int played_unmatched = 0;  ///< drafted players the season as played does not hold
  bool as_played = false;    ///< the reports use the season as played

  /// The figures the reports use.
  const Tally& Figures() const { return as_played && played_tally ? *played_tally : *tally; }
};

/// Runs TALLYMAN and returns the hand-over back to HOMEBASE.
HandOverRequest RunTallyman(Machine& m, const std::string& setup_file_name);

/// The lines the user is told before the report menu about what did not fit
/// the tables (empty when everything did).
std::vector<std::string> LeftOutNotes(const Tallyman& tm);

/// The report menu, until Escape hands back to HOMEBASE.
HandOverRequest RunReportMenu(Tallyman& tm);

/// The three reports, each on a channel opened on `target`; they return to
/// the report menu.
void ReportTeamScores(Tallyman& tm, const OutputTarget& target, bool subtotals);
void ReportRanking(Tallyman& tm, const OutputTarget& target, int key_item);
void ReportBidList(Tallyman& tm, const OutputTarget& target);

}  // namespace zolp
