#pragma once

#include "app/AppState.h"
#include "platform/FileErrors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The three small files that the system keeps in its start-up folder.
inline const QString SettingsFileName = QStringLiteral("LumoraSettings.sys");
inline const QString HistoryFileName = QStringLiteral("LumoraHistory.sys");
inline const QString MarkerFileName = QStringLiteral("LumoraClear.sys");

// A number as the settings file holds it: a blank (or the minus sign), the shortest decimal
// form and one trailing blank, so 16 is " 16 ".
QString settingsNumber(double value);

// The five lines of the settings file, each ended by CR LF.
QByteArray settingsFileBytes(const AppState& state, const QString& historyBoxText);

// Writes the settings file from AppState. A DefaultPath that is not a drive root becomes
// the start-up folder first, so the file holds one or the other.
bool SaveDefaults(AppState& state, const QString& startupFolder, const QString& historyBoxText,
                  AppError* error);

// SaveDefaults for a handler: a failure to write is reported on the error screen with the
// settings file's path, and the program goes on.
struct Services;
bool SaveDefaults(AppState& state, Services& services, const QString& historyBoxText);

// Reports a failed write of one of the files kept in the start-up folder (`path`), with the
// path as ActionText. When the folder itself cannot be written or its disk is full, the report
// says so and names the folder: the marker, the settings and the history then fail alike, and
// one report that names the cause is what the user needs. A failure that was just reported
// (the same file or the same folder, the same number) is not reported again until a kept file
// has been written.
void reportKeptFileFailure(AppState& state, Services& services, const QString& path,
                           const AppError& error);
// A kept file was written: the next failure of the folder is news again.
void keptFileWritten(AppState& state);

// The marker's one line: "Lumora first loaded ", month-day-year, a blank, the 24-hour time.
QByteArray markerBytes(const QDateTime& when);

// One folder per line, each ended by CR LF.
QByteArray historyFileBytes(const QStringList& folders);

// The settings file's fields as far as they could be read. A valid settings file has five
// lines and a number in the fifth; `complete` is false otherwise, and the fields after the
// failing one are not set.
struct SettingsRead
{
    bool opened = false;
    int linesRead = 0; // fields taken, 0 to 5
    QString defaultPath;
    int gridColumns = DefaultGridColumns;
    double displayCount = MaxDisplays;
    QString historyBoxText;
    int comPort = 0;
    bool complete = false;
};
SettingsRead parseSettings(const QStringList& lines);

// The folder history as the start-up loads it from the history file's lines: empty lines
// skipped, a line equal to the one kept just before it dropped (equal lines further apart are
// both kept). `overflow` when more entries follow than the history has room for; `entries`
// then holds those that fit.
struct HistoryRead
{
    QStringList entries;
    bool overflow = false;
};
HistoryRead readHistory(const QStringList& lines);

// The grid columns the animation and static screens offer.
bool isGridColumns(double value);
