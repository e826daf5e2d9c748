// Failures of files and devices carry the DOS error numbers the suite's
// messages are keyed on.
#pragma once

#include <stdexcept>
#include <string>

namespace zolp {

namespace dos {
inline constexpr int kDeviceTimeout = 24, kDeviceFault = 25, kFileNotFound = 53,
                     kFileAlreadyOpen = 55, kDiskFull = 61, kInputPastEnd = 62,
                     kBadFileName = 64, kPermissionDenied = 70, kDiskNotReady = 71,
                     kMediaError = 72;
}

/// Thrown by the file layer; caught once at the top of each program by the
/// general error handler. `where` is a location number shown in the fallback
/// message.
struct DosError : std::runtime_error {
  DosError(int number_, int where_, const std::string& what)
      : std::runtime_error(what), number(number_), where(where_) {}
  int number;
  int where;
};

/// Maps an errno value onto the suite's error numbers.
int DosErrorFromErrno(int err);

}  // namespace zolp
