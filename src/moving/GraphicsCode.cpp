/*
 * Converts an LED column between its seven dots and its byte, and spells the byte in binary.
 */
#include "moving/GraphicsCode.h"

std::uint8_t graphicsCode(const ColumnDots& dots)
{
    // Top and bottom dots lit give 0x80 + 0x40 + 0x01 = 193.
    unsigned code = 0x80;
    for (int r = 0; r < 7; ++r)
        if (dots[static_cast<std::size_t>(r)])
            code |= 1u << (6 - r);
    return static_cast<std::uint8_t>(code);
}

ColumnDots dotsOfCode(std::uint8_t code)
{
    ColumnDots dots{};
    for (int r = 0; r < 7; ++r)
        dots[static_cast<std::size_t>(r)] = (code >> (6 - r)) & 1u;
    return dots;
}

QString columnBitText(std::uint8_t code)
{
    QString bits;
    for (int b = 7; b >= 0; --b)
        bits += (code >> b) & 1u ? u'1' : u'0';
    return bits;
}
