// What the reports take from a draft file (the format is described in
// gamedata/draft_file.h): the header, the number of rounds drafted,
// and which team owns each drafted player.
//
// Every line after the header is one pick, counted from 1. With n teams,
// pick b belongs to round b / n rounded up and to team b's place in its
// round, except that with order code S the even rounds run from team n down
// to team 1. Columns 1-4 hold the player's record number in the data base.
//
// The lines are those of every draft reader (CR LF, LF or a CR alone end a
// line; draft_file.h). Only a draft that can be reported is used:
//   - its first line is a header and nothing more (only blanks past column
//     37), and every later line can be a pick (draft_file.h, FaultOfPickLine:
//     not empty, an entry number in columns 1-5, nothing past the team code
//     in column 31): such a file is damaged, and reading it would leave
//     picks out or give them to the wrong teams without a word;
//   - its header names at least one team and 1 to 60 planned rounds, and,
//     once a round is drafted, order F or S;
//   - either no round was drafted yet (then no player counts as drafted), or
//     at least the planned rounds were.
// The reports show 16 teams at most. A header naming more is read with all
// its teams, so that rounds and turns fall where they were drafted, but the
// picks of the teams past the 16th are left out. A pick whose record number
// is outside 1-640 is left out and counted.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gamedata/draft_file.h"
#include "tallyman/scoring.h"

namespace zolp {

inline constexpr int kMaxPlannedRounds = 60;

struct DraftContents {
  DraftHeader header;
  int lines = 0;          ///< lines of the file, the header included
  int last_round = 0;     ///< the round of the last pick
  Owners owner{};         ///< teams 1-16 only
  int picks_outside = 0;  ///< picks of teams 1-16 whose record number is outside 1-640
  int damaged_line = 0;   ///< the first line that is no header or no pick line

  /// Whole rounds of picks: (lines - 1) / teams, all the header's teams
  /// counted; 0 while the team count is no usable one.
  int RoundsDrafted() const;
  /// The teams the reports show: the header's, 16 at most.
  int ReportedTeams() const;
};

/// Takes the next line of a draft file: the first is the header (whose
/// missing players-per-position pairs keep `per_position`), every later one
/// a pick.
void ReadDraftLine(DraftContents& draft, std::string_view line,
                   const std::array<int, kPositionCount + 1>& per_position);

enum class DraftVerdict {
  kUsable,        ///< reports can be made
  kDamaged,       ///< a line is more than a header or a pick line
  kBadTeamCount,  ///< the header gives no team count of 1 or more
  kBadRounds,     ///< the planned rounds are not 1-60
  kBadOrder,      ///< drafted rounds, but an order code other than F and S
  kIncomplete,    ///< some rounds drafted, fewer than planned
};

DraftVerdict JudgeDraft(const DraftContents& draft);

/// Makes a usable draft ready for the reports: without a drafted round its
/// order code becomes a blank and nobody owns a player.
void SettleDraft(DraftContents& draft);

/// The one-line notice (shown on row 18) for a draft that is refused.
std::string RefusalText(DraftVerdict verdict, const DraftContents& draft,
                        std::string_view file_name);

}  // namespace zolp
