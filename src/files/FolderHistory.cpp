#include "files/FolderHistory.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "platform/Paths.h"

#include <QHash>

#include <algorithm>

namespace FolderHistory {

Recorded add(AppState& state, const QString& folder, QString* dropped)
{
    const std::uint64_t now = ++state.HistoryUses;
    const int count = std::clamp(state.HistoryCount, 0, AppState::HistoryCapacity);
    for (int i = 1; i <= count; ++i)
        if (Paths::samePath(state.FolderHistory[i], folder)) {
            state.FolderHistoryUsed[i] = now;
            return Recorded::AlreadyThere;
        }
    if (count < AppState::HistoryCapacity) {
        state.HistoryCount = count + 1;
        state.FolderHistory[count + 1] = folder;
        state.FolderHistoryUsed[count + 1] = now;
        return Recorded::Added;
    }
    int oldest = 1;
    for (int i = 2; i <= count; ++i)
        if (state.FolderHistoryUsed[i] < state.FolderHistoryUsed[oldest])
            oldest = i;
    if (dropped)
        *dropped = state.FolderHistory[oldest];
    for (int i = oldest; i < AppState::HistoryCapacity; ++i) {
        state.FolderHistory[i] = state.FolderHistory[i + 1];
        state.FolderHistoryUsed[i] = state.FolderHistoryUsed[i + 1];
    }
    state.FolderHistory[AppState::HistoryCapacity] = folder;
    state.FolderHistoryUsed[AppState::HistoryCapacity] = now;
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
    QHash<QString, std::uint64_t> used;
    for (int i = 1; i <= std::clamp(state.HistoryCount, 0, AppState::HistoryCapacity); ++i)
        used[state.FolderHistory[i]] =
            std::max(used.value(state.FolderHistory[i]), state.FolderHistoryUsed[i]);
    const int count = int(std::min<qsizetype>(entries.size(), AppState::HistoryCapacity));
    for (int i = 1; i <= AppState::HistoryCapacity; ++i) {
        state.FolderHistory[i] = i <= count ? entries.at(i - 1) : QString();
        state.FolderHistoryUsed[i] = i <= count ? used.value(entries.at(i - 1)) : 0;
    }
    state.HistoryCount = count;
}

QByteArray fileBytes(const QStringList& entries)
{
    return historyFileBytes(entries);
}

} // namespace FolderHistory
