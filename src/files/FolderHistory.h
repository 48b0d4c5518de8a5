#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct AppState;

// The folder history of AppState (FolderHistory[1..HistoryCount], at most 20 entries).
namespace FolderHistory {

enum class Recorded { AlreadyThere, Added, Replaced };

// Adds a folder unless an entry names the same folder. With all 20 places taken, the first
// entry gives way (the others move down one) and is returned in *dropped, so the history
// never grows past what the history file and the next start-up can hold.
Recorded add(AppState& state, const QString& folder, QString* dropped = nullptr);

// The entries as the history file holds them: sorted by character code, equal neighbours
// and empty entries dropped.
QStringList sortedUnique(const AppState& state);

// Makes FolderHistory exactly these entries, from position 1 on.
void assign(AppState& state, const QStringList& entries);

// The history file's bytes: one Latin-1 line per folder, each ended by CR LF.
QByteArray fileBytes(const QStringList& entries);

} // namespace FolderHistory
