// LumoraPorts.sys, the map of COM numbers to devices.
#include "FuzzCheck.h"

#include "platform/PortNames.h"
#include "platform/TextIO.h"

#include <QMap>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    // The lines as the program reads the file.
    const QStringList lines = PortNames::mapFileLines(raw);
    QMap<int, QString> map;
    QString problem;
    const bool ok = PortNames::parseMap(lines, &map, &problem);
    FUZZ_CHECK(ok == problem.isEmpty());
    if (ok)
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            FUZZ_CHECK(!it.value().isEmpty());
    for (int port : {1, 2}) {
        const QString device = PortNames::deviceName(port, ok ? map : QMap<int, QString>{});
        FUZZ_CHECK(!device.isEmpty());
        FUZZ_CHECK(!PortNames::describe(port, device).isEmpty());
    }
    // A report quotes a bad line short.
    if (!ok)
        FUZZ_CHECK(problem.size() < 2 * QuoteMost);

    // A map the Ports window writes reads back as the same map: any device name (but line
    // breaks and blanks at its ends, which a device the system lists never has).
    FuzzInput in(data, size);
    QMap<int, QString> written;
    for (int i = 0; i < 3 && !in.atEnd(); ++i) {
        const int port = 1 + in.number(32767);
        QString device = QString::fromUtf8(in.bytes(40));
        device.remove(u'\r');
        device.remove(u'\n');
        device = device.trimmed();
        if (!device.isEmpty())
            written.insert(port, device);
    }
    QMap<int, QString> back;
    QString why;
    FUZZ_CHECK(PortNames::parseMap(PortNames::mapFileLines(PortNames::mapFileBytes(written)), &back,
                                   &why));
    FUZZ_CHECK(back == written);
    return 0;
}
