// The general error handler: every file or device failure that no screen
// handles itself ends here, is told in plain words, and the suite goes back
// to HOMEBASE.
#pragma once

#include <functional>
#include <string>

#include "common/ui.h"

namespace zolp {

/// The plain-words text for an error number.
std::string ErrorText(int number, int where);

/// Shows the failure on row 20 and the key prompt on row 21 (what the user
/// can do about it, when the error says, on row 22), waits for a key and
/// returns the hand-over to HOMEBASE with the shared setup file name kept.
HandOverRequest GeneralErrorHandler(Ui& ui, const DosError& error,
                                    const std::string& setup_file_name);

/// Runs the body of a program: a file or device failure that no screen
/// handled itself, or the memory running out, ends in the general error
/// handler's notice and the hand-over to HOMEBASE with the shared setup file
/// name as it is at that moment.
HandOverRequest RunWithErrorHandler(Ui& ui, const std::string& setup_file_name,
                                    const std::function<HandOverRequest()>& body);

}  // namespace zolp
