#pragma once

#include "protocol/ColumnCode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The moving-message file: a header line "TTT,RRR" (total bytes and scroll rate in
// three-digit form), the pre-text, one column line per column of the save block, the
// post-text; Latin-1, every line ended by CR LF.
namespace MovingFile {

// What Save File writes.
struct Content
{
    int total = 0;
    int rate = 0;
    QString preText;
    QList<std::uint8_t> columns;
    QString postText;
};

// The rate written for a rate box: its leading number, whole, or 25 when that is 0.
int rateForHeader(QStringView rateBox);
QString headerLine(int total, int rate);
// The header keeps the total in three digits: a total above this would be cut.
constexpr int MaxHeaderTotal = 999;
inline bool headerHoldsTotal(int total)
{
    return total >= 0 && total <= MaxHeaderTotal;
}

// The file's bytes. The texts must fit Latin-1 (see firstUnsavable).
QByteArray write(const Content& content);

// The first character of a text line that the file cannot hold: one beyond Latin-1, or a
// line break (a pasted one), which would split the line; a null QChar when there is none.
QChar firstUnsavable(QStringView text);

// A content line as the readers tell it apart: a column line when the leading number of its
// first three characters is 128 or more, else a text line.
struct Line
{
    bool isColumn = false;
    double number = 0; // leading number of the first three characters
    QString text;
};
Line classify(const QString& line);

// Whether a first line is a header: Reload File takes any leading number other than 0,
// sending asks for more than 0.
enum class HeaderRule { Reload, Send };
bool isHeader(const QString& firstLine, HeaderRule rule);
// T: the leading number of the header's first three characters; R: of its last three.
double headerTotal(const QString& header);
double headerRate(const QString& header);

// A file as Reload File and Send Moving read it.
struct Parsed
{
    bool hasHeader = false;
    QString header;
    QList<Line> lines; // the content lines, in file order
};
Parsed parse(const QStringList& lines, HeaderRule rule);

} // namespace MovingFile
