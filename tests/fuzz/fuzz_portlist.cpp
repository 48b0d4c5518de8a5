// The serial ports as the Ports window shows them: the system's device names and
// descriptions, any text.
#include "FuzzCheck.h"

#include "platform/PortNames.h"
#include "platform/TextIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString device = QString::fromUtf8(in.bytes(2000));
    const QString description = QString::fromUtf8(in.rest());
    const QString cell = PortNames::shownCell(description);
    const QString choice = PortNames::choiceText(device, description);
    // One line each, of a few hundred characters at most.
    for (const QString& shown : {cell, choice}) {
        FUZZ_CHECK(!shown.contains(u'\n') && !shown.contains(u'\r'));
        FUZZ_CHECK(shown.size() <= 2 * QuoteMost + 3);
    }
    // A short text on one line is shown as it is; the choice begins with the device.
    const auto plain = [](const QString& t) {
        return t.size() <= QuoteMost && !t.contains(u'\n') && !t.contains(u'\r') &&
               !t.contains(u'\t');
    };
    if (plain(description))
        FUZZ_CHECK(cell == description);
    if (plain(device)) {
        FUZZ_CHECK(choice.startsWith(device));
        if (description.isEmpty())
            FUZZ_CHECK(choice == device);
    }
    return 0;
}
