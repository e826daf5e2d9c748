// HOMEBASE's own modules reached from the main menu.
#pragma once

#include <optional>

#include "homebase/homebase.h"

namespace zolp {

/// Menu item 4: checks a finished contest draft and copies the entry to the
/// submission diskette. Returns a request only when the suite ends there (a
/// file or drive failure during the copy).
std::optional<HandOverRequest> RunSubmissionDiskette(Homebase& hb);
/// Menu item 6: prints report files one after the other.
void RunPrintQueue(Homebase& hb);
/// Menu item 7: the utilities menu. Returns a request only when the suite
/// ends there (Escape at the setup-file prompt before any name was taken).
std::optional<HandOverRequest> RunSystemUtilities(Homebase& hb);

}  // namespace zolp
