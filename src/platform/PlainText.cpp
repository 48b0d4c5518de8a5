/*
 * Converts between a file's bytes and editable text, remembering the file's form on the way in.
 * fromBytes records line end, encoding and byte order mark, then reduces every line end to "\n";
 * toBytes reverses this from the same three fields. A file with mixed line ends is therefore saved
 * with its first kind throughout.
 */
#include "platform/PlainText.h"

#include "platform/TextIO.h"

#include <QStringDecoder>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QByteArray firstLineEnd(const QByteArray& bytes)
{
    // The first CR or LF decides: "a\r\nb\n" gives CR LF, and a CR as the very last byte counts as
    // a lone CR.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            return "\n";
        if (bytes[i] == '\r')
            return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\r\n";
}

} // namespace

PlainText PlainText::fromBytes(const QByteArray& bytes, Reading reading)
{
    PlainText t;
    t.lineEnd = firstLineEnd(bytes);
    QByteArray body = bytes;
    // Pure ASCII is valid UTF-8, so under this reading it is kept as UTF-8.
    if (reading == Reading::Utf8WhenValid && isUtf8(bytes)) {
        t.encoding = Encoding::Utf8;
        t.byteOrderMark = bytes.startsWith(Bom);
        if (t.byteOrderMark)
            body = bytes.mid(Bom.size());
    } else {
        t.encoding = Encoding::Latin1;
    }
    QString text =
        t.encoding == Encoding::Utf8 ? QString::fromUtf8(body) : QString::fromLatin1(body);
    // CR LF must go first; replacing lone CRs first would turn each pair into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    t.text = text;
    return t;
}

bool PlainText::toBytes(const QString& edited, QByteArray* bytes, QString* unfit) const
{
    QString text = edited;
    // A plain text editor gives paragraph breaks as "\n"; a pasted CR or CR LF counts alike.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Checked beforehand because toLatin1 would lose such characters without reporting it.
    if (encoding == Encoding::Latin1 && !fitsLatin1(text)) {
        if (unfit) {
            unfit->clear();
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i].unicode() <= 0xFF)
                    continue;
                // A character outside the basic plane takes two UTF-16 units; both are reported as
                // one character and the index skips the second.
                const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                const QString c = text.mid(i, n);
                if (!unfit->contains(c))
                    *unfit += c;
                i += n - 1;
            }
        }
        // *bytes is left untouched on this path.
        return false;
    }
    const QByteArray body = encoding == Encoding::Utf8 ? text.toUtf8() : text.toLatin1();
    QByteArray out;
    out.reserve(body.size() + body.count('\n') * (lineEnd.size() - 1) + 3);
    if (encoding == Encoding::Utf8 && byteOrderMark)
        out += Bom;
    // Working byte by byte is sound in UTF-8 too, since multi-byte characters contain no byte
    // equal to '\n'.
    for (char c : body) {
        if (c == '\n')
            out += lineEnd;
        else
            out += c;
    }
    *bytes = out;
    return true;
}

QString PlainText::encodingName() const
{
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Latin-1");
}

QString PlainText::lineEndName() const
{
    if (lineEnd == "\r\n")
        return QStringLiteral("CR LF");
    return lineEnd == "\n" ? QStringLiteral("LF") : QStringLiteral("CR");
}
