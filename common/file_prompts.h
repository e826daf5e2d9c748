// File probes, the overwrite guard and the directory listing.
#pragma once

#include <string>
#include <vector>

#include "common/ui.h"

namespace zolp {

/// Opens the file and reads its first item. Sets ui.not_found when that
/// fails. Quietly, any failure counts as not found; loudly, a missing file
/// beeps and shows "*****FILE name IS NOT ON DISK" on row 22, and any other
/// failure goes on to the general error handler.
void ProbeFile(Ui& ui, const std::string& name, bool quiet);

/// Asks before an existing, non-empty file is overwritten and lets the user
/// type another name. Sets ui.abandon when the user gives up.
void ConfirmOverwrite(Ui& ui, std::string& name);

/// With `asking` on, asks for a pattern first and lists it from row 1 of a
/// cleared screen; otherwise lists ui.listing_pattern at the cursor and waits
/// for a key. Sets ui.listing_failed when nothing matched.
void ListDirectory(Ui& ui, bool asking);

/// Asks "Which files - ..." at the cursor and lists the answer on a cleared
/// screen, until a pattern lists something or the answer is empty or Q. With
/// after_no_match on, it starts with the notice that nothing was found.
void AskAndList(Ui& ui, bool after_no_match);

enum class Listing { kListed, kNoMatch, kFailed };

/// Prints the listing of a pattern from the cursor down: the names five to a
/// row as NAME    .EXT, then the free space.
Listing PrintListing(Ui& ui, const std::string& pattern);

}  // namespace zolp
