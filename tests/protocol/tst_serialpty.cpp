/*
 * Drives OrvexSerial over the Qt serial backend against a peer that either answers or stays
 * silent, and compares the bytes the peer received with those meant to be sent. PtyFixture maps
 * COM1 onto the peer's device before a test builds its OrvexSerial. The tests then go in through
 * sendCommand, Exchange, DownloadRunner or directly through OpenPort, Transmit and Receive. Tests
 * with a silent peer set the receive wait themselves, because each answered byte then waits it out
 * in full.
 */
#include "LinkSupport.h"
#include "support/PtyPeer.h"

#include "link/ScreenExchange.h"

#include "protocol/Commands.h"
#include "protocol/DownloadRunner.h"
#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"
#include "protocol/QtSerialBackend.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// AppState and Services with the real serial line, COM1 mapped onto the peer's device.
struct PtyFixture : ServicesWith<QtSerialBackendFactory>
{
    // The peer is built in the initialiser list, so its device name is known when the body writes
    // the map line, for example COM1=/dev/pts/3 with CR LF.
    explicit PtyFixture(bool answers) : peer(answers)
    {
        QFile map(dir.filePath(QStringLiteral("LumoraPorts.sys")));
        if (map.open(QIODevice::WriteOnly))
            map.write("COM1=" + peer.device().toLocal8Bit() + "\r\n");
    }
    PtyPeer peer;
};

// Sends one command in an Exchange of its own and returns false at the first step that fails. It
// never calls end(): x is destroyed on return, and callers expect the link to be closed and no
// longer busy by then.
static bool sendCommand(OrvexSerial& serial, Command command, std::uint8_t value = 0)
{
    const QList<WireByte> bytes = commandBytes(command, value);
    Exchange x(serial, int(bytes.size()));
    if (!x.begin())
        return false;
    // Each byte brings its own answered flag, which decides whether send waits for a reply to it.
    for (const WireByte& b : bytes)
        if (!x.send(b.byte, b.answered))
            return false;
    return true;
}

class TestSerialPty : public QObject
{
    Q_OBJECT
private slots:
    void peerReceivesExactlyTheCommandBytes();
    void answeredReceiveReadsTheReply();
    void silentChainStillEndsEachReceive();
    void exchangeCountsTheRepliesThatCame_data();
    void exchangeCountsTheRepliesThatCame();
    void windowsStayAliveButTakeNoInputWhileWaiting();
    void lineThatGoesAwayEndsTheDownload();
};

void TestSerialPty::peerReceivesExactlyTheCommandBytes()
{
    PtyFixture f(true);
    QVERIFY(f.peer.ok());
    OrvexSerial serial(f.state, f.services);
    QVERIFY(sendCommand(serial, Command::ProgramMode));
    QVERIFY(sendCommand(serial, Command::SendScrollRate, 30));
    QVERIFY(sendCommand(serial, Command::MovingMode));
    QVERIFY(sendCommand(serial, Command::SyncOn, 1));
    QVERIFY(f.peer.waitForBytes(5));
    // Four commands make five bytes: the scroll rate is a command byte followed by its value, 30
    // as 0x1e, while the 1 given to SyncOn adds no byte of its own.
    QCOMPARE(f.peer.received(), QByteArray("\x14\x0c\x1e\x0d\x09"));
    QVERIFY(f.errors.reports.isEmpty());
    QCOMPARE(serial.linkState(), OrvexSerial::LinkState::Closed);
}

void TestSerialPty::answeredReceiveReadsTheReply()
{
    PtyFixture f(true);
    QVERIFY(f.peer.ok());
    OrvexSerial serial(f.state, f.services);
    serial.OpenPort();
    QCOMPARE(serial.PortOpen(), 1);
    // The code is above 0x7F and must go out as that single byte; encoded as UTF-8 the character
    // would take two.
    QVERIFY(serial.Transmit(QString(QChar(0xA3))));
    QCOMPARE(serial.Receive(), QStringLiteral("\x06"));
    serial.setPortOpen(0);
    QCOMPARE(f.peer.received(), QByteArray("\xa3"));
}

void TestSerialPty::silentChainStillEndsEachReceive()
{
    PtyFixture f(false);
    QVERIFY(f.peer.ok());
    OrvexSerial serial(f.state, f.services);
    serial.setReceiveWait(30);
    // Both sends must succeed although no reply comes: a missing answer ends the wait, not the
    // command. The value 200 arrives as 0xc8.
    QVERIFY(sendCommand(serial, Command::SendScrollRate, 200));
    QVERIFY(sendCommand(serial, Command::StopMoving));
    QVERIFY(f.peer.waitForBytes(3));
    QCOMPARE(f.peer.received(), QByteArray("\x0c\xc8\x10"));
    serial.OpenPort();
    QVERIFY(serial.Receive().isEmpty());
    serial.setPortOpen(0);
    QVERIFY(f.errors.reports.isEmpty());
}

void TestSerialPty::exchangeCountsTheRepliesThatCame_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("unanswered");
    QTest::newRow("the chain answers every byte") << true << 0;
    // Four bytes are sent and one of them is marked as not answered, so a silent chain leaves 4 -
    // 1 = 3 replies missing.
    QTest::newRow("the chain is silent") << false << 3;
}

// A download reads each reply and throws it away; only whether one came is counted.
void TestSerialPty::exchangeCountsTheRepliesThatCame()
{
    QFETCH(bool, answers);
    QFETCH(int, unanswered);
    PtyFixture f(answers);
    QVERIFY(f.peer.ok());
    OrvexSerial serial(f.state, f.services);
    // An answering peer keeps the normal wait, so that a slow reply is not counted as missing;
    // with a silent one a long wait would only cost time.
    serial.setReceiveWait(answers ? OrvexSerial::ReceiveWaitMs : 30);
    Exchange x(serial, 4);
    QVERIFY(x.begin());
    QVERIFY(x.send(4));
    QVERIFY(x.send(12));
    QVERIFY(x.send(13, false)); // not answered: no reply is waited for
    QVERIFY(x.send(30));
    x.end();
    QCOMPARE(x.bytesSent(), 4);
    QCOMPARE(x.unanswered(), unanswered);
    QVERIFY(f.peer.waitForBytes(4));
    QCOMPARE(f.peer.received(), QByteArray("\x04\x0c\x0d\x1e"));
    QVERIFY(f.errors.reports.isEmpty());
}

void TestSerialPty::windowsStayAliveButTakeNoInputWhileWaiting()
{
    PtyFixture f(false);
    QVERIFY(f.peer.ok());
    OrvexSerial serial(f.state, f.services);
    serial.setReceiveWait(300);
    // Holding the input off is the screen's side of the exchange.
    ScreenExchange screen(nullptr, nullptr);
    serial.setObserver(&screen);
    QPushButton other(QStringLiteral("Show Sync"));
    other.show();
    int clicks = 0;
    bool timerRan = false;
    connect(&other, &QPushButton::clicked, [&] { ++clicks; });
    // While the first Receive waits, a timer still runs and the user clicks another button.
    QTimer::singleShot(20, [&] {
        timerRan = true;
        QTest::mouseClick(&other, Qt::LeftButton);
    });
    QVERIFY(sendCommand(serial, Command::ShowSync));
    QVERIFY(timerRan);
    QCOMPARE(clicks, 0);
    QVERIFY(!f.state.LinkBusy);
    // The same click now counts, which shows that the 0 above came from input being held off and
    // not from a button that cannot be clicked.
    QTest::mouseClick(&other, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

// The line's far end closes in the middle of a download: the byte after it is not sent, the
// download ends at once with the system's reason on the error screen, and the port is closed.
void TestSerialPty::lineThatGoesAwayEndsTheDownload()
{
    PtyFixture f(true);
    QVERIFY(f.peer.ok());
    f.peer.hangUpAfter(10);
    OrvexSerial serial(f.state, f.services);
    serial.setReceiveWait(200);
    // 39 bytes are offered and the peer takes 10, so the early end cannot be mistaken for a
    // finished download.
    const DownloadResult result =
        DownloadRunner::run(serial, DownloadRunner::answered(QByteArray(39, '\x41')));
    QVERIFY(result.failed);
    QCOMPARE(result.sent, 10);
    QCOMPARE(f.peer.received(), QByteArray(10, '\x41'));
    // One failure makes one report, however many bytes were still waiting.
    QCOMPARE(f.errors.reports.size(), 1);
    QCOMPARE(f.errors.reports.first().error.description,
             QStringLiteral("COM1 (%1): Input/output error").arg(f.peer.device()));
    QCOMPARE(serial.linkState(), OrvexSerial::LinkState::Closed);
}

QTEST_MAIN(TestSerialPty)
#include "tst_serialpty.moc"
