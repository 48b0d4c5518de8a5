/*
 * Works out which lit columns a save left out and words the message about them. leftOut filters
 * the columns, describe joins them into runs and warning builds the sentence with its advice; the
 * ascending order of the columns must hold throughout, as both the runs and the outermost columns
 * are read from it.
 */
#include "moving/LeftOutColumns.h"

#include <QStringList>

namespace LeftOutColumns {

QList<int> leftOut(const QList<int>& litColumns, int first, int last)
{
    QList<int> out;
    for (int c : litColumns)
        if (last < first || c < first || c > last)
            out.append(c);
    return out;
}

QString describe(const QList<int>& columns)
{
    QStringList runs;
    // Index i starts a run and j is pushed to its end, so 0, 1, 2, 9 gives "0 to 2" and then "9".
    for (qsizetype i = 0; i < columns.size();) {
        qsizetype j = i;
        while (j + 1 < columns.size() && columns[j + 1] == columns[j] + 1)
            ++j;
        runs << (j == i ? QString::number(columns[i])
                        : QStringLiteral("%1 to %2").arg(columns[i]).arg(columns[j]));
        i = j + 1;
    }
    // With no run or one there is nothing to put "and" between, and takeLast below needs a list
    // that is not empty.
    if (runs.size() < 2)
        return runs.join(QString());
    const QString lastRun = runs.takeLast();
    return runs.join(QStringLiteral(", ")) + QStringLiteral(" and ") + lastRun;
}

QString warning(const QList<int>& leftOutColumns, int first, int last)
{
    if (leftOutColumns.isEmpty())
        return QString();
    const bool one = leftOutColumns.size() == 1;
    QString text =
        QStringLiteral("The file was saved, but grid %1 %2 %3 lit cells that were not "
                       "written: Save File writes only the save block, ")
            .arg(one ? QStringLiteral("column") : QStringLiteral("columns"),
                 describe(leftOutColumns), one ? QStringLiteral("holds") : QStringLiteral("hold"));
    text += QStringLiteral("columns %1 to %2.").arg(first).arg(last);
    QStringList how;
    // With columns 3 to 7 written and 1 and 9 left out, both tests hold, and the advice names 9
    // for Save End and 1 for Save Start.
    if (leftOutColumns.last() > last)
        how << QStringLiteral("move Save End to column %1 or beyond").arg(leftOutColumns.last());
    if (leftOutColumns.first() < first)
        how << QStringLiteral("move Save Start to column %1 or below").arg(leftOutColumns.first());
    text +=
        (one ? QStringLiteral("\r\nTo include it, ") : QStringLiteral("\r\nTo include them, ")) +
        how.join(QStringLiteral(" and ")) + QStringLiteral(", then save again.");
    return text;
}

} // namespace LeftOutColumns
