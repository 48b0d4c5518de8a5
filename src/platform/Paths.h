#pragma once

#include <QString>
#include <QStringList>

// Drives and paths as the system sees them. A drive root is "C:\" on Windows and the root
// of a mounted volume on POSIX; every path the user sees uses the native separator.
namespace Paths {

// The root of the system volume: "C:\" on Windows, "/" elsewhere.
QString systemDriveRoot();

// True when the path is itself a drive root.
bool isDriveRoot(const QString& path);

// The drive root that holds the path (the mount point on POSIX).
QString driveOf(const QString& path);

// The short name shown after "Hard Drive = ": "C:" on Windows, the root path elsewhere; for
// a folder, that of the drive it lies on.
QString driveShortName(const QString& drive);

// Folder and name with exactly one separator between them, also when the folder is a root.
QString join(const QString& folder, const QString& name);

// The path in native separators, without a trailing separator unless it is a root.
QString native(const QString& path);

// True where the file system ignores case (Windows, default macOS).
bool fileSystemIgnoresCase();

// The path in upper case where the file system ignores case, else unchanged, so that a
// path stored "in upper case" still opens.
QString storedCase(const QString& path);

// Compares two paths as the design's "in upper case" comparison does on this platform.
bool samePath(const QString& a, const QString& b);

// A file name typed by the user names a file in the folder shown: empty after trimming,
// "." or "..", or holding a path separator is refused, with the reason for the user.
bool isPlainFileName(const QString& name, QString* reason = nullptr);

} // namespace Paths
