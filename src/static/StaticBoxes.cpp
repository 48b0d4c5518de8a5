#include "static/StaticBoxes.h"

#include <algorithm>

namespace {
constexpr int Boxes = 128;
}

QString FillStaticBoxes(QStringView text, int columns)
{
    if (columns <= 0)
        return QString();
    // Rows are the text's pieces of `columns` characters, the last one padded; a row that
    // would run past box 127 is left out (with at most 128 characters that is one row).
    const qsizetype pieces = (text.size() + columns - 1) / columns;
    const int rows = int(std::min<qsizetype>(pieces, Boxes / columns));
    QString boxes(rows * columns, QLatin1Char(' '));
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < columns; ++j) {
            const qsizetype at = qsizetype(r) * columns + j;
            if (at < text.size())
                boxes[(r + 1) * columns - 1 - j] = text[at];
        }
    return boxes;
}
