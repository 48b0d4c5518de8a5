#pragma once

#include <array>
#include <cstdint>

// The chain's own 5 x 7 character set, shared by the editors (text written into a grid) and
// the chain simulator (text shown on its displays), so both draw a letter alike.

// One 5 x 7 cell as five columns, left to right; in each column bit r is row r (top row bit 0).
using CellColumns = std::array<std::uint8_t, 5>;

// The chain's own 5 x 7 character for a text code. Codes 32 to 126 have glyphs (126 shows as
// the pound sign, since the PC sends the pound sign as 126); every other code is blank.
CellColumns glyph(int code);

// Whether the chain has a drawn character for the code (space included).
constexpr bool hasGlyph(int code)
{
    return code >= 32 && code <= 126;
}
