#include "ChainLine.h"
#include "chain/ChainParser.h"

#include <QJsonObject>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Counts the timer and socket wake-ups the whole program gets.
class WakeUps : public QObject
{
public:
    WakeUps() { QCoreApplication::instance()->installEventFilter(this); }
    ~WakeUps() override { QCoreApplication::instance()->removeEventFilter(this); }
    int timers = 0;
    int sockets = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++timers;
        else if (event->type() == QEvent::SockAct)
            ++sockets;
        return false;
    }
};

// The simulator's end of a pseudo-terminal, with the line records it writes.
struct Line
{
    ChainParser parser{2000};
    QList<QJsonObject> records;
    ChainLine line{parser, AnswerOptions{}, [this](const QJsonObject& r) { records << r; }};
    QString device;

    Line()
    {
        QString error;
        if (!line.openPty(&device, &error))
            qFatal("no pseudo-terminal: %s", qPrintable(error));
    }
    QList<bool> lineEvents() const
    {
        QList<bool> out;
        for (const QJsonObject& r : records)
            if (r.value(QStringLiteral("event")).toString() == QLatin1String("line"))
                out << r.value(QStringLiteral("open")).toBool();
        return out;
    }
};

// What one second of waiting costs the program.
void idleSecond(int* timers, int* sockets)
{
    QTest::qWait(50); // what came before is handled first
    WakeUps wakeUps;
    QTest::qWait(1000);
    *timers = wakeUps.timers;
    *sockets = wakeUps.sockets;
}

} // namespace

class TestChainLine : public QObject
{
    Q_OBJECT
private slots:
    // A line nobody holds is not looked at on a timer, and still sees the PC open it, take
    // its answers and close it; after the close it rests again.
    void anUnheldLineRestsAndStillSeesThePc()
    {
        Line l;
        int timers = -1, sockets = -1;
        idleSecond(&timers, &sockets);
        QCOMPARE(timers, 0);
        QCOMPARE(sockets, 0);
        QVERIFY(l.lineEvents().isEmpty());

        const int pc = ::open(l.device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(pc >= 0);
        termios raw{}; // as the PC's serial port sets it
        QCOMPARE(tcgetattr(pc, &raw), 0);
        cfmakeraw(&raw);
        QCOMPARE(tcsetattr(pc, TCSANOW, &raw), 0);
        QTRY_COMPARE(l.lineEvents(), QList<bool>{true});
        const char programMode = 20;
        QCOMPARE(::write(pc, &programMode, 1), ssize_t(1));
        char echo = 0;
        bool answered = false;
        // The check runs more than once: the byte is read once and kept.
        QTRY_VERIFY(answered || (answered = ::read(pc, &echo, 1) == 1));
        QCOMPARE(echo, programMode);
        QCOMPARE(l.parser.state().modeCommands, 1);

        // Held but silent: nothing to do either.
        idleSecond(&timers, &sockets);
        QCOMPARE(timers, 0);
        QCOMPARE(sockets, 0);

        ::close(pc);
        QTRY_COMPARE(l.lineEvents(), (QList<bool>{true, false}));
        idleSecond(&timers, &sockets);
        QCOMPARE(timers, 0);
        QCOMPARE(sockets, 0);

        // The next PC is seen as well.
        const int again = ::open(l.device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QVERIFY(again >= 0);
        QTRY_COMPARE(l.lineEvents(), (QList<bool>{true, false, true}));
        ::close(again);
        QTRY_COMPARE(l.lineEvents(), (QList<bool>{true, false, true, false}));
    }
};

QTEST_GUILESS_MAIN(TestChainLine)
#include "tst_chainline.moc"
