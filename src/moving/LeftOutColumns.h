#pragma once

#include <QList>
#include <QString>

// Lit grid columns that Save File did not write: the save block decides what is saved, so a
// drawing outside it is silently left out of the file unless the user is told.
namespace LeftOutColumns {

// The columns in `litColumns` (ascending) outside the written columns first to last; with
// nothing written (last < first) every lit column is left out.
QList<int> leftOut(const QList<int>& litColumns, int first, int last);

// "3", "3 to 7", "0 to 2, 9 and 38 to 39": runs of neighbouring columns joined.
QString describe(const QList<int>& columns);

// The message after the file is written: which columns were left out and how to take them
// in (Save End to the right, Save Start to the left). Empty when none was left out.
QString warning(const QList<int>& leftOutColumns, int first, int last);

} // namespace LeftOutColumns
