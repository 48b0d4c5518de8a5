/*
 * Decides whether a file may be loaded, asking the user when its size or content looks wrong.
 * confirmLoad() checks the size first, without opening the file, and then scans the content for
 * control codes. The question texts double as verdicts: an empty one means there is nothing to
 * ask, which confirm() turns into true.
 */
#include "protocol/MessageFileCheck.h"

#include "platform/Dialogs.h"
#include "platform/TextIO.h"

#include <QFile>
#include <QFileInfo>

namespace MessageFileCheck {

Foreign firstForeign(const QByteArray& bytes)
{
    const QList<QByteArray> lines = splitLines(bytes);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QByteArray& line = lines.at(l);
        for (qsizetype c = 0; c < line.size(); ++c) {
            const auto code = static_cast<unsigned char>(line.at(c));
            // Codes of 0x80 and above pass. Without the unsigned cast they would be negative where
            // char is signed, and accented Latin-1 letters would count as control codes.
            if (code < 0x20 && code != '\t')
                return {int(l + 1), int(c + 1), int(code)};
        }
    }
    return {};
}

static const QString LoadAnyway = QStringLiteral(
    "It may not be a message file. Load it anyway?\r\n(No keeps what the screen shows now.)");

QString sizeQuestion(const QString& path, qint64 size)
{
    if (size <= MostBytes)
        return QString();
    // The path is joined on after arg() has run, so a "%1" in a file name is not taken for a
    // placeholder.
    return path +
           QStringLiteral("\r\nThis file is %1 bytes long; a message file is at most a few "
                          "thousand (the chain takes at most 126 bytes of message).\r\n")
               .arg(size) +
           LoadAnyway;
}

QString contentQuestion(const QString& path, const Foreign& foreign)
{
    if (foreign.line == 0)
        return QString();
    return path +
           QStringLiteral("\r\nLine %1 of this file holds the control code %2 at character %3, "
                          "which no message holds.\r\n")
               .arg(foreign.line)
               .arg(foreign.code)
               .arg(foreign.column) +
           LoadAnyway;
}

bool confirm(Dialogs& dialogs, const QString& question)
{
    if (question.isEmpty())
        return true;
    dialogs.beep();
    return dialogs.message(Icon::Exclamation, question, Buttons::YesNo) == Answer::Yes;
}

bool confirmLoad(Dialogs& dialogs, const QString& path)
{
    const QString tooLarge = sizeQuestion(path, QFileInfo(path).size());
    if (!tooLarge.isEmpty())
        return confirm(dialogs, tooLarge); // one question is enough
    // Anything but a regular file is left to the reader, which reports it; a pipe's open
    // here would wait for a writer.
    if (!probeFile(path, nullptr, nullptr))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // The read is bounded, so a file that grew after its size was taken is still not read whole.
    return confirm(dialogs, contentQuestion(path, firstForeign(file.read(MostBytes + 1))));
}

} // namespace MessageFileCheck
