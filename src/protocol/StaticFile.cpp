#include "protocol/StaticFile.h"

#include "platform/TextIO.h"

#include <QStringDecoder>

namespace StaticFile {

static QString decodeAs(bool utf8, const QByteArray& bytes)
{
    if (!utf8)
        return QString::fromLatin1(bytes);
    // A leading byte order mark is dropped by the decoder.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return QString(decoder(bytes));
}

QString textOf(const QByteArray& bytes)
{
    // The encoding is judged on the whole file; line ends never fall inside a UTF-8
    // sequence, so the joined lines decode the same way.
    QByteArray joined;
    joined.reserve(bytes.size());
    for (const QByteArray& line : splitLines(bytes))
        joined += line;
    QString text = decodeAs(isUtf8(bytes), joined);
    if (text.size() > MaxCharacters) {
        text.truncate(MaxCharacters);
        // Never keep half of a character that takes two UTF-16 units.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

bool read(const QString& path, Read* out, AppError* error)
{
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, error))
        return false;
    out->empty = bytes.isEmpty();
    out->text = textOf(bytes);
    return true;
}

} // namespace StaticFile
