#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One LED column of 7 dots as a byte: bit 7 always set, row r (0 at the top) sets bit 6 - r.
using ColumnDots = std::array<bool, 7>;

std::uint8_t graphicsCode(const ColumnDots& dots);
ColumnDots dotsOfCode(std::uint8_t code);
// The code in base 2 as eight "1" and "0", most significant bit first.
QString columnBitText(std::uint8_t code);
