/*
 * Settles two start-up choices from plain values; the setup name is upper-cased before an exact
 * comparison, so case does not matter.
 */
#include "pickshop/start_up.h"

#include "platform/dos_pattern.h"

namespace zolp {

bool IsSampleMode(std::string_view setup_name) {
  return DosUpper(setup_name) == "SAMPLE";
}

LeagueChoice LeagueOfMenuItem(int marked_item) {
  switch (marked_item) {
    case 1: return LeagueChoice::kAmerican;
    case 2: return LeagueChoice::kNational;
    default: return LeagueChoice::kBoth;
  }
}

}  // namespace zolp
