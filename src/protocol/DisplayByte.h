#pragma once

#include <QChar>
#include <QStringView>

#include <cstdint>

// The pound sign, which the displays show for the byte 126.
constexpr char16_t PoundSign = 163;

// Whether the displays and the message files can hold a character: it must be in the
// Latin-1 set (codes up to 255).
constexpr bool hasDisplayByte(QChar c)
{
    return c.unicode() <= 0xFF;
}

// A text character as the displays take it: its Latin-1 code, the pound sign as 126.
// Only for characters that hasDisplayByte() accepts.
std::uint8_t displayByte(QChar c);

// The first character of a text that hasDisplayByte() refuses; a null QChar when none.
QChar firstWithoutDisplayByte(QStringView text);
