#pragma once

#include <QString>
#include <QStringView>

// The static text spread over the display boxes in rows of `columns` characters: character k
// of the result is what box k shows (box 0 is PIC1, the rightmost box of the top row). Each
// row takes the next `columns` characters of the text, the first one in the row's
// highest-numbered box, which is the leftmost on screen, so the text reads left to right,
// row after row; the last row is padded with blanks. Only whole rows that fit in the 128
// boxes are written, and boxes from the result's length on keep what they showed. The display
// count plays no part: boxes the layout hides are filled all the same.
QString FillStaticBoxes(QStringView text, int columns);
