#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// The LED grid of the main screen: 40 columns of 7 rows, cell index = 7 x column + row.
namespace Grid {
constexpr int Columns = 40;
constexpr int Rows = 7;
constexpr int Cells = Columns * Rows;
constexpr int cellIndex(int column, int row)
{
    return Rows * column + row;
}
} // namespace Grid

// One LED column of 7 dots as a byte: bit 7 always set, row r (0 at the top) sets bit 6 - r.
using ColumnDots = std::array<bool, 7>;

// The code of a column with no dot lit: what a blank column is saved and sent as.
constexpr std::uint8_t BlankColumnCode = 128;

std::uint8_t graphicsCode(const ColumnDots& dots);
ColumnDots dotsOfCode(std::uint8_t code);
// The code in base 2 as eight "1" and "0", most significant bit first.
QString columnBitText(std::uint8_t code);

// How moving-message and animation files hold one column: the code, a tab, "; ", the bit
// text, "; " and the line's sequence number from 0.
QString columnLine(std::uint8_t code, int sequence);

// The seven rows of a column line, read from its characters 8 to 14 (top row first):
// "1" is lit, anything else, a missing character included, is unlit.
ColumnDots dotsOfColumnLine(QStringView line);
