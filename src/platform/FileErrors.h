#pragma once

#include <QString>

#include <utility>

class QFileDevice;

// The fixed error numbers that the error screen and the handlers know.
namespace ErrorNumber {
constexpr int Overflow = 6;
// The system text editor could not be started (View File, Make File, Notes).
constexpr int EditorNotStarted = 48;
constexpr int IndexOutOfRange = 9;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
// No room left on the disk (or in the user's quota) for what is written.
constexpr int DiskFull = 61;
constexpr int PastEndOfFile = 62;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
} // namespace ErrorNumber

// A failure as a handler sees it: one number of the fixed scheme and the platform's text.
struct AppError
{
    AppError() = default;
    AppError(int n, QString text, QString ownHint = QString())
        : number(n), description(std::move(text)), hint(std::move(ownHint))
    {}

    int number = 0;
    QString description;
    // The failure's own hint for the error screen, in place of the one its number gives (a
    // serial line's failure is no disk's); empty for most failures.
    QString hint;

    bool isSet() const { return number != 0; }
};

// Maps a C errno value onto the scheme, with the platform's description.
AppError errorFromErrno(int err);

// Maps a failed open, read or write of a file onto the scheme. The path tells a missing
// file (53) from a missing folder (76).
AppError fileError(const QFileDevice& file);
