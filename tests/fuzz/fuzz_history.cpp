// The folder history: the lines of the history file, the entries kept, the file written.
#include "FuzzCheck.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "files/FolderHistory.h"
#include "platform/TextIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    // Entries as the start-up keeps them: empty lines skipped, a line equal to the one kept
    // just before it dropped, at most the history's capacity.
    AppState state;
    for (const QByteArray& l : splitLines(raw)) {
        const QString line = QString::fromLatin1(l);
        if (line.isEmpty() || line == state.FolderHistory[std::size_t(state.HistoryCount)])
            continue;
        if (state.HistoryCount == AppState::HistoryCapacity)
            break;
        ++state.HistoryCount;
        state.FolderHistory[std::size_t(state.HistoryCount)] = line;
    }

    // Leaving the directory screen sorts them, strictly ascending: no two alike.
    const QStringList sorted = FolderHistory::sortedUnique(state);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(sorted.at(i - 1) < sorted.at(i));
    for (const QString& e : sorted)
        FUZZ_CHECK(!e.isEmpty());
    FUZZ_CHECK(sorted.size() <= state.HistoryCount);

    // The history file written reads back as the same entries, and sorting them again
    // changes nothing.
    QStringList back;
    for (const QByteArray& l : splitLines(FolderHistory::fileBytes(sorted)))
        back.append(QString::fromLatin1(l));
    FUZZ_CHECK(back == sorted);
    FolderHistory::assign(state, sorted);
    FUZZ_CHECK(FolderHistory::sortedUnique(state) == sorted);

    // Recording a folder never overfills the history.
    FuzzInput in(data, size);
    const QString folder = oneLine(in.bytes(60)).toUpper();
    if (!folder.isEmpty()) {
        FolderHistory::add(state, folder);
        FUZZ_CHECK(state.HistoryCount <= AppState::HistoryCapacity);
    }
    return 0;
}
