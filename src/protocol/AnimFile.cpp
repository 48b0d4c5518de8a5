/*
 * Turns animation columns into file text, and file lines back into columns and send bytes. Files
 * carry the graphics code, sending needs animationByte, and the two order the rows oppositely.
 */
#include "protocol/AnimFile.h"

std::uint8_t animationByte(const ColumnDots& dots)
{
    unsigned byte = 0;
    // Only the top row lit gives 1 here but 192 in the file.
    for (int r = 0; r < Frames::Rows; ++r)
        if (dots[static_cast<std::size_t>(r)])
            byte |= 1u << r;
    return static_cast<std::uint8_t>(byte);
}

QByteArray animFileBytes(const AnimColumns& columns)
{
    QByteArray bytes;
    for (int j = 0; j < Frames::FrameColumns; ++j) {
        bytes += columnLine(graphicsCode(columns[static_cast<std::size_t>(j)]), j).toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

AnimFileRead readAnimFile(const QStringList& lines)
{
    AnimFileRead read;
    // Bounds the writes into bytes: 40 lines give 35 columns and ignoredLines 5.
    const qsizetype used = qMin(lines.size(), qsizetype(Frames::FrameColumns));
    for (qsizetype j = 0; j < used; ++j) {
        const ColumnDots dots = dotsOfColumnLine(lines.at(j));
        read.columns.append(dots);
        read.bytes[static_cast<std::size_t>(j)] = animationByte(dots);
    }
    read.ignoredLines = lines.size() - used;
    return read;
}
