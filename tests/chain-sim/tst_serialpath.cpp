/*
 * Sends command bytes through the program's serial exchange to a simulated chain and compares them
 * with the simulator's own account. Most tests follow one path: start the chain with its options,
 * run an exchange in a scope of its own, wait for the decoded record and the closed line, then
 * read the counters of sent and dropped answers. Those counters can still move after the line has
 * closed, so timing tests poll them. The last test leaves the fixture out and talks to a simulator
 * process through a pseudo-terminal.
 */
#include "support/ChainSimFixture.h"

#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

// The names of the commands in the simulator's JSON lines.
QStringList commandNames(const QByteArray& output)
{
    // Empty or half-written lines do not parse and give an empty object, which has no event and is
    // skipped. This allows the function to run on output that is still growing.
    QStringList names;
    for (const QByteArray& line : output.split('\n')) {
        const QJsonObject r = QJsonDocument::fromJson(line).object();
        if (r.value(QStringLiteral("event")) == QLatin1String("command"))
            names << r.value(QStringLiteral("name")).toString();
    }
    return names;
}

} // namespace

// The program's own serial component and exchange, on its real serial line, against the
// chain simulator: what the chain decodes, how it answers, and its fault options.
class TestSerialPath : public QObject
{
    Q_OBJECT
private slots:
    void answeredCommandReadsTheChainsReplies()
    {
        ChainSimFixture f;
        QVERIFY2(f.start(), qPrintable(f.chain.error()));
        OrvexSerial serial(f.app->state(), f.app->services());
        {
            // The number given to the exchange matches the bytes sent in it, here the command 12
            // and its rate 30. The braces end the exchange before the test waits for the line to
            // close.
            Exchange x(serial, 2);
            QVERIFY(x.begin());
            QVERIFY(x.send(12));
            QVERIFY(x.send(30));
        }
        const QList<QJsonObject> got = f.chain.waitDecoded(1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("scroll-rate"));
        QCOMPARE(ChainSim::bytes(got[0]), (QList<int>{12, 30}));
        QVERIFY(f.chain.waitLineClosed());
        // Both bytes of a scroll rate are answered, hence 2 for a single command.
        QCOMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt(), 2);
        QCOMPARE(f.chain.state().value(QStringLiteral("faults")).toInt(), 0);
    }

    // A chain that never answers, or answers too late, still lets each exchange end; a late
    // answer must not be read as the reply to the next command's byte.
    void slowOrSilentChainDoesNotStopTheExchange_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("dropped");
        // The two commands, 20 and 16, are due one answer each, so sent and dropped add up to 2 in
        // all rows. Dropping every second answer leaves the first sent and the second dropped.
        QTest::newRow("silent") << QStringList{"--silent"} << 0 << 2;
        QTest::newRow("every second answer dropped") << QStringList{"--drop-every", "2"} << 1 << 1;
        QTest::newRow("at 9600 baud") << QStringList{"--throttle"} << 2 << 0;
    }
    void slowOrSilentChainDoesNotStopTheExchange()
    {
        QFETCH(QStringList, options);
        QFETCH(int, sent);
        QFETCH(int, dropped);
        ChainSimFixture f;
        QVERIFY2(f.start(options), qPrintable(f.chain.error()));
        OrvexSerial serial(f.app->state(), f.app->services());
        // Set before the first exchange so that a missing answer holds up the test only briefly.
        serial.setReceiveWait(100);
        for (int command : {20, 16}) {
            Exchange x(serial, 1);
            QVERIFY(x.begin());
            QVERIFY(x.send(quint8(command)));
        }
        const QList<QJsonObject> got = f.chain.waitDecoded(2);
        QCOMPARE(got.size(), 2);
        QCOMPARE(ChainSim::summary(got[1]), QStringLiteral("stop-moving"));
        QVERIFY(f.chain.waitLineClosed());
        // The sum is polled first, because a zero expected for one counter would already hold
        // before the chain had dealt with the answers. Once it reaches 2, both counters are final.
        QTRY_COMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt() +
                         f.chain.state().value(QStringLiteral("answersDropped")).toInt(),
                     2);
        QCOMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt(), sent);
        QCOMPARE(f.chain.state().value(QStringLiteral("answersDropped")).toInt(), dropped);
    }

    void lateAnswerIsNotTakenForTheNextReply()
    {
        ChainSimFixture f;
        QVERIFY2(f.start({QStringLiteral("--delay"), QStringLiteral("300")}),
                 qPrintable(f.chain.error()));
        OrvexSerial serial(f.app->state(), f.app->services());
        // The wait of 50 is far below the chain's delay of 300, so the exchange gives up and ends
        // while the answer is still pending.
        serial.setReceiveWait(50);
        {
            Exchange x(serial, 1);
            QVERIFY(x.begin());
            QVERIFY(x.send(20));
        }
        QVERIFY(f.chain.waitLineClosed());
        // The answer fell due after the port had closed: it went nowhere.
        QTRY_COMPARE(f.chain.state().value(QStringLiteral("answersDropped")).toInt(), 1);
        // Checked after the drop was seen, since 0 is also the value from before the answer fell
        // due.
        QCOMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt(), 0);
    }

    void downloadCutShortIsReportedByTheChain()
    {
        ChainSimFixture f;
        QVERIFY2(f.start(), qPrintable(f.chain.error()));
        OrvexSerial serial(f.app->state(), f.app->services());
        {
            Exchange x(serial, 4);
            QVERIFY(x.begin());
            // 4 begins a moving message whose count of 12 covers itself, the rate 30 and ten
            // characters. With the command byte 13 are due, but the exchange ends after 4. The
            // sends themselves still succeed; only the chain notices the gap.
            for (int b : {4, 12, 30, 65})
                QVERIFY(x.send(quint8(b)));
        }
        const QList<QJsonObject> got = f.chain.waitDecoded(1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("fault:cut-short"));
        QCOMPARE(got[0].value(QStringLiteral("expected")).toInt(), 13);
        QCOMPARE(got[0].value(QStringLiteral("received")).toInt(), 4);
    }

    // --device plays the chain on a serial device it is given; here the far end of a
    // pseudo-terminal stands for the cable.
    void playsTheChainOnAGivenDevice()
    {
        int master = -1, slave = -1;
        char name[256] = {};
        QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
        QProcess sim;
        sim.start(QStringLiteral(LUMORA_CHAIN_SIM),
                  {QStringLiteral("--device"), QString::fromLocal8Bit(name)});
        // The test keeps its own slave end open until the simulator reports ready. Were that end
        // closed while no other was open, the master would see a hang-up.
        QVERIFY(sim.waitForReadyRead(5000)); // the ready record
        ::close(slave);
        // Two commands in one write: mode, 20, and animation rate, 11 with its value 10.
        const char bytes[] = {20, 11, 10};
        QCOMPARE(::write(master, bytes, 3), ssize_t(3));
        pollfd p{master, POLLIN, 0};
        // The poll limits the wait to five seconds; a direct read would block for good if no
        // answer came.
        QCOMPARE(::poll(&p, 1, 5000), 1);
        char answer[8] = {};
        QCOMPARE(::read(master, answer, sizeof answer), ssize_t(1)); // 11 and 10 unanswered
        QCOMPARE(int(answer[0]), 20);
        // peek leaves the output in the buffer, so a retry sees everything since the start.
        // Reading would lose the first command's record if the second came later.
        QTRY_COMPARE_WITH_TIMEOUT(commandNames(sim.peek(1 << 20)),
                                  (QStringList{"mode", "animation-rate"}), 5000);
        // The simulator is ended before the master is closed, so it does not lose its line while
        // running.
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
        ::close(master);
    }
};

QTEST_MAIN(TestSerialPath)
#include "tst_serialpath.moc"
