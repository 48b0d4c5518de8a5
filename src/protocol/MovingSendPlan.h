#pragma once

#include "protocol/ColumnCode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The moving-message download command, sent before anything else.
constexpr std::uint8_t MovingDownloadCommand = 4;

// What Send Moving sends for a moving-message file and what it then shows on the screen,
// worked out before the first byte goes out.
struct MovingSendPlan
{
    enum class Outcome {
        Ready,      // bytes holds the download after the command byte
        NoHeader,   // the file has no header line: only the command byte goes out
        Unsendable, // a value does not fit one byte, or the header's total is not what the
                    // file holds: nothing goes out, problem says why
    };
    Outcome outcome = Outcome::Ready;
    QString problem;
    // The length byte (the header's total + 2: it counts itself and the rate byte), the
    // rate byte, then the message bytes line by line. When Ready, the length byte always
    // equals the size of bytes (LengthByte::announcesItsLength).
    QByteArray bytes;
    int rate = 0;
    QList<ColumnDots> columns; // the column lines' rows, in file order
    QStringList texts;         // the text lines, in file order
};

MovingSendPlan planMovingSend(const QStringList& fileLines);
