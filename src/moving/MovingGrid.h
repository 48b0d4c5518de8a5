#pragma once

#include "editor/LedGrid.h"
#include "protocol/ColumnCode.h"

// The LED grid of the main screen: 40 columns of 7 rows, cell index = 7 x column + row.
namespace Grid {
constexpr int Columns = 40;
constexpr int Rows = ColumnRows;
constexpr int Cells = Columns * Rows;
constexpr int cellIndex(int column, int row)
{
    return LedGrid::cellIndex(column, row);
}
// The main screen's grid: no frame areas, every cell unlit at start.
constexpr LedGridShape Shape{Columns, 0, 0, false};
} // namespace Grid
