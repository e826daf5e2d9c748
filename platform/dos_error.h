// Failures of files and devices carry the DOS error numbers the suite's
// messages are keyed on.
#pragma once

#include <stdexcept>
#include <string>

namespace zolp {

namespace dos {
inline constexpr int kDeviceTimeout = 24, kDeviceFault = 25, kFileNotFound = 53,
                     kFileAlreadyOpen = 55, kDiskFull = 61, kInputPastEnd = 62, kBadFileName = 64,
                     kPermissionDenied = 70, kDiskNotReady = 71, kMediaError = 72;
// Numbers the suite has no text of its own for; the general error handler
// shows them in its fallback message "Error N at line M".
inline constexpr int kOutOfMemory = 7, kDeviceIoError = 57, kFileAlreadyExists = 58,
                     kBadRecordNumber = 63, kTooManyFiles = 67, kRenameAcrossDisks = 74,
                     kPathFileAccessError = 75;
/// A directory, pipe, socket or device where a file was expected: never read
/// or written, so that nothing can wait on it (DOS's path/file access error).
inline constexpr int kNotAFile = kPathFileAccessError;
}  // namespace dos

/// The location number a failure carries in DosError::where, one per failing
/// operation: the file operations (101-199) and the suite's own checks
/// (201-299). It is shown to the user in the fallback notice "Error N at line
/// M" and quoted back in reports of trouble: never renumber, only add.
enum ErrorWhere : int {
  kWhereResolve = 101,
  kWhereExists = 102,
  kWhereReadAll = 103,
  kWhereReadLines = 104,
  kWhereWriteAll = 105,
  kWhereWriteLines = 106,
  kWhereAppendLine = 107,
  kWhereAppend = 108,
  kWhereLength = 109,
  kWhereReadRecord = 110,
  kWhereWriteRecord = 111,
  kWhereRemove = 112,
  kWhereRename = 113,
  kWhereList = 114,
  kWhereOpenLines = 115,
  kWhereFirstLine = 116,
  kWhereNextLine = 117,  ///< a read of LineReader::Next
  kWhereOpenForUpdate = 118,
  kWhereShortFile = 201,     ///< a file that ends before its format says it does
  kWhereOutOfMemory = 202,   ///< the memory ran out
  kWhereProgramStart = 203,  ///< another program of the suite could not be started
};

/// Thrown by the file layer; caught once at the top of each program by the
/// general error handler. `where` is a location number shown in the fallback
/// message.
struct DosError : std::runtime_error {
  DosError(int number_, int where_, const std::string& what, std::string hint_ = {})
      : std::runtime_error(what), number(number_), where(where_), hint(std::move(hint_)) {}
  int number;
  int where;
  /// One more line in plain words for the user, under the error's own text,
  /// when the machine can tell what to do (a drive that is not set up).
  std::string hint;
};

/// Maps an errno value onto the suite's error numbers. Missing files and
/// directories are 53; a full disk or quota, or a file too big, 61; a name the
/// system refuses 64; a read-only disk or refused access 70; a device or mount
/// that is gone 71; EIO and damaged file systems 72; a busy file 55. Numbers
/// without a text of their own: too many open files 67, an existing target
/// 58, a rename across file systems 74, a directory where a file was expected
/// 75, no memory 7, a broken or stuck printer pipe 25 / 24. Anything else is
/// 57 (device I/O error), so that the fallback message names it.
int DosErrorFromErrno(int err);

}  // namespace zolp
