// The command zolp-contest: the organiser's side of the contest. It checks
// every submission (contest/submission.h), ranks the accepted entries by the
// season as it was played and writes the standings (contest/standings.h,
// standings_report.h, standings_page.h).
//
//   zolp-contest [--season YEAR] [-o OUTDIR] [--data DIR] [--jobs N] FOLDER...
//
// Each FOLDER holds one submission as the submission diskette writes it, or
// is a folder of such folders (one level down). Folders are read as they are
// listed and checked by a pool of threads, one per core unless --jobs says
// otherwise; a queue of bounded length lies between the listing and the
// threads, so that only the standings grow with the number of entries.
// OUTDIR (default: the current folder) gets standings.txt, standings.csv,
// rejected.csv and standings.html, each replaced whole: all four are written
// under temporary names and synced before the first is renamed into place,
// with the stop signals held until the last is in place. A folder named
// twice (itself and through the folder above it) is one submission, and the
// output folder is never taken for one.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace zolp {

inline constexpr int kContestDone = 0;
inline constexpr int kContestFailed = 1;      ///< an output could not be written, or no data
inline constexpr int kContestBadCommand = 2;  ///< a wrong command line

/// Runs the command with its arguments (those after the program's name),
/// `current` standing for the current folder and `data` for the delivered
/// data folder when --data names none. A summary goes to `out`; messages,
/// one line each beginning "zolp-contest: ", to `err`.
int RunContestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const std::filesystem::path& current, const std::filesystem::path& data);

/// Tests only: `hook` is called with each output's name as soon as it is
/// renamed into place (an empty function: none).
void SetContestRenameHookForTesting(std::function<void(const std::string& output)> hook);

/// The delivered data folder of the command at `executable`: the data folder
/// of the repository it was built in (build/zolp/zolp-contest -> data), or
/// `built_in` when that holds no data.
std::filesystem::path DefaultDataFolder(const std::filesystem::path& executable,
                                        const std::filesystem::path& built_in);

}  // namespace zolp
