// Send Moving of a 126-byte message to a peer on a pseudo-terminal that answers each byte at
// once: the program's time per byte sent, beside the 9600-baud wire time of one byte and its
// one-byte reply (2 x 10 bits at 9600 baud = 2.08 ms). The ratio is the program's overhead
// on a real line. Usage: bench_moving_send [RUNS]
#include "WireBench.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/PtyPeer.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "editor/EditorContext.h"
#include "editor/EditorWindow.h"
#include "files/DirectoryClient.h"
#include "link/ModePanel.h"
#include "moving/MovingEditor.h"
#include "moving/MovingPart.h"
#include "moving/MovingSend.h"
#include "protocol/OrvexSerial.h"
#include "protocol/QtSerialBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class NoDirectory : public DirectoryHost
{
public:
    void setClient(Screen, DirectoryClient*) override {}
    QString fileListFolder() const override { return QString(); }
};

class CountingErrors : public ErrorSink
{
public:
    void report(const AppError&) override { ++count; }
    int count = 0;
};

} // namespace

using namespace WireBench;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    PtyPeer peer(true);
    if (!peer.ok()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 2;
    }
    QTemporaryDir dir;
    QFile map(dir.filePath(QStringLiteral("LumoraPorts.sys")));
    if (!map.open(QIODevice::WriteOnly))
        return 2;
    map.write("COM1=" + peer.device().toLocal8Bit() + "\r\n");
    map.close();

    // 126 message bytes, the most a moving message holds: a pre-text of 31 characters, 65
    // graphics columns and a post-text of 30.
    QByteArray file("126,030\r\n" + QByteArray(31, 'A') + "\r\n");
    for (int i = 0; i < 65; ++i)
        file += "193\t; 11000001; " + QByteArray::number(i) + "\r\n";
    file += QByteArray(30, 'Z') + "\r\n";
    const QString path = dir.filePath(QStringLiteral("LEDGraphBench.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(file);
    f.close();
    const int bytesPerSend = 1 + 1 + 1 + 126;

    AppState state;
    state.SelectedPath[Screen::Main] = path;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    CountingErrors errors;
    QtSerialBackendFactory serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, dir.path()};
    NoDirectory directory;
    EditorWindow window(QStringLiteral("LumoraMain"), QStringLiteral("Lumora"));
    auto* component = new OrvexSerial(state, services, &window);
    auto* panel = new ModePanel(Screen::Main, &MovingSend::makeButton, &window);
    EditorContext context{Screen::Main, state, services, window, *panel, *component, directory};
    const std::unique_ptr<MovingPart> part = buildMoving(context);
    MovingEditor* moving = &part->editor();
    MovingSend& send = part->send();

    std::vector<double> perByteUs;
    std::vector<double> rawUs;
    std::vector<double> cpuUs;
    for (int r = 0; r < runs + 1; ++r) {
        // Each send starts from an empty, saved screen, so each fills it alike.
        moving->clearWorkings();
        moving->setDataChanged(false);
        QElapsedTimer t;
        const double cpu0 = threadCpuUs();
        t.start();
        send.sendMovingMessage();
        const double us = double(t.nsecsElapsed()) / 1000.0 / bytesPerSend;
        const double cpu = (threadCpuUs() - cpu0) / bytesPerSend;
        const double raw = rawRoundTrip(peer.device(), bytesPerSend);
        if (r > 0) { // the first run warms the caches
            perByteUs.push_back(us);
            rawUs.push_back(raw);
            cpuUs.push_back(cpu);
        }
    }
    if (errors.count != 0 || !peer.waitForBytes(2 * bytesPerSend * (runs + 1))) {
        std::fprintf(stderr, "the send failed: %d reports, %d bytes at the peer; %s\n",
                     errors.count, int(peer.received().size()),
                     qPrintable(dialogs.texts().join(u'|')));
        return 3;
    }
    const double wireUs = WireUsPerByte;
    const double program = median(perByteUs);
    const double raw = median(rawUs);
    const double cpu = median(cpuUs);
    std::printf("Send Moving, %d bytes per send, median of %d sends\n", bytesPerSend, runs);
    std::printf("program time per byte and reply (us): %.1f\n", program);
    std::printf("bare pseudo-terminal round trip per byte, no program (us): %.1f\n", raw);
    std::printf("program CPU time per byte (user-interface thread, us): %.1f\n", cpu);
    std::printf("wire time per byte and reply at 9600 baud (us): %.1f\n", wireUs);
    std::printf("overhead against the wire (goal: at most 2 %%): CPU %.2f %%; elapsed less the "
                "bare round trip %.2f %%; elapsed %.2f %%\n",
                100.0 * cpu / wireUs, 100.0 * (program - raw) / wireUs, 100.0 * program / wireUs);
    return 0;
}
