// PICKSHOP's start-up choices that need no screen: the setup file of the
// pool, sample mode, and the league of the league menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/team_file.h"

namespace zolp {

/// The setup name of a pool and the file that holds it.
struct SetupNames {
  std::string setup_name;  ///< e.g. MYPOOL
  std::string file_name;   ///< e.g. MYPOOL.CRL
};
/// The names for a shared setup file name handed over, or a name typed at
/// the setup prompt (trimmed): with a point, the setup name is the part
/// before it and the file name is the text as it is; without one, ".CRL" is
/// added. Nothing when the text is no setup name (empty, or not 1-8 letters
/// and digits before the point, or no legal file name): the name is asked
/// for (again).
std::optional<SetupNames> SetupNamesOf(std::string_view text);

/// Sample mode (no free agents) is on for the setup name SAMPLE, in any
/// case, as file names are.
bool IsSampleMode(std::string_view setup_name);

/// The league of the league menu's marked item: 1 American, 2 National;
/// none marked, or anything else, both leagues.
LeagueChoice LeagueOfMenuItem(int marked_item);

}  // namespace zolp
