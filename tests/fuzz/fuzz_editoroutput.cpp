// What the text editor's launcher prints, as it comes in pieces: the last line kept for the
// report when it finds no editor.
#include "FuzzCheck.h"

#include "platform/TextEditor.h"
#include "platform/TextIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const int cut = in.byte();
    const QByteArray output = in.rest();

    LauncherOutput whole;
    whole.add(output);
    // The same output in pieces of any size gives the same line.
    LauncherOutput pieces;
    const int step = 1 + cut % 17;
    for (qsizetype at = 0; at < output.size(); at += step)
        pieces.add(output.mid(at, step));
    FUZZ_CHECK(pieces.lastLine() == whole.lastLine());

    const QString line = whole.lastLine();
    FUZZ_CHECK(!line.contains(u'\n'));
    FUZZ_CHECK(line.size() <= QuoteMost);
    FUZZ_CHECK(line == line.trimmed());
    // It is the last line that is not blank.
    QString last;
    for (const QByteArray& l : output.split('\n')) {
        const QString t = QString::fromLocal8Bit(l).trimmed();
        if (!t.isEmpty())
            last = t;
    }
    if (output.size() <= 4096)
        FUZZ_CHECK(line == shortQuote(last));
    return 0;
}
