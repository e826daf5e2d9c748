// HOMEBASE's own modules reached from the main menu.
#pragma once

#include <optional>

#include "homebase/homebase.h"

namespace zolp {

/// Menu item 4. Returns a request only when the suite ends there.
std::optional<HandOverRequest> RunSubmissionDiskette(Homebase& hb);
/// Menu item 6.
void RunPrintQueue(Homebase& hb);
/// Menu item 7.
void RunSystemUtilities(Homebase& hb);

}  // namespace zolp
