/*
 * Keeps the recently used folders in two parallel lists of AppState: the paths, and for each path
 * the count at its last use. The counts come from HistoryUses, which grows by one with each add,
 * so a smaller count means an older use. Whatever changes one list must change the other at the
 * same index.
 */
#include "files/FolderHistory.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "platform/Paths.h"

#include <QHash>

#include <algorithm>

namespace FolderHistory {

namespace {

// Each entry gets its time of use; one set without one was not used in this run.
void matchUses(AppState& state)
{
    state.FolderHistoryUsed.resize(state.FolderHistory.size(), 0);
}

} // namespace

Recorded add(AppState& state, const QString& folder, QString* dropped)
{
    const std::uint64_t now = ++state.HistoryUses;
    matchUses(state);
    QStringList& history = state.FolderHistory;
    QList<std::uint64_t>& used = state.FolderHistoryUsed;
    for (qsizetype i = 0; i < history.size(); ++i)
        if (Paths::samePath(history.at(i), folder)) {
            used[i] = now;
            return Recorded::AlreadyThere;
        }
    if (history.size() < AppState::HistoryCapacity) {
        history.append(folder);
        used.append(now);
        return Recorded::Added;
    }
    // min_element gives the first of equal smallest counts: with uses 0, 5, 0, 7 the entry at
    // index 0 goes.
    const qsizetype oldest = std::min_element(used.cbegin(), used.cend()) - used.cbegin();
    if (dropped)
        *dropped = history.at(oldest);
    history.removeAt(oldest);
    used.removeAt(oldest);
    history.append(folder);
    used.append(now);
    return Recorded::Replaced;
}

QStringList sortedUnique(const AppState& state)
{
    QStringList entries = state.FolderHistory.mid(0, AppState::HistoryCapacity);
    std::sort(entries.begin(), entries.end()); // character code by character code
    QStringList out;
    QString last;
    // Sorting has put equal entries side by side, so comparing with the last one kept is enough:
    // b, a, b gives a, b.
    for (const QString& e : entries) {
        if (e.isEmpty() || e == last)
            continue;
        out.append(e);
        last = e;
    }
    return out;
}

void assign(AppState& state, const QStringList& entries)
{
    // The counts are saved by exact text before the lists are replaced. A path held twice keeps
    // its later use, and an entry new to the history gets 0.
    QHash<QString, std::uint64_t> used;
    for (qsizetype i = 0;
         i < std::min<qsizetype>(state.FolderHistory.size(), AppState::HistoryCapacity); ++i)
        used[state.FolderHistory.at(i)] =
            std::max(used.value(state.FolderHistory.at(i)), state.FolderHistoryUsed.value(i, 0));
    state.FolderHistory = entries.mid(0, AppState::HistoryCapacity);
    state.FolderHistoryUsed.clear();
    for (const QString& e : state.FolderHistory)
        state.FolderHistoryUsed.append(used.value(e));
}

QByteArray fileBytes(const QStringList& entries)
{
    return historyFileBytes(entries);
}

} // namespace FolderHistory
