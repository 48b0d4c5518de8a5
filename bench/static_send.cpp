// Send Text of a 128-character static text (131 bytes with the command, length and fixed
// bytes) from the whole program, the static screen shown and its real button clicked, to a
// peer on a pseudo-terminal that answers each byte at once: the program's time per byte
// beside the 9600-baud wire time of one byte and its one-byte reply (2 x 10 bits at 9600
// baud = 2.08 ms), and beside the bare round trip on the same device in the same run.
// Usage: bench_static_send [RUNS]
#include "WireBench.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/PtyPeer.h"

#include "app/AppState.h"
#include "editor/EditorPart.h"
#include "files/DirectoryClient.h"
#include "protocol/QtSerialBackend.h"
#include "screens/Lumora.h"
#include "screens/LumoraStatic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    // 128 characters, the most a static text holds; with 16 columns all of them go out.
    QByteArray text;
    for (int i = 0; i < 128; ++i)
        text += char('!' + i % 90);
    const QString path = dir.filePath(QStringLiteral("LEDStaticBench.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(text.left(64) + "\r\n" + text.mid(64) + "\r\n");
    f.close();
    const int bytesPerSend = 3 + 128;

    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    QtSerialBackendFactory serial;
    FakeDrives drives;
    Lumora lumora({dialogs, clock, editor, serial, drives, dir.path()});
    if (!lumora.start())
        return 2;
    dialogs.clear(); // the welcome of a first run
    AppState& state = lumora.state();
    LumoraStatic& screen = lumora.statics();
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        return 2;
    auto* option16 = screen.findChild<QWidget*>(QStringLiteral("Option1_3"));
    auto* programMode = screen.findChild<QPushButton*>(QStringLiteral("ProgramMode"));
    auto* sendText = screen.findChild<QPushButton*>(QStringLiteral("SendText"));
    if (!option16 || !programMode || !sendText)
        return 2;
    QTest::mouseClick(option16, Qt::LeftButton);
    state.SelectedPath[Screen::Static] = path;
    state.SelectedName[Screen::Static] = QStringLiteral("LEDStaticBench.txt");
    lumora.part(Screen::Static).directoryClient()->reloadFile();
    QTest::mouseClick(programMode, Qt::LeftButton);
    if (!peer.waitForBytes(1) || state.StaticText.size() != 128 || sendText->isHidden()) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(dialogs.texts().join(u'|')));
        return 3;
    }
    QApplication::processEvents();

    std::vector<double> perByteUs;
    std::vector<double> rawUs;
    std::vector<double> cpuUs;
    std::vector<double> systemUs;
    for (int r = 0; r < runs + 1; ++r) {
        QElapsedTimer t;
        const double cpu0 = threadCpuUs();
        const double sys0 = threadSystemUs();
        t.start();
        QTest::mouseClick(sendText, Qt::LeftButton);
        const double us = double(t.nsecsElapsed()) / 1000.0 / bytesPerSend;
        const double cpu = (threadCpuUs() - cpu0) / bytesPerSend;
        const double sys = (threadSystemUs() - sys0) / bytesPerSend;
        QApplication::processEvents(); // the screen repaints between sends, as for a user
        const double raw = rawRoundTrip(peer.device(), bytesPerSend);
        if (r > 0) { // the first run warms the caches
            perByteUs.push_back(us);
            rawUs.push_back(raw);
            cpuUs.push_back(cpu);
            systemUs.push_back(sys);
        }
    }
    // Program Mode's byte, then each send's bytes and as many of the bare round trip.
    if (!peer.waitForBytes(1 + 2 * bytesPerSend * (runs + 1)) || !dialogs.texts().isEmpty()) {
        std::fprintf(stderr, "the send failed: %d bytes at the peer; %s\n",
                     int(peer.received().size()), qPrintable(dialogs.texts().join(u'|')));
        return 3;
    }
    const double wireUs = WireUsPerByte;
    const double program = median(perByteUs);
    const double raw = median(rawUs);
    const double cpu = median(cpuUs);
    const double sys = median(systemUs);
    std::printf("Send Text, %d bytes per send, median of %d sends\n", bytesPerSend, runs);
    std::printf("program time per byte and reply (us): %.1f\n", program);
    std::printf("bare pseudo-terminal round trip per byte, no program (us): %.1f\n", raw);
    std::printf("program CPU time per byte (user-interface thread, us): %.1f\n", cpu);
    std::printf("  of which in the kernel (system time, sampled by the kernel: rough, us): %.1f\n",
                sys);
    std::printf("wire time per byte and reply at 9600 baud (us): %.1f\n", wireUs);
    std::printf("overhead against the wire (goal: at most 2 %%): CPU %.2f %%; elapsed less the "
                "bare round trip %.2f %%; elapsed %.2f %%\n",
                100.0 * cpu / wireUs, 100.0 * (program - raw) / wireUs, 100.0 * program / wireUs);
    return 0;
}
