#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringView>

#include <cstdint>

// The static text download command, sent before anything else.
constexpr std::uint8_t StaticDownloadCommand = 3;
// The fixed byte that stands where a moving message carries its scroll rate.
constexpr std::uint8_t StaticFixedByte = 30;

// The boxes the static screen's grid shows for a display count: whole rows of `columns`, a
// fraction of a display dropped; never below 0 nor above 128.
int staticShownBoxes(double displayCount, int columns);

// What Send Text sends, worked out before the port opens.
struct StaticSendPlan
{
    // False when a character to send has no 8-bit code: nothing may go out.
    bool sendable = true;
    QChar unsendable;      // that character
    int unsendableAt = -1; // its position in the text, from 0
    // 3, the length byte (the characters + 2: it counts itself and the fixed 30), 30, then
    // each character as its display byte. Each is answered.
    QByteArray bytes;
    int characters = 0; // how many characters of the text go out
};

// The download of the first `staticShownBoxes(displayCount, columns)` characters of the text.
StaticSendPlan planStaticSend(QStringView staticText, double displayCount, int columns);
