// The draft file NAME.90B / NAME.90A / NAME.90N: one header line, then one
// pick line per pick in the order the picks were made, every line ended by
// CR LF. PICKSHOP writes it; HOMEBASE's submission diskette and TALLYMAN read
// it.
//
// Header, 37 characters as PICKSHOP writes it:
//   columns 1-2    number of teams, 2-16, right-aligned (" 2")
//   column  3      order code: "F" every round in team order, "S" serpentine
//   columns 4-5    planned rounds, players per team ("60")
//   columns 6-21   one digit per team 1-16: "0" drafted at the keyboard,
//                  "1" drafted by the computer; digits past the teams ignored
//   columns 22-37  players per position 1-8, two columns each
//
// A contest draft is the user (team 1, at the keyboard) against the computer
// (team 2), finished after 60 rounds: 120 pick lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pickshop/gamedata/position_table.h"

namespace zolp {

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

}  // namespace zolp
