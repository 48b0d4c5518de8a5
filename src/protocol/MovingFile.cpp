/*
 * Converts between a moving message and the lines of its file. write() puts out header, pre-text,
 * columns and post-text in that order, while parse() takes off a header if there is one and sorts
 * the other lines by their leading number, not by their place in the file.
 */
#include "protocol/MovingFile.h"

#include "platform/TextIO.h"
#include "protocol/DisplayByte.h"

namespace MovingFile {

int rateForHeader(QStringView rateBox)
{
    // The test for 0 is made on the rounded value, so a box holding 0.4 also gives 25.
    const long long r = roundHalfEven(leadingNumber(rateBox));
    if (r == 0)
        return 25;
    // Past this the three-digit form cuts it anyway; keep the int conversion defined.
    if (r > 1'000'000 || r < -1'000'000)
        return int(r % 1000);
    return int(r);
}

QString headerLine(int total, int rate)
{
    return threeDigitForm(total) + u',' + threeDigitForm(rate);
}

QByteArray write(const Content& content)
{
    static const QByteArray CrLf("\r\n");
    QByteArray out;
    out += headerLine(content.total, content.rate).toLatin1() + CrLf;
    out += content.preText.toLatin1() + CrLf;
    for (qsizetype i = 0; i < content.columns.size(); ++i)
        out += columnLine(content.columns.at(i), int(i)).toLatin1() + CrLf;
    out += content.postText.toLatin1() + CrLf;
    return out;
}

QChar firstUnsavable(QStringView text)
{
    for (QChar c : text)
        if (!hasDisplayByte(c) || c == u'\r' || c == u'\n')
            return c;
    return QChar();
}

Line classify(const QString& line)
{
    Line l;
    // "200 cars" is therefore a column line and "99 cars" a text line.
    l.number = leadingNumber(QStringView(line).left(3));
    l.isColumn = l.number >= 128;
    l.text = line;
    return l;
}

bool isHeader(const QString& firstLine, HeaderRule rule)
{
    const double n = leadingNumber(firstLine);
    return rule == HeaderRule::Reload ? n != 0 : n > 0;
}

double headerTotal(const QString& header)
{
    // For "045,025" this gives 45 and headerRate() gives 25; what stands between them is not
    // looked at.
    return leadingNumber(QStringView(header).left(3));
}

double headerRate(const QString& header)
{
    return leadingNumber(QStringView(header).right(3));
}

Parsed parse(const QStringList& lines, HeaderRule rule)
{
    Parsed p;
    qsizetype first = 0;
    // A first line that is no header stays in the list as content.
    if (!lines.isEmpty() && isHeader(lines.first(), rule)) {
        p.hasHeader = true;
        p.header = lines.first();
        first = 1;
    }
    for (qsizetype i = first; i < lines.size(); ++i)
        p.lines.append(classify(lines.at(i)));
    return p;
}

} // namespace MovingFile
