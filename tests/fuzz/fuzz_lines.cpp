// Line reading, the leading number and the three-digit form: the pieces every reader uses.
#include "FuzzCheck.h"

#include "platform/TextIO.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lines = splitLines(raw);
    QByteArray joined;
    for (const QByteArray& l : lines) {
        FUZZ_CHECK(!l.contains('\r') && !l.contains('\n'));
        joined += l + "\r\n";
    }
    // Lines written with CR LF endings read back as the same lines.
    FUZZ_CHECK(splitLines(joined) == lines);
    // Nothing but line endings is lost.
    QByteArray bare = raw;
    bare.replace('\r', "").replace('\n', "");
    QByteArray together;
    for (const QByteArray& l : lines)
        together += l;
    FUZZ_CHECK(together == bare);

    const double n = leadingNumber(raw);
    FUZZ_CHECK(!std::isnan(n));
    FUZZ_CHECK(leadingNumber(QString::fromLatin1(raw)) == n || std::isinf(n));
    if (std::isfinite(n) && std::fabs(n) < 1e15) {
        const long long r = roundHalfEven(n);
        FUZZ_CHECK(std::fabs(double(r) - n) <= 0.5);
    }

    FuzzInput in(data, size);
    const long long k = static_cast<long long>(in.number(65536)) * 65536 + in.number(65536);
    const QString three = threeDigitForm(k);
    FUZZ_CHECK(three.size() == 3);
    FUZZ_CHECK(leadingNumber(three) == double(k % 1000));
    return 0;
}
