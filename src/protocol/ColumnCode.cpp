/*
 * Converts one LED column between its dots, its code and its file line. A line is written from the
 * code but read from its bit text alone, so the number before the tab has no say on reading.
 */
#include "protocol/ColumnCode.h"

std::uint8_t graphicsCode(const ColumnDots& dots)
{
    // Rows 0 and 6 lit give 128 + 64 + 1 = 193.
    unsigned code = 0x80;
    for (int r = 0; r < ColumnRows; ++r)
        if (dots[static_cast<std::size_t>(r)])
            code |= 1u << (6 - r);
    return static_cast<std::uint8_t>(code);
}

ColumnDots dotsOfCode(std::uint8_t code)
{
    ColumnDots dots{};
    for (int r = 0; r < ColumnRows; ++r)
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

QString columnLine(std::uint8_t code, int sequence)
{
    // Codes from 128 up take three digits, which puts the rows at characters 8 to 14; a shorter
    // number would shift them for dotsOfColumnLine.
    return QString::number(code) + QStringLiteral("\t; ") + columnBitText(code) +
           QStringLiteral("; ") + QString::number(sequence);
}

ColumnDots dotsOfColumnLine(QStringView line)
{
    // Characters 8 to 14 (counted from 1) follow the code, the tab, "; " and the bit 7 "1".
    constexpr qsizetype FirstRow = 7;
    ColumnDots dots{};
    for (int r = 0; r < ColumnRows; ++r) {
        const qsizetype i = FirstRow + r;
        dots[static_cast<std::size_t>(r)] = i < line.size() && line.at(i) == u'1';
    }
    return dots;
}
