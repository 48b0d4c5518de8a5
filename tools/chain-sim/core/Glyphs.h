#pragma once

#include <QtGlobal>

#include <array>

// One 5 x 7 cell as five columns, left to right; in each column bit r is row r (top row bit 0).
using CellColumns = std::array<quint8, 5>;

// The chain's own 5 x 7 character for a text code. Codes 32 to 126 have glyphs (126 shows as
// the pound sign, since the PC sends the pound sign as 126); every other code is blank.
CellColumns glyph(int code);
