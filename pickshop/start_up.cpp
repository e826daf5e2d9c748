#include "pickshop/start_up.h"

#include "gamedata/setup_record.h"
#include "platform/dos_pattern.h"

namespace zolp {

std::optional<SetupNames> SetupNamesOf(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    if (!IsSetupName(text)) return std::nullopt;
    return SetupNames{std::string(text), std::string(text) + kSetupExtension};
  }
  if (!IsSetupName(text.substr(0, point)) || !IsDosName(text)) return std::nullopt;
  return SetupNames{std::string(text.substr(0, point)), std::string(text)};
}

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
