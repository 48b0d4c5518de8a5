// The animation file and the Send Animate bytes.
#include "FuzzCheck.h"

#include "platform/TextIO.h"
#include "protocol/AnimFile.h"
#include "protocol/AnimSendPlan.h"
#include "protocol/ColumnCode.h"

// The same input serves three times: as the text of a file, as raw column codes for a round trip,
// and as the options of a send. The send takes its frame bytes from the first reading, so damaged
// files reach the planner too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = latin1Lines(raw);
    const AnimFileRead read = readAnimFile(lines);
    FUZZ_CHECK(read.columns.size() <= Frames::FrameColumns);
    // Each line is either taken as a column or counted as ignored: ten lines with seven columns
    // must report three ignored.
    FUZZ_CHECK(read.columns.size() + read.ignoredLines == lines.size());
    // Bit 7 must be clear here, because the download sets it on each frame byte.
    for (std::uint8_t b : read.bytes)
        FUZZ_CHECK(b < 128);

    // Frames written read back as they were.
    FuzzInput in(data, size);
    AnimColumns columns{};
    for (ColumnDots& dots : columns)
        dots = dotsOfCode(std::uint8_t(in.byte() | 0x80));
    const AnimFileRead back = readAnimFile(latin1Lines(animFileBytes(columns)));
    FUZZ_CHECK(back.columns.size() == Frames::FrameColumns && back.ignoredLines == 0);
    for (int i = 0; i < Frames::FrameColumns; ++i) {
        FUZZ_CHECK(back.columns.at(i) == columns.at(std::size_t(i)));
        FUZZ_CHECK(back.bytes.at(std::size_t(i)) == animationByte(columns.at(std::size_t(i))));
    }

    // The download is always 39 answered bytes: 7, the address, 35 frame bytes, rate, sync.
    const int display = 1 + in.number(128);
    const bool all = in.byte() & 1;
    const bool sync = in.byte() & 1;
    const QString rate = QString::fromLatin1(in.bytes(12));
    const AnimSendPlan plan = planAnimSend(read.bytes, display, all, rate, sync);
    if (plan.outcome == AnimSendPlan::Outcome::Ready) {
        FUZZ_CHECK(plan.bytes.size() == 39);
        FUZZ_CHECK(plan.bytes.at(0).byte == AnimationDownloadCommand);
        // Display 5 gives 128 | 5 = 133; display 128 stays 128, its bit 7 being set already.
        FUZZ_CHECK(plan.bytes.at(1).byte == (all ? SendToAllAddress : (128 | display) & 0xFF));
        // The frame bytes fill places 2 to 36, which puts the rate at 37 and sync at 38.
        for (int i = 0; i < 35; ++i)
            FUZZ_CHECK(plan.bytes.at(2 + i).byte == (128 | read.bytes.at(std::size_t(i))));
        FUZZ_CHECK(plan.bytes.at(37).byte >= 128); // the rate byte has bit 7 set
        FUZZ_CHECK(plan.bytes.at(38).byte == (sync ? 9 : 8));
        for (const WireByte& b : plan.bytes)
            FUZZ_CHECK(b.answered);
    } else {
        FUZZ_CHECK(!plan.problem.isEmpty());
    }
    return 0;
}
