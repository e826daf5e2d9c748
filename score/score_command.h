// The command zolp-score: every team of a draft of the data folder with its
// points by last season's figures and by the season as it was played
// (score/team_points.h), one line a team.
//
//   zolp-score [--dir DIR] [--csv] [--setup NAME] DRAFT
//
// DRAFT is named as for zolp-export (export/draft_command.h). The draft,
// the season's player data base MASTER.Syy and its season as played
// PLAYED.Syy are read from DIR, by default the current folder, whose season
// is that of its data base (SeasonOfFolder). Each line
// is the team's number, its name, its points of last season and of the
// season as played; with --csv the same as comma-separated text under the
// header row "Team,Name,Points last season,Points in the season played",
// rows ended by CR LF.
//
// The teams' names are TALLYMAN's: in a draft of the user against the
// computer the user's team name from the setup file NAME.CRL (--setup; "Owner
// 1" without it) and "Quimboes"; in any other draft the lines of the
// owner-name file beside the draft (NAME.FZB, FZA, FZN: line n names team n,
// its first 14 characters), or "Owner n".
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace zolp {

/// Runs the command with its arguments (those after the program's name),
/// `current` standing for the current folder. The lines go to `out`;
/// messages, one line each beginning "zolp-score: ", go to `err`. Returns
/// 0, 1 (a file could not be read or is not a draft) or 2 (a wrong command
/// line), as zolp-export does.
int RunScoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& current, const EnvLookup& env);

}  // namespace zolp
