// The chain simulator's reading of the PC's byte stream, and a planned moving download
// against it.
#include "FuzzCheck.h"

#include "chain/ChainParser.h"

#include "protocol/MovingSendPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    // Any stream, with the time between bytes taken from the input too.
    {
        ChainParser parser(100);
        qint64 now = 0;
        const QByteArray stream = in.bytes(4096);
        for (char b : stream) {
            now += (static_cast<unsigned char>(b) & 3) * 60;
            parser.feed(static_cast<std::uint8_t>(b), now);
        }
        parser.endBurst();
        FUZZ_CHECK(!parser.burstPending());
        const ChainState& s = parser.state();
        FUZZ_CHECK(s.faults >= 0 && s.modeCommands >= 0);
        // A length byte below 2 is a fault; the chain then still takes the rate byte.
        if (s.hasMoving)
            FUZZ_CHECK(s.movingMessage.size() == qMax(0, s.movingLength - 2));
    }

    // A moving message that Send Moving plans reaches the chain whole and alone: the length
    // byte announces exactly what follows.
    const QString text = QString::fromLatin1(in.bytes(300)).remove(u'\r').remove(u'\n');
    const QString header = QStringLiteral("%1,030").arg(text.size(), 3, 10, QLatin1Char('0'));
    const MovingSendPlan plan = planMovingSend({header, text});
    if (plan.outcome != MovingSendPlan::Outcome::Ready)
        return 0;
    ChainParser parser;
    qint64 now = 0;
    parser.feed(MovingDownloadCommand, now);
    for (char b : plan.bytes)
        parser.feed(static_cast<std::uint8_t>(b), now += 2);
    parser.endBurst();
    const ChainState& s = parser.state();
    FUZZ_CHECK(s.faults == 0);
    FUZZ_CHECK(s.hasMoving && s.movingLength == plan.bytes.size());
    FUZZ_CHECK(s.movingMessage == plan.bytes.mid(2));
    return 0;
}
