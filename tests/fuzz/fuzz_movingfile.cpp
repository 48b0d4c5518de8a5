// The moving-message file: what Reload File and Send Moving read, and what Save File writes.
#include "FuzzCheck.h"

#include "platform/TextIO.h"
#include "protocol/ColumnCode.h"
#include "protocol/DisplayByte.h"
#include "protocol/LengthByte.h"
#include "protocol/MovingFile.h"
#include "protocol/MovingSendPlan.h"

// Any bytes, read as a file.
static void readAnything(const QByteArray& bytes)
{
    const QStringList lines = latin1Lines(bytes);
    const auto reload = MovingFile::parse(lines, MovingFile::HeaderRule::Reload);
    FUZZ_CHECK(reload.lines.size() == lines.size() - (reload.hasHeader ? 1 : 0));
    const MovingSendPlan plan = planMovingSend(lines);
    if (plan.outcome == MovingSendPlan::Outcome::Ready) {
        // The chain takes exactly the bytes the length byte announces.
        FUZZ_CHECK(LengthByte::announcesItsLength(plan.bytes));
        FUZZ_CHECK(plan.bytes.size() <= LengthByte::MaxAnnounced);
        const auto send = MovingFile::parse(lines, MovingFile::HeaderRule::Send);
        FUZZ_CHECK(double(plan.bytes.size() - 2) == MovingFile::headerTotal(send.header));
    } else {
        FUZZ_CHECK(plan.bytes.isEmpty());
        FUZZ_CHECK(plan.columns.isEmpty());
    }
}

// A document as Save File writes it reads back the same, and sends what it holds.
static void writeAndReadBack(FuzzInput& in)
{
    MovingFile::Content c;
    c.preText = oneLine(in.bytes(300));
    const int columns = in.number(46);
    for (int i = 0; i < columns; ++i)
        c.columns.append(std::uint8_t(in.byte() | 0x80));
    c.postText = oneLine(in.bytes(300));
    c.rate = in.number(1000);
    c.total = int(c.preText.size() + c.columns.size() + c.postText.size());
    // A text line that begins with a number of 128 or more reads back as a column (Save
    // File warns of it); a total of 0 writes no header that a reader takes.
    for (const QString& t : {c.preText, c.postText})
        if (MovingFile::classify(t).isColumn)
            return;
    if (!MovingFile::headerHoldsTotal(c.total) || c.total == 0)
        return;
    FUZZ_CHECK(MovingFile::firstUnsavable(c.preText).isNull());
    const QByteArray file = MovingFile::write(c);
    FUZZ_CHECK(file.endsWith("\r\n"));
    const QStringList lines = latin1Lines(file);
    FUZZ_CHECK(lines.size() == 3 + columns);
    const auto read = MovingFile::parse(lines, MovingFile::HeaderRule::Reload);
    FUZZ_CHECK(read.hasHeader);
    FUZZ_CHECK(MovingFile::headerTotal(read.header) == c.total);
    FUZZ_CHECK(MovingFile::headerRate(read.header) == c.rate);
    FUZZ_CHECK(read.lines.first().text == c.preText && !read.lines.first().isColumn);
    FUZZ_CHECK(read.lines.last().text == c.postText && !read.lines.last().isColumn);
    for (int i = 0; i < columns; ++i) {
        const MovingFile::Line& l = read.lines.at(1 + i);
        FUZZ_CHECK(l.isColumn && l.number == c.columns.at(i));
        FUZZ_CHECK(dotsOfColumnLine(l.text) == dotsOfCode(c.columns.at(i)));
    }

    const MovingSendPlan plan = planMovingSend(lines);
    const bool fits = c.total <= LengthByte::MaxAnnounced - 2 && c.rate <= 255;
    FUZZ_CHECK((plan.outcome == MovingSendPlan::Outcome::Ready) == fits);
    if (!fits)
        return;
    QByteArray expected;
    expected.append(char(c.total + 2));
    expected.append(char(c.rate));
    for (QChar ch : c.preText)
        expected.append(char(displayByte(ch)));
    for (std::uint8_t code : c.columns)
        expected.append(char(code));
    for (QChar ch : c.postText)
        expected.append(char(displayByte(ch)));
    FUZZ_CHECK(plan.bytes == expected);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readAnything(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    FuzzInput in(data, size);
    writeAndReadBack(in);
    return 0;
}
