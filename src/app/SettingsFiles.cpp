#include "app/SettingsFiles.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "platform/Paths.h"
#include "platform/TextIO.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString settingsNumber(double value)
{
    // The shortest form that reads back as the same number, so a start-up that writes back
    // what it read keeps the value.
    const QString digits = QString::number(std::fabs(value), 'g', QLocale::FloatingPointShortest);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + u' ';
}

QByteArray settingsFileBytes(const AppState& state, const QString& historyBoxText)
{
    const QString crlf = QStringLiteral("\r\n");
    // The file holds Latin-1. A folder it cannot spell would come back as another name that
    // the next start-up fails to open, so the History box line is left empty instead.
    const QString historyLine = fitsLatin1(historyBoxText) ? historyBoxText : QString();
    const QString text = state.DefaultPath + crlf + settingsNumber(state.GridColumns) + crlf +
                         settingsNumber(state.DisplayCount) + crlf + historyLine + crlf +
                         settingsNumber(state.ComPort) + crlf;
    return text.toLatin1();
}

bool SaveDefaults(AppState& state, const QString& startupFolder, const QString& historyBoxText,
                  AppError* error)
{
    if (!Paths::isDriveRoot(state.DefaultPath))
        state.DefaultPath = startupFolder;
    const QString path = Paths::join(startupFolder, SettingsFileName);
    const QByteArray bytes = settingsFileBytes(state, historyBoxText);
    // Every start-up and every click on the chosen port button writes the settings again,
    // mostly the same five lines: a file that already holds them is left as it is, since a
    // safe replacement waits for the disk (milliseconds before the main screen can show).
    if (fileHolds(path, bytes))
        return true;
    return writeFileAtomic(path, bytes, error);
}

bool SaveDefaults(AppState& state, Services& services, const QString& historyBoxText)
{
    AppError error;
    if (SaveDefaults(state, services.startupFolder, historyBoxText, &error)) {
        keptFileWritten(state);
        return true;
    }
    reportKeptFileFailure(state, services, Paths::join(services.startupFolder, SettingsFileName),
                          error);
    return false;
}

void reportKeptFileFailure(AppState& state, Services& services, const QString& path,
                           const AppError& error)
{
    const QString folder = services.startupFolder;
    const bool diskFull = error.number == ErrorNumber::DiskFull;
    const bool folderRefuses = diskFull || ((error.number == ErrorNumber::PermissionDenied ||
                                             error.number == ErrorNumber::PathFileAccess) &&
                                            !folderWritable(folder));
    const QString key = QString::number(error.number) + u' ' + (folderRefuses ? folder : path);
    if (state.StartingUp) {
        if (state.KeptFileFailureReported == key)
            return;
        state.KeptFileFailureReported = key;
    }
    if (!folderRefuses) {
        state.ActionText = path;
        services.errors.report(error);
        return;
    }
    state.ActionText = Paths::native(folder);
    const QString cause = diskFull ? QStringLiteral("the disk of the start-up folder %1 is full")
                                   : QStringLiteral("the start-up folder %1 cannot be written");
    services.errors.report(
        {error.number, error.description + QStringLiteral(": ") + cause.arg(Paths::native(folder)) +
                           QStringLiteral(", so Lumora cannot keep its first-run marker, "
                                          "settings and folder history there (%1 was not "
                                          "written)")
                               .arg(Paths::native(path))});
}

void keptFileWritten(AppState& state)
{
    state.KeptFileFailureReported.clear();
}

QByteArray markerBytes(const QDateTime& when)
{
    return (QStringLiteral("Lumora first loaded ") +
            when.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")) + QStringLiteral("\r\n"))
        .toLatin1();
}

QByteArray historyFileBytes(const QStringList& folders)
{
    QByteArray out;
    for (const QString& f : folders)
        out += f.toLatin1() + "\r\n";
    return out;
}

HistoryRead readHistory(const QStringList& lines)
{
    HistoryRead r;
    for (const QString& line : lines) {
        if (line.isEmpty() || (!r.entries.isEmpty() && line == r.entries.last()))
            continue;
        if (r.entries.size() == AppState::HistoryCapacity) {
            r.overflow = true;
            break;
        }
        r.entries.append(line);
    }
    return r;
}

bool isGridColumns(double value)
{
    return value == 8 || value == 12 || value == 16 || value == 20 || value == 24;
}

static bool isNumber(const QString& line)
{
    bool ok = false;
    line.trimmed().toDouble(&ok);
    return ok;
}

SettingsRead parseSettings(const QStringList& lines)
{
    SettingsRead r;
    r.opened = true;
    if (lines.size() < 1)
        return r;
    r.defaultPath = lines[0];
    r.linesRead = 1;
    if (lines.size() < 2)
        return r;
    // Any text can stand in the file: a column count the screens do not offer, or a display
    // count outside the chain's 0 to 128, would break the display grids later, so such a
    // value gives way to the start value or the nearest bound.
    const double columns = lines[1].trimmed().toDouble();
    r.gridColumns =
        isNumber(lines[1]) && isGridColumns(columns) ? int(columns) : DefaultGridColumns;
    r.linesRead = 2;
    if (lines.size() < 3)
        return r;
    if (isNumber(lines[2])) {
        const double count = lines[2].trimmed().toDouble();
        r.displayCount =
            std::isfinite(count) ? std::clamp(count, 0.0, double(MaxDisplays)) : MaxDisplays;
    }
    r.linesRead = 3;
    if (lines.size() < 4)
        return r;
    r.historyBoxText = lines[3];
    r.linesRead = 4;
    if (lines.size() < 5 || !isNumber(lines[4]))
        return r;
    const double port = lines[4].trimmed().toDouble();
    r.comPort = std::fabs(port) < 32768 ? int(roundHalfEven(port)) : 0;
    r.linesRead = 5;
    r.complete = true;
    return r;
}
