// What the commands beside the programs (zolp-export, zolp-score) share:
// finding the draft a command line names in the data folder, and reading
// its lines.
//
// DRAFT is a draft's name, with its draft extension (season.h) or without
// it (JUNE: whichever of the season's three drafts of that name exists, when
// only one does), looked up without regard to case as the suite does. Every
// message is one line on the error stream, beginning with the command's
// name and ": ".
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/season.h"
#include "platform/files.h"

namespace zolp {

inline constexpr int kCommandDone = 0;
inline constexpr int kCommandFailed = 1;      ///< a file could not be read, used or written
inline constexpr int kCommandBadCommand = 2;  ///< a wrong command line

/// The draft extensions a draft name without one is tried with, in order:
/// both leagues, the American, the National.
std::vector<std::string> DraftExtensions(const Season& season);

/// The file DRAFT stands for in the data folder, or the exit status after
/// the message that tells why there is none.
struct DraftChoice {
  std::string file;
  int status = kCommandDone;
};

/// Finds `draft` in the data folder `files` (called `dir` in messages) for
/// the command `command`, which is to `verb` it ("export", "score").
DraftChoice ChooseDraft(FileSystem& files, const Season& season, const std::string& draft,
                        const std::string& dir, std::string_view command, std::string_view verb,
                        std::ostream& err);

/// The season of the data folder `files` (called `dir` in messages) for the
/// command `command`: the one its data base MASTER.Syy names, as for the
/// programs; or, when `asked`, that season, which the folder's data base must
/// not contradict. Nothing when it is set, else the exit status after the
/// message that tells why not.
std::optional<int> ChooseFolderSeason(FileSystem& files, const std::optional<Season>& asked,
                                      const std::string& dir, std::string_view command,
                                      Season& season, std::ostream& err);

/// The lines of a draft file by the draft line rule (draft_file.h), read no
/// further than a draft of 16 teams in 60 rounds and one line more, so that
/// a big file named as a draft costs no more than a draft.
std::vector<std::string> ReadDraftLines(FileSystem& files, const std::string& name);

}  // namespace zolp
