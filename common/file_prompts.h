// File probes, the overwrite guard and the directory listing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui.h"

namespace zolp {

/// Opens the file and reads its first item; true when that worked. Quietly,
/// any failure counts as not found; loudly, a missing file beeps and shows
/// "*****FILE name IS NOT ON DISK" on row 22, and any other failure goes on
/// to the general error handler.
[[nodiscard]] bool ProbeFile(Ui& ui, const std::string& name, bool quiet);

/// Whether `name` is one of the files a report may never replace: the
/// suite's own (the player data base of any season, MASTER.Syy, the team
/// file, the help files, the colour file, the serial number file and every
/// setup file *.CRL) or one of ui.output.own_files. Names compare by the
/// file's own name, without regard to case and whatever drive or folder it
/// is given in: B:BASEBALL.TEM is refused wherever drive B: leads.
[[nodiscard]] bool IsSuiteFile(const Ui& ui, std::string_view name);

/// Asks before an existing, non-empty file is overwritten and lets the user
/// type another name: N asks for it, Escape gives up. One of the suite's own
/// files (IsSuiteFile) is never taken: a notice on row 22 says so and the
/// other name is asked for. Returns the name to write (the one given or the
/// one typed), or nothing when the user gave up.
[[nodiscard]] std::optional<std::string> ConfirmOverwrite(Ui& ui, std::string name);

/// With `asking` on, asks for a pattern first and lists it from row 1 of a
/// cleared screen; otherwise lists ui.listing.pattern at the cursor and waits
/// for a key. Returns false when nothing was listed.
bool ListDirectory(Ui& ui, bool asking);

/// Asks "Which files - ..." at the cursor and lists the answer on a cleared
/// screen, until a pattern lists something or the answer is empty or Q. With
/// after_no_match on, it starts with the notice that nothing was found.
/// Returns false when the last pattern tried listed nothing.
bool AskAndList(Ui& ui, bool after_no_match);

enum class Listing { kListed, kNoMatch, kFailed };

/// Prints the listing of a pattern from the cursor down: the names five to a
/// row as NAME    .EXT, then the free space.
Listing PrintListing(Ui& ui, const std::string& pattern);

}  // namespace zolp
