// The check before an editor loads a file: the first byte that no message file holds, the
// questions, and confirmLoad on the file as Reload File calls it.
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "protocol/MessageFileCheck.h"
#include "platform/Dialogs.h"
#include "platform/TextIO.h"

#include <QFile>

namespace {

class Answering : public Dialogs
{
public:
    void beep() override {}
    Answer message(Icon, const QString& text, Buttons) override
    {
        ++asked;
        lastText = text;
        return answer;
    }
    QString chooseFile(const QString&, const QString&, const QString&) override { return {}; }
    Answer answer = Answer::No;
    int asked = 0;
    QString lastText;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MessageFileCheck;
    FuzzInput in(data, size);
    const bool yes = in.byte() & 1;
    const QByteArray bytes = in.rest();

    // The byte named is a foreign one, at the place named, and none comes before it.
    const Foreign f = firstForeign(bytes);
    const QList<QByteArray> lines = splitLines(bytes);
    const auto foreign = [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 && code != '\t' && code != '\r' && code != '\n';
    };
    if (f.line == 0) {
        for (const QByteArray& l : lines)
            for (char c : l)
                FUZZ_CHECK(!foreign(c));
    } else {
        FUZZ_CHECK(f.line >= 1 && f.line <= lines.size());
        const QByteArray& l = lines.at(f.line - 1);
        FUZZ_CHECK(f.column >= 1 && f.column <= l.size());
        FUZZ_CHECK(static_cast<unsigned char>(l.at(f.column - 1)) == f.code);
        FUZZ_CHECK(foreign(l.at(f.column - 1)));
        for (int i = 0; i < f.line - 1; ++i)
            for (char c : lines.at(i))
                FUZZ_CHECK(!foreign(c));
        for (int c = 0; c < f.column - 1; ++c)
            FUZZ_CHECK(!foreign(l.at(c)));
    }
    FUZZ_CHECK(contentQuestion(QStringLiteral("p"), f).isEmpty() == (f.line == 0));
    FUZZ_CHECK(sizeQuestion(QStringLiteral("p"), bytes.size()).isEmpty() ==
               (bytes.size() <= MostBytes));

    // On the file: one question at most, asked exactly when the size or a byte calls for it,
    // and the answer decides.
    const QString path = fuzzFolder().filePath(QStringLiteral("LEDGraphFuzz.txt"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    Answering dialogs;
    dialogs.answer = yes ? Answer::Yes : Answer::No;
    const bool load = confirmLoad(dialogs, path);
    const bool ask = bytes.size() > MostBytes || f.line != 0;
    FUZZ_CHECK(dialogs.asked == (ask ? 1 : 0));
    FUZZ_CHECK(load == (!ask || yes));
    if (ask)
        FUZZ_CHECK(dialogs.lastText.startsWith(path));
    return 0;
}
