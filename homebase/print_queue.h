// The print queue (menu item 6, "PRINT reports that were filed") and the
// line-by-line output it shares with the file viewer of the utilities.
//
// A report file is a text file of lines ended by CR LF, as the report writers
// produce it; a line that begins with a form feed (character 12) marks a page
// break.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui.h"
#include "platform/files.h"

namespace zolp {

/// The print queue holds at most this many names.
inline constexpr int kPrintQueueSize = 50;

/// Asks "What file do you want to <verb>? " on row 20 until the user names a
/// file that is on disk (Enter on an empty name lists the directory first).
/// Returns the name, or nothing when the user pressed Escape (result.esc set).
std::optional<std::string> AskFileName(Ui& ui, const std::string& verb);

/// How one file is put out, and how that ended.
struct FileOutput {
  bool examine = false;     ///< on the screen with page stops; otherwise the printer
  bool more_files = false;  ///< more than one file queued: Escape asks about the rest
  // Results.
  bool abort_all = false;          ///< the user gave up the rest of the queue
  bool stopped_at_prompt = false;  ///< Escape at a page stop (examine mode)
  int line_count = 0;              ///< lines put out since the last page stop
  bool printer_failed = false;     ///< the printer did not take the whole file
};

/// Puts out the lines of one file: to the printer (an 80-character line or
/// longer sends its first 80 characters without a line end of its own; after
/// the last line a form feed is sent and the printer job ends), or in examine
/// mode to the screen, 22 lines to a page and a page stop at each line that
/// starts with a form feed. The space bar pauses, Escape stops, any other key
/// skips the rest of the file, also while a slow printer keeps a line
/// waiting. A printer fault shows its notice once and the rest of the file
/// is not printed; Escape at the notice stops the file as Escape does.
/// The lines are read as they are put out, so memory does not grow with the
/// file.
void OutputFile(Ui& ui, FileOutput& out, LineReader& lines);

}  // namespace zolp
