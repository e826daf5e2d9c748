// The owner-name file NAME.FZA / NAME.FZN / NAME.FZB beside a draft: a plain
// text file the user prepares, line n holding the name of fantasy team n.
// Only a line's first 14 characters are used, and only the first 16 lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tallyman/scoring.h"

namespace zolp {

inline constexpr int kOwnerNameWidth = 14;

/// Takes line `n` (counted from 1) of an owner-name file: the first 14
/// characters of lines 1-16 become the names of teams 1-16, and a later line
/// is only counted in `lines_unused` (the user is told they are not used).
void TakeOwnerName(int n, std::string_view line,
                   std::array<std::string, kMaxReportTeams + 1>& team_name, int& lines_unused);

}  // namespace zolp
