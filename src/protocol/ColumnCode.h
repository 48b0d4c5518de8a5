#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// One LED column of 7 dots (row 0 at the top), as every grid of the editors holds it.
constexpr int ColumnRows = 7;
using ColumnDots = std::array<bool, ColumnRows>;

// The graphics code of a column: bit 7 always set, row r (0 at the top) sets bit 6 - r.
std::uint8_t graphicsCode(const ColumnDots& dots);
ColumnDots dotsOfCode(std::uint8_t code);

// The code of a column with no dot lit: what a blank column is saved and sent as.
constexpr std::uint8_t BlankColumnCode = 128;

// The code in base 2 as eight "1" and "0", most significant bit first.
QString columnBitText(std::uint8_t code);

// How moving-message and animation files hold one column: the code, a tab, "; ", the bit
// text, "; " and the line's sequence number from 0.
QString columnLine(std::uint8_t code, int sequence);

// The seven rows of a column line, read from its characters 8 to 14 (top row first):
// "1" is lit, anything else, a missing character included, is unlit.
ColumnDots dotsOfColumnLine(QStringView line);
