// PICKSHOP's start-up choices that need no screen: sample mode and the
// league of the league menu.
#pragma once

#include <string_view>

#include "gamedata/team_file.h"

namespace zolp {

/// Sample mode (no free agents) is on for the setup name SAMPLE, in any
/// case, as file names are.
bool IsSampleMode(std::string_view setup_name);

/// The league of the league menu's marked item: 1 American, 2 National;
/// none marked, or anything else, both leagues.
LeagueChoice LeagueOfMenuItem(int marked_item);

}  // namespace zolp
