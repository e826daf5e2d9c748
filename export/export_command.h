// The command zolp-export: a draft file of the data folder written as CSV
// (export/draft_csv.h), for a spreadsheet.
//
//   zolp-export [--dir DIR] [--output FILE] DRAFT
//
// DRAFT is a draft's name, with its draft extension (season.h) or without
// it (JUNE: whichever of the season's three drafts of that name exists, when
// only one does), looked up without regard to case as the suite does. The
// draft and the season's player data base are read from DIR, by default the
// current folder. The CSV goes
// to FILE (a path counted from the current folder, replaced when it exists)
// or to the standard output; nothing is written unless the whole draft was
// read.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace zolp {

inline constexpr int kExportDone = 0;
inline constexpr int kExportFailed = 1;      ///< a file could not be read, used or written
inline constexpr int kExportBadCommand = 2;  ///< a wrong command line

/// Runs the command with its arguments (those after the program's name),
/// `current` standing for the current folder. The CSV goes to `out` unless
/// --output names a file; messages, one line each beginning "zolp-export: ",
/// go to `err`. Returns kExportDone, kExportFailed or kExportBadCommand.
int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& current, const EnvLookup& env);

}  // namespace zolp
