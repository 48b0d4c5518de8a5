// The folder history: the history file's lines as the start-up keeps them, the entries sorted
// when the directory screen is left, and the file written from them.
#include "FuzzCheck.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "files/FolderHistory.h"
#include "platform/TextIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    // The start-up's reader, on the lines as readFileLines gives them.
    const QStringList lines = latin1Lines(raw);
    const HistoryRead read = readHistory(lines);
    FUZZ_CHECK(read.entries.size() <= AppState::HistoryCapacity);
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        FUZZ_CHECK(!read.entries.at(i).isEmpty());
        if (i > 0)
            FUZZ_CHECK(read.entries.at(i) != read.entries.at(i - 1));
    }
    // The entries are the file's lines in order, less the empty ones and the repeats; the
    // history overflows exactly when the lines hold more such entries than it has room for.
    QStringList runs;
    for (const QString& l : lines)
        if (!l.isEmpty() && (runs.isEmpty() || runs.last() != l))
            runs.append(l);
    FUZZ_CHECK(read.overflow == (runs.size() > AppState::HistoryCapacity));
    FUZZ_CHECK(read.entries == runs.mid(0, AppState::HistoryCapacity));

    AppState state;
    state.FolderHistory = read.entries;

    // Leaving the directory screen sorts them, strictly ascending: no two alike.
    const QStringList sorted = FolderHistory::sortedUnique(state);
    for (qsizetype i = 1; i < sorted.size(); ++i)
        FUZZ_CHECK(sorted.at(i - 1) < sorted.at(i));
    for (const QString& e : sorted)
        FUZZ_CHECK(!e.isEmpty());
    FUZZ_CHECK(sorted.size() <= state.FolderHistory.size());

    // The history file written reads back, through the start-up's reader, as the same
    // entries, and sorting them again changes nothing.
    const HistoryRead back = readHistory(latin1Lines(FolderHistory::fileBytes(sorted)));
    FUZZ_CHECK(!back.overflow);
    FUZZ_CHECK(back.entries == sorted);
    FolderHistory::assign(state, sorted);
    FUZZ_CHECK(FolderHistory::sortedUnique(state) == sorted);

    // Recording a folder never overfills the history.
    FuzzInput in(data, size);
    const QString folder = oneLine(in.bytes(60)).toUpper();
    if (!folder.isEmpty()) {
        FolderHistory::add(state, folder);
        FUZZ_CHECK(state.FolderHistory.size() <= AppState::HistoryCapacity);
    }
    return 0;
}
