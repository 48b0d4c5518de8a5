#include "files/FolderHistory.h"

#include "app/AppState.h"
#include "platform/Paths.h"

#include <algorithm>

namespace FolderHistory {

Recorded add(AppState& state, const QString& folder, QString* dropped)
{
    for (int i = 0; i <= state.HistoryCount; ++i)
        if (Paths::samePath(state.FolderHistory[i], folder))
            return Recorded::AlreadyThere;
    if (state.HistoryCount < AppState::HistoryCapacity) {
        state.FolderHistory[++state.HistoryCount] = folder;
        return Recorded::Added;
    }
    if (dropped)
        *dropped = state.FolderHistory[1];
    for (int i = 1; i < AppState::HistoryCapacity; ++i)
        state.FolderHistory[i] = state.FolderHistory[i + 1];
    state.FolderHistory[AppState::HistoryCapacity] = folder;
    return Recorded::Replaced;
}

QStringList sortedUnique(const AppState& state)
{
    const int count = std::clamp(state.HistoryCount, 0, AppState::HistoryCapacity);
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(state.FolderHistory[i]);
    std::sort(entries.begin(), entries.end()); // character code by character code
    QStringList out;
    QString last;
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
    const int count = int(std::min<qsizetype>(entries.size(), AppState::HistoryCapacity));
    for (int i = 1; i <= AppState::HistoryCapacity; ++i)
        state.FolderHistory[i] = i <= count ? entries.at(i - 1) : QString();
    state.HistoryCount = count;
}

QByteArray fileBytes(const QStringList& entries)
{
    QByteArray out;
    for (const QString& e : entries) {
        out += e.toLatin1();
        out += "\r\n";
    }
    return out;
}

} // namespace FolderHistory
