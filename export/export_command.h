// The command zolp-export: a draft file of the data folder written as CSV
// (export/draft_csv.h), for a spreadsheet.
//
//   zolp-export [--dir DIR] [--output FILE] [--played] DRAFT
//
// DRAFT is a draft's name, with its draft extension (season.h) or without
// it (JUNE: whichever of the season's three drafts of that name exists, when
// only one does), looked up without regard to case as the suite does. The
// draft and the season's player data base are read from DIR, by default the
// current folder. The CSV goes
// to FILE (a path counted from the current folder, replaced when it exists)
// or to the standard output; nothing is written unless the whole draft was
// read. With --played the figures of the season as played (PLAYED.Syy in
// DIR) follow each pick's columns.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "export/draft_command.h"
#include "platform/files.h"

namespace zolp {

inline constexpr int kExportDone = kCommandDone;
inline constexpr int kExportFailed = kCommandFailed;
inline constexpr int kExportBadCommand = kCommandBadCommand;

/// Runs the command with its arguments (those after the program's name),
/// `current` standing for the current folder. The CSV goes to `out` unless
/// --output names a file; messages, one line each beginning "zolp-export: ",
/// go to `err`. Returns kExportDone, kExportFailed or kExportBadCommand.
int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& current, const EnvLookup& env);

}  // namespace zolp
