// Opening a draft file to play it: whether it starts a new draft, can be
// continued or cannot be played at all, the picks of its completed rounds
// read back into the pool and the pick table, and what the file holds before
// the draft goes on.
//
// A draft file can be played when its header can:
//   - 2 to 16 teams and 1 to 60 planned rounds, right-aligned numbers;
//   - order code F (every round in team order) or S (serpentine: the even
//     rounds from the last team to the first). Any other code is refused,
//     so the picks are read back in the same order in which the draft loop
//     makes them;
//   - a computer flag of 0 or 1 for every team;
//   - players per position that are numbers and add up to the planned
//     rounds (pairs missing at the end of the line keep the position
//     table's values);
// and when its first line holds nothing past the header and every later line
// is a whole pick line (an entry number in columns 1-5, nothing past the team
// code), and every pick of its completed rounds is one the draft could have
// made: a player of the data base who is still the same player (his name
// matches) and of the league drafted, or a free agent beyond the data base
// with room in the pool; nobody picked twice; no team with more players at
// a position than the header allows; and no more picks than the teams
// draft in the planned rounds. A file that fails is left as it is and the
// reason is told in plain words.
//
// The picks of an unfinished last round are not read: that round is played
// again, and the file is cut back to the header and the completed rounds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pickshop/draft_state.h"

namespace zolp {

class FileSystem;

/// The most lines a draft file is read for: the header, the picks of 16
/// teams in 60 rounds, and one more to tell that there are too many.
inline constexpr int kMaxDraftFileLines = 1 + kMaxTeams * kMaxRounds + 1;

/// The lines of a draft file by the draft files' line rule (CR LF, LF or a
/// CR alone end a line; draft_file.h), the first kMaxDraftFileLines of them.
/// Missing file: 53.
std::vector<std::string> ReadDraftLines(FileSystem& files, std::string_view name);

/// Where a draft that is started anew over completed rounds is kept: the
/// same name with the league letter before the season's two digits (the
/// season's backup extension), a name no draft, setup or owner-name list
/// shows.
std::string DraftBackupName(std::string_view draft_file, const Season& season);

/// A draft name typed at the name prompt (already trimmed): a DOS base name
/// of 1-8 characters without a point.
bool IsDraftName(std::string_view name);
/// The draft file of a name: the name and the league's draft extension.
std::string DraftFileName(std::string_view name, const Season& season, LeagueChoice league);

/// Why a header line cannot be played, in plain words; nothing when it can.
std::optional<std::string> HeaderProblem(std::string_view line, const PositionTable& positions);

/// What a draft file is for the draft file dialog.
struct DraftFileCheck {
  enum class Kind {
    kNew,          ///< no file, an empty one, or no round completed: a new draft
    kContinuable,  ///< rounds completed: continue it, or start anew
    kRefused,      ///< it cannot be played; `problem` says why
  };
  Kind kind = Kind::kNew;
  /// The header a draft of this name plays (continued or started anew): the
  /// file's, or the new-draft header when there is no file or it is empty.
  DraftHeader header;
  int rounds_completed = 0;
  std::string problem;
};
/// Looks at a draft file's lines (none when there is no file). The picks are
/// not looked at beyond their number; ReadPriorPicks does that.
DraftFileCheck CheckDraftFile(const std::vector<std::string>& lines,
                              const PositionTable& positions);

/// Reads the picks of the completed rounds into a state set up for the
/// draft's league (SetUpDraft) with nothing drafted yet: the header becomes
/// the draft's, every pick is recorded for its team and round, and a free
/// agent named beyond the data base is added to the pool from his pick line
/// (his position and real team by their codes, 0 when a code is unknown).
/// Returns why the file cannot be played, in plain words, and then changes
/// nothing.
std::optional<std::string> ReadPriorPicks(DraftState& state, const std::vector<std::string>& lines);

/// The draft file as it goes on after its picks were read: the header and
/// the pick lines of the completed rounds, as they stand, each ended by CR LF.
/// It replaces the file in one step (write, sync, rename).
std::string ContinuationContent(const std::vector<std::string>& lines, int rounds_completed,
                                int teams);
/// The draft file after picks were taken back: the header and the first
/// `picks` pick lines, as they stand, each ended by CR LF; it replaces the
/// file in one step.
std::string KeptPicksContent(const std::vector<std::string>& lines, int picks);
/// The draft file of a new draft: its header line and CR LF.
std::string NewDraftContent(const DraftHeader& header);

}  // namespace zolp
