#pragma once

#include "protocol/AnimFrames.h"
#include "protocol/ColumnCode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The seven frames as the file holds them: one column of seven rows per frame column.
using AnimColumns = std::array<ColumnDots, Frames::FrameColumns>;
// The frames as Send Animate sends them (AppState::AnimColumnBytes).
using AnimBytes = std::array<std::uint8_t, Frames::FrameColumns>;

// A frame column as the displays take it in an animation: row r lit sets bit r (top row 1,
// bottom row 64), bit 7 clear. The rows run the other way round from the graphics code.
std::uint8_t animationByte(const ColumnDots& dots);

// The animation file: 35 column lines, frame column j on line j, CR LF after every line.
QByteArray animFileBytes(const AnimColumns& columns);

// What Reload File takes from a file's lines.
struct AnimFileRead
{
    // The rows of each line read, at most 35: a file of n lines sets frame columns 0 to n - 1.
    QList<ColumnDots> columns;
    // One entry per frame column; the columns the file does not have stay 0.
    AnimBytes bytes{};
    // Lines after the 35th: they would fall on the Test Frame, which is never stored, and
    // past the bytes that are sent, so they are left unread.
    qsizetype ignoredLines = 0;
};

// Every line counts as a frame column whatever it holds; only its characters 8 to 14, the
// rows top first, are read.
AnimFileRead readAnimFile(const QStringList& lines);
