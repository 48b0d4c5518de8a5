// The real program's downloads as the user meets them: the whole program on its real serial
// line, the main screen shown, the download started by a click on its button, the chain
// simulator answering at the pace of a 9600-baud line (--throttle) and, in a second part of
// the same run, answering at once. Beside each send, in turn, the bare round trip: the same
// bytes written and their replies read on the same pseudo-terminal without the program.
// The difference per byte, against the 2.08 ms that a byte and its reply take on the wire,
// is the program's overhead. Usage: bench_send_shown [RUNS] [moving|animate|text]; the
// second argument keeps to one download (for instruction and system-call counts).
//
// Left out: the message box at the end (answered by a scripted user at once) and the
// simulator's wait for an opener (a holder keeps the line open between the exchanges, as a
// real serial port has no such wait; without it the simulator looks for an opener every
// 10 ms, a random 0 to 10 ms on both sides of each send).
#include "support/FakeDialogs.h"
#include "support/Fixture.h"

#include "protocol/AnimFile.h"
#include "protocol/AnimSendPlan.h"
#include "protocol/QtSerialBackend.h"
#include "protocol/StaticSendPlan.h"
#include "screens/LumoraMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The simulator on a pseudo-terminal linked into the start-up folder, its records thrown
// away so that reading them costs this process nothing.
struct Sim
{
    Sim(const QString& folder, const QStringList& options)
    {
        link = folder + QStringLiteral("/chain-pty");
        proc.setStandardOutputFile(QProcess::nullDevice());
        proc.start(QStringLiteral(LUMORA_CHAIN_SIM), QStringList{"--link", link} + options);
        for (int i = 0; i < 500 && !QFileInfo(link).isSymLink(); ++i)
            QThread::msleep(10);
        holder = ::open(link.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    ~Sim()
    {
        if (holder >= 0)
            ::close(holder);
        proc.terminate();
        proc.waitForFinished(3000);
    }
    bool ok() const { return holder >= 0; }
    QString link;
    QProcess proc;
    int holder = -1;
};

// A window as the user reaches it.
QWidget* window(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The bytes written one at a time, each reply read before the next, on the bare device,
// from its opening to its closing, as the program's exchange runs. Microseconds in all, or
// -1 when a reply did not come.
double bareRoundTrip(const QString& device, const QByteArray& bytes, int pauseAfter = -1,
                     int pauseMs = 0)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    tcsetattr(fd, TCSANOW, &t);
    tcflush(fd, TCIOFLUSH);
    bool ok = true;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        pollfd p{fd, POLLIN, 0};
        char reply;
        if (::write(fd, bytes.constData() + i, 1) != 1 || poll(&p, 1, 500) <= 0 ||
            ::read(fd, &reply, 1) != 1) {
            ok = false;
            break;
        }
        if (i == pauseAfter)
            QThread::usleep(pauseMs * 1000); // the download's own pause, on both sides
    }
    ::close(fd);
    return ok ? double(timer.nsecsElapsed()) / 1000.0 : -1;
}

// The port's opening and closing alone through the program's serial backend (QSerialPort,
// with its lock file), as every exchange makes them. Microseconds.
double openAndClose(const QString& device)
{
    QtSerialBackendFactory factory;
    auto line = factory.create();
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!line->open(device, SerialLineSettings{}, &error))
        return -1;
    line->close();
    return double(timer.nsecsElapsed()) / 1000.0;
}

struct Figures
{
    // Microseconds per byte; per cent of the wire time.
    std::vector<double> program, bare, overhead, cpu, port, rest;
};

void quote(const char* what, std::vector<double> v, const char* unit)
{
    std::sort(v.begin(), v.end());
    std::printf("  %-52s %8.1f [%.1f .. %.1f] %s\n", what, v[v.size() / 2], v.front(), v.back(),
                unit);
}

void quotePercent(const char* what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("  %-52s %8.2f [%.2f .. %.2f] %%\n", what, v[v.size() / 2], v.front(), v.back());
}

constexpr double WireUs = 2.0 * 10.0 / 9600.0 * 1e6; // a byte out and its reply back

// One download, `runs` times after a warm-up: the program's click beside the bare round
// trip of `bytes`. `prepare` runs before each send, outside the clock.
struct Download
{
    const char* name;
    QPushButton* button;
    QByteArray bytes;               // what the chain receives
    std::function<void()> prepare;  // before each send, outside the clock
    std::function<bool()> finished; // what the user sees when the send went through
    int pauseAfter = -1;            // the byte after which the download pauses
    int pauseMs = 0;
};

bool measure(const Download& d, LumoraFixture& f, const Sim& sim, int runs)
{
    const char* name = d.name;
    const QByteArray& bytes = d.bytes;
    Figures fig;
    for (int r = 0; r < runs + 1; ++r) {
        d.prepare();
        f.dialogs.clear();
        QElapsedTimer t;
        const double cpu0 = threadCpuUs();
        t.start();
        QTest::mouseClick(d.button, Qt::LeftButton);
        const double programUs = double(t.nsecsElapsed()) / 1000.0;
        const double cpuUs = threadCpuUs() - cpu0;
        if (!d.finished()) {
            std::fprintf(stderr, "%s: the send did not finish: %s\n", name,
                         qPrintable(f.dialogs.texts().join(u'|')));
            return false;
        }
        QCoreApplication::processEvents();
        const double bareUs = bareRoundTrip(sim.link, bytes, d.pauseAfter, d.pauseMs);
        if (bareUs < 0) {
            std::fprintf(stderr, "%s: the bare round trip got no reply\n", name);
            return false;
        }
        const double portUs = openAndClose(sim.link);
        if (r == 0)
            continue; // the first send warms the caches
        const double n = double(bytes.size());
        fig.program.push_back(programUs / n);
        fig.bare.push_back(bareUs / n);
        fig.overhead.push_back(100.0 * (programUs - bareUs) / n / WireUs);
        fig.cpu.push_back(100.0 * cpuUs / n / WireUs);
        fig.port.push_back(100.0 * portUs / n / WireUs);
        fig.rest.push_back(100.0 * (programUs - bareUs - portUs) / n / WireUs);
    }
    std::printf("%s, %d bytes per send, %d sends; median [min .. max]\n", name, int(bytes.size()),
                runs);
    quote("program, click to end, per byte and reply", fig.program, "us");
    quote("bare pseudo-terminal round trip per byte and reply", fig.bare, "us");
    quotePercent("overhead per byte, (program - bare) / 2083.3 us", fig.overhead);
    quotePercent("user-interface thread CPU per byte / 2083.3 us", fig.cpu);
    quotePercent("of it, opening and closing the port alone", fig.port);
    quotePercent("overhead less the port's opening and closing", fig.rest);
    return true;
}

// 126 message bytes, the most a moving message holds: a pre-text of 31 characters, 65
// graphics columns and a post-text of 30; returns the bytes the chain receives.
QByteArray writeMovingFile(const QString& path)
{
    QByteArray file("126,030\r\n" + QByteArray(31, 'A') + "\r\n");
    QByteArray wire("\x04\x80\x1e" + QByteArray(31, 'A'));
    for (int i = 0; i < 65; ++i) {
        file += "193\t; 11000001; " + QByteArray::number(i) + "\r\n";
        wire += char(193);
    }
    file += QByteArray(30, 'Z') + "\r\n";
    wire += QByteArray(30, 'Z');
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(file);
    return wire;
}

// The one download to measure, or empty for all three.
QString g_only;

bool wanted(const char* which)
{
    return g_only.isEmpty() || g_only == QLatin1String(which);
}

bool run(const QStringList& simOptions, const char* pace, int runs)
{
    LumoraFixture f;
    Sim sim(f.folder(), simOptions);
    if (!sim.ok()) {
        std::fprintf(stderr, "no simulator line\n");
        return false;
    }
    f.writeFile(QStringLiteral("LumoraPorts.sys"), "COM1=" + sim.link.toLocal8Bit() + "\r\n");
    QtSerialBackendFactory line;
    f.serialFactory = &line;
    if (!f.start())
        return false;
    LumoraMain& main = f.app->main();
    if (!QTest::qWaitForWindowExposed(&main))
        return false;
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("ProgramMode")), Qt::LeftButton);

    std::printf("-- peer %s\n", pace);
    const QString path = f.path(QStringLiteral("LEDGraphBench.txt"));
    const QByteArray wire = writeMovingFile(path);
    f.app->state().SelectedPath[Screen::Main] = path;
    // After the first send the screen holds the file's lines; each send then finds it saved.
    if (wanted("moving") &&
        !measure({"Send Moving", main.findChild<QPushButton*>(QStringLiteral("SendMessage")), wire,
                  [&] { f.app->state().DataChanged = 0; },
                  [&] { return f.dialogs.lastText().startsWith(QStringLiteral("Finished")); }},
                 f, sim, runs))
        return false;

    // Send Animate: the animation screen opened through its button, a file of blank frames
    // loaded with Reload File; each send needs Program Mode again, given outside the clock.
    if (!wanted("animate") && !wanted("text"))
        return true;
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("Animate")), Qt::LeftButton);
    QWidget* anim = window(QStringLiteral("LumoraAnim"));
    f.writeFile(QStringLiteral("LEDAnimBench.txt"), animFileBytes(AnimColumns{}));
    f.app->state().SelectedPath[Screen::Animation] = f.path(QStringLiteral("LEDAnimBench.txt"));
    f.app->state().SelectedName[Screen::Animation] = QStringLiteral("LEDAnimBench.txt");
    QTest::mouseClick(anim->findChild<QPushButton*>(QStringLiteral("LoadIt")), Qt::LeftButton);
    const AnimSendPlan animPlan =
        planAnimSend(f.app->state().AnimColumnBytes, f.app->state().SelectedDisplay, false,
                     anim->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), false);
    QByteArray animBytes;
    for (const WireByte& b : animPlan.bytes)
        animBytes += char(b.byte);
    auto* animConfirm = anim->findChild<QLabel*>(QStringLiteral("SendConfirm"));
    if (wanted("animate") &&
        !measure({"Send Animate", anim->findChild<QPushButton*>(QStringLiteral("SendAnimate")),
                  animBytes,
                  [&] {
                      QTest::mouseClick(
                          anim->findChild<QPushButton*>(QStringLiteral("ProgramMode")),
                          Qt::LeftButton);
                      animConfirm->clear();
                  },
                  [&] { return animConfirm->text() == QStringLiteral("Animation sent"); },
                  AnimSendPlan::PauseAfter - 1, AnimAddressPauseMs},
                 f, sim, runs))
        return false;

    // Send Text: the static screen opened through its button, 128 characters loaded.
    if (!wanted("text"))
        return true;
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("StaticScreen")), Qt::LeftButton);
    QWidget* statics = window(QStringLiteral("LumoraStatic"));
    f.writeFile(QStringLiteral("LEDStaticBench.txt"), QByteArray(128, 'A') + "\r\n");
    f.app->state().SelectedPath[Screen::Static] = f.path(QStringLiteral("LEDStaticBench.txt"));
    f.app->state().SelectedName[Screen::Static] = QStringLiteral("LEDStaticBench.txt");
    QTest::mouseClick(statics->findChild<QPushButton*>(QStringLiteral("LoadIt")), Qt::LeftButton);
    const QByteArray staticBytes =
        planStaticSend(f.app->state().StaticText, f.app->state().DisplayCount,
                       f.app->state().GridColumns)
            .bytes;
    auto* staticConfirm = statics->findChild<QLabel*>(QStringLiteral("SendConfirm"));
    return measure({"Send Text", statics->findChild<QPushButton*>(QStringLiteral("SendText")),
                    staticBytes, [&] { staticConfirm->clear(); },
                    [&] { return staticConfirm->text() == QStringLiteral("Static message sent"); }},
                   f, sim, runs);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    if (argc > 2)
        g_only = QString::fromLatin1(argv[2]);
    std::printf("platform %s; wire time of a byte and its reply at 9600 baud: %.1f us\n",
                qPrintable(QGuiApplication::platformName()), WireUs);
    if (!run({QStringLiteral("--throttle")}, "paced to 9600 baud (--throttle)", runs))
        return 3;
    if (!run({}, "answering at once", runs))
        return 3;
    return 0;
}
