/*
 * Translates two kinds of failure, C errno values and QFileDevice errors, into one AppError
 * numbering. The two functions work independently, and both give a non-zero number for whatever
 * they receive, so isSet() is true on every result. Call them only once a failure is known.
 */
#include "platform/FileErrors.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

AppError errorFromErrno(int err)
{
    AppError e;
    // The text is copied into a QString at once, because a later strerror call may overwrite its
    // buffer.
    e.description = QString::fromLocal8Bit(std::strerror(err));
    switch (err) {
    case ENOENT:
        e.number = ErrorNumber::FileNotFound;
        break;
    case ENOTDIR:
        e.number = ErrorNumber::PathNotFound;
        break;
    case EACCES:
    case EPERM:
        e.number = ErrorNumber::PermissionDenied;
        break;
    case EROFS:
        e.number = ErrorNumber::PathFileAccess;
        break;
    case EIO:
        e.number = ErrorNumber::DeviceIo;
        break;
    case EBUSY:
        e.number = ErrorNumber::DeviceUnavailable;
        break;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    // Not every platform defines this code, so it is compiled in only where it exists.
    case ENOMEDIUM:
#endif
        e.number = ErrorNumber::DiskNotReady;
        break;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        e.number = ErrorNumber::DiskFull;
        break;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EISDIR:
        e.number = ErrorNumber::BadFileName;
        break;
    case ERANGE:
    case EOVERFLOW:
        e.number = ErrorNumber::Overflow;
        break;
    // Unlisted codes, 0 included, become the general access error.
    default:
        e.number = ErrorNumber::PathFileAccess;
        break;
    }
    return e;
}

AppError fileError(const QFileDevice& file)
{
    AppError e;
    e.description = file.errorString();
    // Looks at the disk as it is now, after the failure, to find out why the open failed.
    const QFileInfo info(file.fileName());
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // The order matters: a folder opened as a file is a bad name, and the missing cases come
        // before the permission one. An existing file in an existing folder falls through to
        // PermissionDenied.
        if (info.isDir())
            e.number = ErrorNumber::BadFileName;
        else if (!info.exists() && (file.openMode() & QIODevice::WriteOnly) == 0 &&
                 file.error() == QFileDevice::OpenError)
            e.number = QDir(info.absolutePath()).exists() ? ErrorNumber::FileNotFound
                                                          : ErrorNumber::PathNotFound;
        else if (!QDir(info.absolutePath()).exists())
            e.number = ErrorNumber::PathNotFound;
        else
            e.number = ErrorNumber::PermissionDenied;
        break;
    case QFileDevice::ReadError:
        e.number = ErrorNumber::DeviceIo;
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
        e.number = ErrorNumber::PathFileAccess;
        break;
    case QFileDevice::ResourceError:
        e.number = ErrorNumber::DeviceUnavailable;
        break;
    // A file without an error still gets a number, 75.
    case QFileDevice::NoError:
    default:
        e.number = ErrorNumber::PathFileAccess;
        break;
    }
    if (e.description.isEmpty())
        e.description = QStringLiteral("File access error");
    return e;
}
