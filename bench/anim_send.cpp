// Send Animate in the whole program, window shown, to a peer on a pseudo-terminal that
// answers each byte at once: the program's time per answered byte of the 39-byte download,
// beside the bare pseudo-terminal round trip and the 9600-baud wire time of one byte and its
// reply (2.08 ms). The pause between the address and the first frame byte is a deliberate
// wait of AnimAddressPauseMs and is taken out of the elapsed figure.
// Usage: bench_anim_send [RUNS]
#include "WireBench.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/PtyPeer.h"

#include "protocol/AnimSendPlan.h"
#include "protocol/QtSerialBackend.h"
#include "screens/Lumora.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraShowError.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

static bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int main(int argc, char* argv[])
{
    using namespace WireBench;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 31;

    PtyPeer peer(true);
    if (!peer.ok()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 2;
    }
    QTemporaryDir dir;
    QByteArray frames;
    for (int j = 0; j < 35; ++j)
        frames += "193\t; 11000001; " + QByteArray::number(j) + "\r\n";
    if (!writeFile(dir.filePath(QStringLiteral("LumoraPorts.sys")),
                   "COM1=" + peer.device().toLocal8Bit() + "\r\n") ||
        !writeFile(dir.filePath(QStringLiteral("LEDAnimBench.txt")), frames))
        return 2;

    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    QtSerialBackendFactory serial;
    FakeDrives drives;
    Lumora lumora(Lumora::Platform{dialogs, clock, editor, serial, drives, dir.path()});
    if (!lumora.start())
        return 2;
    LumoraAnim& anim = lumora.anim();
    anim.show();
    lumora.state().SelectedPath[Screen::Animation] =
        dir.filePath(QStringLiteral("LEDAnimBench.txt"));
    lumora.state().SelectedName[Screen::Animation] = QStringLiteral("LEDAnimBench.txt");
    auto* load = anim.findChild<QPushButton*>(QStringLiteral("LoadIt"));
    auto* program = anim.findChild<QPushButton*>(QStringLiteral("ProgramMode"));
    auto* send = anim.findChild<QPushButton*>(QStringLiteral("SendAnimate"));
    if (!load || !program || !send)
        return 2;
    load->click();
    QApplication::processEvents();

    const int bytesPerSend = 39;
    std::vector<double> perByteUs, rawUs, cpuUs, oneByteUs, oneByteCpuUs;
    int sent = 0;
    for (int r = 0; r < runs + 1; ++r) {
        // One download per Program Mode. Its one-byte exchange shows what opening and closing
        // the port and the screens' changes cost once per exchange, whatever its length.
        QElapsedTimer p;
        const double pcpu0 = threadCpuUs();
        p.start();
        program->click();
        const double pUs = double(p.nsecsElapsed()) / 1000.0;
        const double pCpu = threadCpuUs() - pcpu0;
        QApplication::processEvents();
        QElapsedTimer t;
        const double cpu0 = threadCpuUs();
        t.start();
        send->click();
        const double us =
            (double(t.nsecsElapsed()) / 1000.0 - AnimAddressPauseMs * 1000.0) / bytesPerSend;
        const double cpu = (threadCpuUs() - cpu0) / bytesPerSend;
        const double raw = rawRoundTrip(peer.device(), bytesPerSend);
        sent += 1 + bytesPerSend;
        if (r > 0) { // the first run warms the caches
            perByteUs.push_back(us);
            rawUs.push_back(raw);
            cpuUs.push_back(cpu);
            oneByteUs.push_back(pUs);
            oneByteCpuUs.push_back(pCpu);
        }
        QApplication::processEvents(); // the window repaints between the sends
    }
    // Program Mode and the download, every byte of them at the peer, and no report.
    if (lumora.errorScreen().isVisible() || send->isVisible() || !peer.waitForBytes(sent)) {
        std::fprintf(stderr, "the send failed: %d bytes at the peer; %s\n",
                     int(peer.received().size()), qPrintable(dialogs.texts().join(u'|')));
        return 3;
    }
    const double program_ = median(perByteUs);
    const double raw = median(rawUs);
    const double cpu = median(cpuUs);
    std::printf("Send Animate, %d answered bytes per send, median of %d sends, whole program\n",
                bytesPerSend, runs);
    std::printf("program time per byte and reply, pause of %d ms taken out (us): %.1f\n",
                AnimAddressPauseMs, program_);
    std::printf("bare pseudo-terminal round trip per byte, no program (us): %.1f\n", raw);
    std::printf("program CPU time per byte (user-interface thread, us): %.1f\n", cpu);
    std::printf("wire time per byte and reply at 9600 baud (us): %.1f\n", WireUsPerByte);
    const double once = median(oneByteUs);
    const double onceCpu = median(oneByteCpuUs);
    std::printf("Program Mode, a one-byte exchange, elapsed / CPU (us): %.1f / %.1f\n", once,
                onceCpu);
    std::printf("per byte with one exchange's fixed cost taken out, elapsed less the bare round "
                "trip / CPU: %.2f %% / %.2f %%\n",
                100.0 * (program_ - once / bytesPerSend - raw) / WireUsPerByte,
                100.0 * (cpu - onceCpu / bytesPerSend) / WireUsPerByte);
    std::printf("overhead against the wire (goal: at most 2 %%): CPU %.2f %%; elapsed less the "
                "bare round trip %.2f %%; elapsed %.2f %%\n",
                100.0 * cpu / WireUsPerByte, 100.0 * (program_ - raw) / WireUsPerByte,
                100.0 * program_ / WireUsPerByte);
    return 0;
}
