/*
 * Stores an owner-name line under its team number, or counts it as unused.
 */
#include "tallyman/owner_names.h"

namespace zolp {

void TakeOwnerName(int n, std::string_view line,
                   std::array<std::string, kMaxReportTeams + 1>& team_name, int& lines_unused) {
  // Slot 0 is no team's.
  if (n < 1) return;
  if (n > kMaxReportTeams) {
    ++lines_unused;
    return;
  }
  team_name[static_cast<std::size_t>(n)] = std::string(line.substr(0, kOwnerNameWidth));
}

}  // namespace zolp
