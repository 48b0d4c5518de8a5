// The static text file and the Send Text bytes.
#include "FuzzCheck.h"

#include "protocol/LengthByte.h"
#include "protocol/StaticFile.h"
#include "protocol/StaticSendPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const double count = in.number(300) - 20 + in.byte() / 256.0;
    const int columns = in.number(30);
    const QByteArray file = in.rest();
    const QString text = StaticFile::textOf(file);
    FUZZ_CHECK(text.size() <= StaticFile::MaxCharacters);
    FUZZ_CHECK(text.isEmpty() || !text.back().isHighSurrogate());
    // A file of plain characters on one line is its own text.
    bool plain = true;
    for (char c : file)
        plain = plain && c >= 0x20 && c < 0x7F;
    if (plain)
        FUZZ_CHECK(text == QString::fromLatin1(file.left(StaticFile::MaxCharacters)));

    const StaticSendPlan plan = planStaticSend(text, count, columns);
    if (plan.sendable) {
        FUZZ_CHECK(plan.bytes.size() >= 3);
        FUZZ_CHECK(quint8(plan.bytes.at(0)) == StaticDownloadCommand);
        FUZZ_CHECK(quint8(plan.bytes.at(2)) == StaticFixedByte);
        // The chain takes exactly the bytes the length byte announces.
        FUZZ_CHECK(LengthByte::announcesItsLength(plan.bytes.mid(1)));
        FUZZ_CHECK(plan.characters <= staticShownBoxes(count, columns));
        FUZZ_CHECK(plan.characters <= 128);
    } else {
        FUZZ_CHECK(plan.unsendableAt >= 0 && plan.unsendableAt < text.size());
    }
    return 0;
}
