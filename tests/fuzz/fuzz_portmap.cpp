// LumoraPorts.sys, the map of COM numbers to devices.
#include "FuzzCheck.h"

#include "platform/PortNames.h"
#include "platform/TextIO.h"

#include <QMap>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines;
    for (const QByteArray& l : splitLines(raw))
        lines.append(QString::fromLatin1(l));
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
    return 0;
}
