/*
 * Turns a failure that reached the top of a program into a notice and a way back to the main menu.
 * RunWithErrorHandler wraps the program's body and passes what it catches to GeneralErrorHandler,
 * which shows the text for the error number, waits for a key and returns the hand-over in place of
 * the body's own.
 */
#include "common/error_handler.h"

#include <new>

#include "common/messages.h"
#include "platform/number_text.h"

namespace zolp {

std::string ErrorText(int number, int where) {
  switch (number) {
    case dos::kFileNotFound:
      return "The function you requested is not on this disk - check your installation";
    case dos::kDiskFull: return "Your disk is full, put in a different disk or erase some files";
    case dos::kBadFileName: return "The drive may be empty or the name is illegal";
    case dos::kPermissionDenied:
      return "The disk is write-protected, you cannot put anything on it";
    case dos::kDiskNotReady: return "Disk drive door is open (disk drive may also be empty)";
    case dos::kNotAFile: return "That name is a folder or a device, not a file";
    case dos::kOutOfMemory:
      return "There is not enough memory for this - close other programs and try again";
    case dos::kMediaError:
      return "Diskette media error.  There is a physical problem with the floppy disk";
    default:
      // Only this fallback shows where the error arose; the texts above drop it.
      return "Error " + NumberText(number) + " at line " + NumberText(where) + " Please note!";
  }
}

HandOverRequest GeneralErrorHandler(Ui& ui, const DosError& error,
                                    const std::string& setup_file_name) {
  // The failure may have come while help was open. Left set, the flag would keep ColumnSelect from
  // opening help.
  ui.help.showing = false;
  ui.m.screen.SetAttr(kNormal);
  ui.m.screen.Locate(20, 1);
  // Set before the message is shown, because ShowMessage is given no row of its own.
  ui.message_row = 20;
  ClearRow(ui);
  ShowMessage(ui, ErrorText(error.number, error.where));
  // Nothing of the screen before may stand beside the key prompt (or the
  // hint) on its row.
  ClearScreenRow(ui, 21);
  MessageAt(ui, 21, "Press any key to return to the main menu");
  if (!error.hint.empty()) {
    // What the user can do about it, under the notice and its key prompt.
    ClearScreenRow(ui, 22);
    MessageAt(ui, 22, error.hint);
  }
  WaitKey(ui);
  return HandOverRequest{"HOMEBASE", setup_file_name};
}

HandOverRequest RunWithErrorHandler(Ui& ui, const std::string& setup_file_name,
                                    const std::function<HandOverRequest()>& body) {
  try {
    return body();
  } catch (const DosError& e) {
    // The setup name is a reference, so a name the body changed before failing is the one handed
    // over.
    return GeneralErrorHandler(ui, e, setup_file_name);
  } catch (const std::bad_alloc&) {
    // Running out of memory carries no error number, so a DosError is made up to give it the same
    // notice. Exceptions of other types pass through.
    return GeneralErrorHandler(ui, DosError(dos::kOutOfMemory, kWhereOutOfMemory, "out of memory"),
                               setup_file_name);
  }
}

}  // namespace zolp
