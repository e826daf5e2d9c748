/*
 * Sorts errno values into the suite's error numbers with one switch, in which related causes share
 * a number.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace zolp {

// Call this only after a failure, with errno saved before another call can change it: 0 is not
// treated as success but falls to the default, 57.
int DosErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return dos::kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return dos::kDiskFull;
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ: return dos::kBadFileName;
    case EROFS:
    case EACCES:
    case EPERM: return dos::kPermissionDenied;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ENOTCONN:
    case ESTALE: return dos::kDiskNotReady;
    case EIO:
    case EUCLEAN:
    case EBADMSG: return dos::kMediaError;
    case EBUSY:
    case ETXTBSY: return dos::kFileAlreadyOpen;
    case EMFILE:
    case ENFILE: return dos::kTooManyFiles;
    case EEXIST:
    case ENOTEMPTY: return dos::kFileAlreadyExists;
    case EXDEV: return dos::kRenameAcrossDisks;
    // The same number as kNotAFile, so a directory is reported alike whether a check or the system
    // call refuses it.
    case EISDIR: return dos::kPathFileAccessError;
    case ENOMEM: return dos::kOutOfMemory;
    case EPIPE: return dos::kDeviceFault;
    case ETIMEDOUT: return dos::kDeviceTimeout;
    default: return dos::kDeviceIoError;
  }
}

}  // namespace zolp
