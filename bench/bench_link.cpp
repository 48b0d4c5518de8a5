// The program's own time per answered byte over a pseudo-terminal whose peer answers at
// once, beside the 9600-baud wire time of one byte out and one reply back.
#include "link/ScreenExchange.h"
#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"
#include "protocol/QtSerialBackend.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"

#include "support/PtyPeer.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// 10 bits a byte (start, 8 data, stop), one byte out and one back.
constexpr double WireSecondsPerAnsweredByte = 2 * 10 / 9600.0;

class CountingErrors : public ErrorSink
{
public:
    void report(const AppError&) override { ++count; }
    int count = 0;
};

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Rig
{
    explicit Rig(SerialBackendFactory& factory, const QString& device) : factory(factory)
    {
        if (!device.isEmpty()) {
            QFile map(dir.filePath(QStringLiteral("LumoraPorts.sys")));
            if (map.open(QIODevice::WriteOnly))
                map.write("COM1=" + device.toLocal8Bit() + "\r\n");
        }
        serial.setObserver(&view);
    }
    QTemporaryDir dir;
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    CountingErrors errors;
    SerialBackendFactory& factory;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, factory, drives, dir.path()};
    OrvexSerial serial{state, services};
    QLabel progress;
    ScreenExchange view{&progress, nullptr};
};

// One answered byte per iteration inside one open exchange, as a download sends them.
void runAnsweredBytes(benchmark::State& st, Rig& rig, bool reportWire)
{
    Exchange x(rig.serial, 1 << 30);
    if (!x.begin()) {
        st.SkipWithError("the port did not open");
        return;
    }
    const double cpu0 = threadCpuSeconds();
    std::int64_t bytes = 0;
    for (auto _ : st) {
        if (!x.send(static_cast<std::uint8_t>(0x80 | (bytes & 0x7F)))) {
            st.SkipWithError("a write failed");
            break;
        }
        ++bytes;
    }
    const double cpu = (threadCpuSeconds() - cpu0) / double(bytes ? bytes : 1);
    x.end();
    st.counters["own_us_per_byte"] = cpu * 1e6;
    if (reportWire) {
        st.counters["wire_us_per_byte"] = WireSecondsPerAnsweredByte * 1e6;
        st.counters["own_pct_of_wire"] = 100.0 * cpu / WireSecondsPerAnsweredByte;
    }
    st.SetItemsProcessed(bytes);
}

void BM_AnsweredByteOverPty(benchmark::State& st)
{
    PtyPeer peer(true);
    if (!peer.ok()) {
        st.SkipWithError("no pseudo-terminal");
        return;
    }
    QtSerialBackendFactory factory;
    Rig rig(factory, peer.device());
    runAnsweredBytes(st, rig, true);
}

// The serial layer alone, on a backend that answers without any system call.
void BM_AnsweredByteLayerOnly(benchmark::State& st)
{
    FakeSerialFactory factory;
    Rig rig(factory, QString());
    runAnsweredBytes(st, rig, true);
    factory.clear();
}

} // namespace

BENCHMARK(BM_AnsweredByteOverPty)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnsweredByteLayerOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
