// The settings file: what the start-up reads, and what SaveDefaults writes.
#include "FuzzCheck.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "platform/TextIO.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsRead r = parseSettings(latin1Lines(raw));
    FUZZ_CHECK(r.linesRead >= 0 && r.linesRead <= 5);
    FUZZ_CHECK(r.complete == (r.linesRead == 5));
    // What the start-up keeps is always usable by the screens.
    FUZZ_CHECK(isGridColumns(r.gridColumns));
    FUZZ_CHECK(std::isfinite(r.displayCount) && r.displayCount >= 0 && r.displayCount <= 128);

    // Written settings read back the same.
    FuzzInput in(data, size);
    AppState s;
    s.DefaultPath = oneLine(in.bytes(80));
    const int grids[] = {8, 12, 16, 20, 24};
    s.GridColumns = grids[in.number(5)];
    s.DisplayCount = in.number(128 * 4 + 1) / 4.0; // quarters from 0 to 128
    s.ComPort = std::int16_t(1 + (in.byte() & 1));
    const QString history = oneLine(in.bytes(80));
    const SettingsRead back = parseSettings(latin1Lines(settingsFileBytes(s, history)));
    FUZZ_CHECK(back.complete);
    FUZZ_CHECK(back.defaultPath == s.DefaultPath);
    FUZZ_CHECK(back.gridColumns == s.GridColumns);
    FUZZ_CHECK(back.displayCount == s.DisplayCount);
    FUZZ_CHECK(back.historyBoxText == history);
    FUZZ_CHECK(back.comPort == s.ComPort);
    return 0;
}
