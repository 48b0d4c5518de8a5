#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct AppState;

// The folder history of AppState (FolderHistory, at most 20 entries).
namespace FolderHistory {

enum class Recorded { AlreadyThere, Added, Replaced };

// Records a use of a folder: adds it unless an entry names the same folder, and marks it as
// the one used last. With all 20 places taken, the entry used longest ago gives way (entries
// not used in this run count as older than any that was, the first of them going first; the
// others move down one) and is returned in *dropped, so the history never grows past what
// the history file and the next start-up can hold, and never loses a folder just used.
Recorded add(AppState& state, const QString& folder, QString* dropped = nullptr);

// The entries as the history file holds them: sorted by character code, equal neighbours
// and empty entries dropped.
QStringList sortedUnique(const AppState& state);

// Makes FolderHistory exactly these entries (the first 20 of them); an entry keeps when it
// was last used.
void assign(AppState& state, const QStringList& entries);

// The history file's bytes (historyFileBytes of the settings files): one Latin-1 line per
// folder, each ended by CR LF.
QByteArray fileBytes(const QStringList& entries);

} // namespace FolderHistory
