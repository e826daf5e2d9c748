// The draft file NAME.yyB / NAME.yyA / NAME.yyN (the season's draft
// extensions, season.h): one header line, then one pick line per pick in
// the order the picks were made, every line ended by CR LF. PICKSHOP writes
// it; HOMEBASE's submission diskette, TALLYMAN and zolp-export read it.
//
// Every reader cuts a draft file into lines alike (ForEachDraftLine): CR LF
// or LF end a line as in every text file of the suite, and so does a CR
// alone, which an editor on another machine may write. Empty lines at the end
// of the file are line ends and no more: they are not picks. A Ctrl-Z as the
// very last byte is the DOS end-of-file mark and no part of the text.
//
// Header, 37 characters as PICKSHOP writes it:
//   columns 1-2    number of teams, 2-16, right-aligned (" 2")
//   column  3      order code: "F" every round in team order, "S" serpentine
//   columns 4-5    planned rounds, players per team ("60")
//   columns 6-21   one digit per team 1-16: "0" drafted at the keyboard,
//                  "1" drafted by the computer; digits past the teams ignored
//   columns 22-37  players per position 1-8, two columns each
//
// Pick lines, one per pick in the order the picks were made:
//   columns 1-5    the entry number (the record number of the player in the
//                  data base, or a free agent's number past its end): a
//                  blank, the digits, a blank, then blanks up to column 5
//   columns 6-25   the player's 20-character name
//   columns 26-27  his position code
//   column  28     a blank
//   columns 29-31  his real team's code (up to three characters; the line
//                  ends after it)
// Pick k belongs to round (k - 1) / teams + 1; its turn s is k's place in
// the round, and the team is s, except that with order code "S" the even
// rounds run from the last team to the first.
//
// A contest draft is the user (team 1, at the keyboard) against the computer
// (team 2), finished after 60 rounds: 120 pick lines.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "gamedata/position_table.h"

namespace zolp {

class FileSystem;

inline constexpr int kMaxTeams = 16;
inline constexpr int kContestRounds = 60;
inline constexpr int kContestPicks = 2 * kContestRounds;

struct DraftHeader {
  int teams = 2;
  char order_code = 'F';
  int planned_rounds = kPlayersPerTeam;
  /// The flag characters of teams 1-16 as written ('0', '1'; a blank when
  /// the line is shorter).
  std::string computer_flags = "0111111111111111";
  /// Players per position [1]..[8]; [0] unused. Pairs missing from a header
  /// that is read keep the values given to the reader.
  std::array<int, kPositionCount + 1> per_position{};

  bool IsComputerTeam(int team) const {
    return team >= 1 && team <= kMaxTeams && computer_flags[team - 1] == '1';
  }
  /// The user at the keyboard against the computer, two teams.
  bool IsContest() const {
    return teams == 2 && computer_flags[0] == '0' && computer_flags[1] == '1';
  }
};

/// The header of every draft PICKSHOP starts: two teams, team order, 60
/// rounds, team 1 at the keyboard, the players per position of `positions`.
DraftHeader NewDraftHeader(const PositionTable& positions);

/// Reads a header line. `per_position` gives the players per position that
/// a line without (all) its pairs keeps.
DraftHeader ParseDraftHeader(std::string_view line,
                             const std::array<int, kPositionCount + 1>& per_position = {});

/// The header line as PICKSHOP writes it (37 characters).
std::string FormatDraftHeader(const DraftHeader& header);

struct PickLine {
  int entry = 0;              ///< the number in columns 1-4
  std::string name;           ///< columns 6-25, as written (20 characters when whole)
  std::string position_code;  ///< columns 26-27
  std::string team_code;      ///< columns 29-31, without trailing blanks
};

/// A pick line as PICKSHOP writes it. `name` is cut or padded to 20
/// characters, `position_code` to 2.
std::string FormatPickLine(int entry, std::string_view name, std::string_view position_code,
                           std::string_view team_code);
/// Reads a pick line; a short line gives what is there.
PickLine ParsePickLine(std::string_view line);

/// A draft header and nothing more: nothing but blanks after column 37.
bool HeaderLineIsWhole(std::string_view line);
/// A pick line and nothing more: nothing but blanks after column 31.
bool PickLineIsWhole(std::string_view line);

/// Why a line after the header cannot be a pick, the same for every reader.
/// An entry number of 0 or past the data base is still a number: whether it
/// names a player is for the reader to say.
enum class PickLineFault {
  kNone,
  kEmpty,          ///< an empty line before the end of the file
  kNoEntryNumber,  ///< columns 1-5 are not blanks, 1-4 digits ending by column 4, blanks
  kRunsOn,         ///< something other than blanks after column 31
};
PickLineFault FaultOfPickLine(std::string_view line);

/// Calls `each(line)` for the lines of a draft file's bytes, by the draft
/// files' line rule (top of this file), until `each` returns false. A line
/// longer than kMaxDraftLineLength keeps that many bytes and one more, so
/// that it still reads as too long.
void ForEachDraftLine(std::string_view content, const std::function<bool(std::string_view)>& each);
/// The same for a draft file read through the file layer, in chunks, so that
/// a big file named as a draft costs no more memory than a draft does.
/// Missing file: 53.
void ForEachDraftLine(FileSystem& files, std::string_view name,
                      const std::function<bool(std::string_view)>& each);
inline constexpr std::size_t kMaxDraftLineLength = 4096;

/// Where pick k (from 1) falls in a draft of `teams` teams.
struct PickPlace {
  int round = 0;
  int turn = 0;  ///< 1 .. teams, the place within the round
  int team = 0;  ///< the team that picks
};
PickPlace PlaceOfPick(int k, int teams, char order_code);
/// Rounds completed by `picks` pick lines: whole rounds only.
int RoundsCompleted(int picks, int teams);

}  // namespace zolp
