/*
 * Maps characters to display bytes and finds the first one that has none.
 */
#include "protocol/DisplayByte.h"

std::uint8_t displayByte(QChar c)
{
    if (c.unicode() == PoundSign)
        return 126;
    // The cast keeps only the low eight bits, so callers must check hasDisplayByte() first.
    return static_cast<std::uint8_t>(c.unicode());
}

QChar firstWithoutDisplayByte(QStringView text)
{
    for (QChar c : text)
        if (!hasDisplayByte(c))
            return c;
    return QChar();
}
