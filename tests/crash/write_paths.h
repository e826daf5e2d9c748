// The paths of the suite that write files, as scenarios for the crash and
// fault tests: each starts a program on a test machine with the delivered
// data and a script of keys, follows its hand-overs, and names the files it
// changes. A run that comes back to HOMEBASE says farewell at its main menu.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/test_machine.h"

namespace zolp::crash {

/// A file a path changes, by its path under the test machine's folder. A
/// file rewritten record by record in place gives its record length: each
/// record must then be old or new on its own.
struct Watched {
  std::string path;
  std::size_t record_length = 0;
  /// A draft file, written a pick line at a time: between old and new it
  /// may be any whole-line prefix of the new one that keeps the old one's
  /// completed rounds.
  bool draft_lines = false;
};

struct WritePath {
  const char* name;
  HandOverRequest first;  ///< where the run starts
  /// Puts the files as they are before the run, and types its keys.
  std::function<void(testing::TestMachine&)> prepare;
  std::vector<Watched> watched;
  /// The notices (row, text) of the quiet probes on the way: a file that a
  /// probe cannot read counts as missing, and the user is told so instead
  /// of an error notice.
  std::vector<std::pair<int, std::string>> probe_notices;
  /// A failure ends the suite with the program's own report (the
  /// submission diskette) instead of the way back to HOMEBASE.
  bool ends_suite_on_failure = false;
  /// A run again on what a kill left is another run (a draft continued, a
  /// second free agent): instead, the next start must be able to play the
  /// draft file and read the data base.
  bool next_run_differs = false;
};

/// POOLFIX's record rewrite, the setup file saved by the entry form, the
/// colour file, a TALLYMAN report written to a file, the diskette copies,
/// PICKSHOP's pick lines, a continued draft, a free agent and a pick taken
/// back.
const std::vector<WritePath>& WritePaths();

/// How a run went.
struct RunResult {
  /// The last hand-over: to the shell after the farewell (or the diskette's
  /// report); nothing when the run broke off (keys ran out, an error escaped).
  std::optional<HandOverRequest> end;
  int homebase_returns = 0;    ///< times a program handed back to HOMEBASE
  bool menu_on_return = true;  ///< each return showed HOMEBASE's main menu
  bool setup_kept = true;      ///< each return came with the setup file name of the start
};

/// Why PICKSHOP's next start on the machine's files could not play the
/// draft JUNE.90B (when there is one) with its data base; nothing when it can.
std::optional<std::string> NextStartProblem(testing::TestMachine& t);

/// Runs the path on the machine (prepared), as the programs hand over.
RunResult RunPath(const WritePath& path, testing::TestMachine& t);

/// The files of the machine's folder and its sub-folders by relative path,
/// with their bytes.
std::map<std::string, std::string> FilesOf(const testing::TestMachine& t);

/// The paths under which `a` and `b` differ (a file missing from one, or
/// of other bytes).
std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b);

/// The temporaries of whole-file replacements left anywhere in the folder.
std::vector<std::string> Temporaries(const testing::TestMachine& t);

/// Whether `now` is `before` or `after`; for a file of records, record by
/// record (each whole and one of the two).
bool OldOrNew(const Watched& file, const std::optional<std::string>& now,
              const std::optional<std::string>& before, const std::optional<std::string>& after);

/// The watched files' contents before and after a complete run of the path.
struct Expected {
  std::vector<std::optional<std::string>> before, after;
  std::map<std::string, std::string> files_after;  ///< everything there after the run
};
Expected ExpectedContents(const WritePath& path);

/// The watched file's content on the machine, or nothing when it is missing.
std::optional<std::string> ContentOf(const testing::TestMachine& t, const Watched& file);

/// How many watched files are old, and how many new.
struct FileCount {
  int old_files = 0;
  int new_files = 0;
};

/// Checks (as a test) that each watched file is the old one or the new one,
/// that every other file is as it was, and that nothing else is there but,
/// when `temporaries_allowed`, the temporaries of replacements cut short.
FileCount CheckFiles(const WritePath& path, const Expected& expected, const testing::TestMachine& t,
                     bool temporaries_allowed);

}  // namespace zolp::crash
