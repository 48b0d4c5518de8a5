/*
 * Drives the serial link classes against the recording port in LinkFixture. Its log of opens, sent
 * bytes (T), receives (R) and closes is compared as a whole, so the order counts, and so does what
 * is absent. An exchange goes through begin(), one send() per byte, then end() or the destructor,
 * while DownloadRunner::run() does the same job for a whole list of bytes. Exchanges on the same
 * state are kept apart by its LinkBusy flag. Failures are set up on the recording port before the
 * link is opened, and each failed run must leave one report and a closed port.
 */
#include "LinkSupport.h"

#include "link/ScreenExchange.h"
#include "protocol/DownloadRunner.h"
#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <cerrno>
#include <cstring>

class TestExchange : public QObject
{
    Q_OBJECT
private slots:
    void portNameFollowsComPort_data();
    void portNameFollowsComPort();
    void openPortRunsTheSetUp();
    void bytesEachFollowedByOneReceive();
    void missingPortGivesOneReportAndReopens();
    void failedWriteGivesOneReportAndClosesPort();
    void aLineLostInADownloadIsToldWithTheCount();
    void aNameThatIsNoSerialLineIsToldAsSuch_data();
    void aNameThatIsNoSerialLineIsToldAsSuch();
    void badMapLineIsReportedNotGuessed_data();
    void badMapLineIsReportedNotGuessed();
    void secondExchangeCannotStartWhileOneRuns();
    void progressLineCountsBytes();
    void runnerSendsThePlan_data();
    void runnerSendsThePlan();
    void runnerStopsAtEsc();
};

// Puts a port map into the fixture's own folder. The file is opened without the Text flag, so the
// CRLF and LF line ends in the rows reach the reader as written. The tests call this before they
// build the OrvexSerial, so the map is in place however early it is read.
static void writeMap(const LinkFixture& f, const QByteArray& text)
{
    QFile file(f.dir.filePath(QStringLiteral("LumoraPorts.sys")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestExchange::portNameFollowsComPort_data()
{
    QTest::addColumn<int>("comPort");
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QString>("opened");
    // Without a map, the device number is one below the port number: port 1 is ttyS0 and port 2 is
    // ttyS1.
    QTest::newRow("port 1, no map") << 1 << QByteArray() << "open /dev/ttyS0 9600 8";
    QTest::newRow("port 2, no map") << 2 << QByteArray() << "open /dev/ttyS1 9600 8";
    QTest::newRow("port 1 mapped") << 1 << QByteArray("COM1=/dev/ttyUSB0\r\nCOM2=/dev/ttyUSB1\r\n")
                                   << "open /dev/ttyUSB0 9600 8";
    // Empty lines are skipped, blanks around the name and the device are dropped, and the case of
    // COM does not matter.
    QTest::newRow("port 2 mapped, blanks and lower case")
        << 2 << QByteArray("\r\n com2 = /dev/ttyACM0 \n") << "open /dev/ttyACM0 9600 8";
    // A valid map that leaves out the chosen port is no error: the port falls back to its unmapped
    // name, ttyS1 for port 2.
    QTest::newRow("port 2 not in the map")
        << 2 << QByteArray("COM1=/dev/ttyUSB0\n") << "open /dev/ttyS1 9600 8";
}

void TestExchange::portNameFollowsComPort()
{
    QFETCH(int, comPort);
    QFETCH(QByteArray, map);
    QFETCH(QString, opened);
    LinkFixture f;
    // An empty row means no map file at all, which is a different case from an empty file.
    if (!map.isEmpty())
        writeMap(f, map);
    f.state.ComPort = static_cast<std::int16_t>(comPort);
    OrvexSerial serial(f.state, f.services);
    Exchange x(serial, 1);
    QVERIFY(x.begin());
    x.end();
    QCOMPARE(f.serial.log, (QStringList{opened, QStringLiteral("close")}));
    QVERIFY(f.errors.reports.isEmpty());
}

void TestExchange::openPortRunsTheSetUp()
{
    LinkFixture f;
    // A port other than 1 shows that the number comes from the state and is not a default.
    f.state.ComPort = 2;
    OrvexSerial serial(f.state, f.services);
    serial.OpenPort();
    QCOMPARE(serial.ReceiveCount(), 1);
    QCOMPARE(serial.PortNumber(), std::int16_t(2));
    QCOMPARE(serial.BaudRate(), 9600);
    QCOMPARE(serial.DataBits(), 8);
    QCOMPARE(serial.PortOpen(), 1);
    serial.setPortOpen(0);
    QCOMPARE(serial.PortOpen(), 0);
    QCOMPARE(serial.linkState(), OrvexSerial::LinkState::Closed);
}

void TestExchange::bytesEachFollowedByOneReceive()
{
    LinkFixture f;
    OrvexSerial serial(f.state, f.services);
    {
        // The inner scope matters: end() is not called here, so the final close in the log and the
        // cleared LinkBusy both come from the destructor.
        Exchange x(serial, 3);
        QVERIFY(x.begin());
        QVERIFY(x.send(12));
        QVERIFY(x.send(30));
        // With false as second argument no receive follows the byte, so the log goes straight from
        // T 11 to close.
        QVERIFY(x.send(11, false));
        // The destructor closes the port.
    }
    QCOMPARE(f.serial.log,
             (QStringList{"open /dev/ttyS0 9600 8", "T 12", "R", "T 30", "R", "T 11", "close"}));
    QVERIFY(!f.state.LinkBusy);
}

void TestExchange::missingPortGivesOneReportAndReopens()
{
    LinkFixture f;
    f.serial.failOpen = true;
    OrvexSerial serial(f.state, f.services);
    {
        Exchange x(serial, 2);
        QVERIFY(!x.begin());
        QVERIFY(x.failed());
        // A send after a failed begin() is refused without touching the port. It must add neither
        // a log entry nor a second report.
        QVERIFY(!x.send(20));
    }
    QCOMPARE(f.errors.reports.size(), 1);
    QCOMPARE(f.errors.reports[0].error.number, 68);
    QCOMPARE(f.errors.reports[0].error.description,
             QStringLiteral("COM1 (/dev/ttyS0): No such file or directory"));
    QCOMPARE(f.errors.reports[0].actionText,
             QStringLiteral("Opening serial port COM1 (/dev/ttyS0)"));
    // There is no close entry, as the port was never open.
    QCOMPARE(f.serial.log, QStringList{"open /dev/ttyS0 9600 8"});
    QCOMPARE(serial.linkState(), OrvexSerial::LinkState::Closed);
    QVERIFY(!f.state.LinkBusy);

    // The same OrvexSerial must work again once the device is there. The log is cleared so that it
    // holds the second exchange alone, while the reports are kept: their count staying at 1 shows
    // that the retry added none.
    f.serial.failOpen = false;
    f.serial.clear();
    Exchange again(serial, 1);
    QVERIFY(again.begin());
    QVERIFY(again.send(20));
    again.end();
    QCOMPARE(f.serial.log, (QStringList{"open /dev/ttyS0 9600 8", "T 20", "R", "close"}));
    QCOMPARE(f.errors.reports.size(), 1);
}

void TestExchange::failedWriteGivesOneReportAndClosesPort()
{
    LinkFixture f;
    // The index of the failing write counts from 0, so 1 lets the first byte through and fails the
    // second.
    f.serial.failWriteAt = 1;
    OrvexSerial serial(f.state, f.services);
    Exchange x(serial, 3);
    QVERIFY(x.begin());
    QVERIFY(x.send(4));
    QVERIFY(!x.send(14));
    // After the failure further bytes are dropped quietly: 30 is missing from the log, and there
    // is still one report.
    QVERIFY(!x.send(30));
    // The log must show a single close, even though end() is called after a write that already
    // failed.
    x.end();
    QCOMPARE(f.serial.log,
             (QStringList{"open /dev/ttyS0 9600 8", "T 4", "R", "Tfail 14", "close"}));
    QCOMPARE(f.errors.reports.size(), 1);
    QCOMPARE(f.errors.reports[0].error.number, 57);
    QCOMPARE(f.errors.reports[0].error.description,
             QStringLiteral("COM1 (/dev/ttyS0): Input/output error"));
    QCOMPARE(f.errors.reports[0].actionText,
             QStringLiteral("Sending to serial port COM1 (/dev/ttyS0)"));
    // Only bytes that went out are counted, so the failed 14 is left out.
    QCOMPARE(x.bytesSent(), 1);
    QCOMPARE(serial.linkState(), OrvexSerial::LinkState::Closed);
}

// A chain that goes away in the middle of a download: the one report says so, with how many
// of how many bytes went out, as a stop is told, and hints at the line, not at a disk. A
// command's report stays the platform's text.
void TestExchange::aLineLostInADownloadIsToldWithTheCount()
{
    LinkFixture f;
    f.serial.failWriteAt = 5;
    OrvexSerial serial(f.state, f.services);
    // The text is three leading bytes and the six characters of HELLO!, 9 bytes in all. The write
    // with index 5 fails, so 5 bytes have gone out and the report must say 5 of 9. Kind::Download
    // is what selects the longer report; the run further down leaves the kind out and gets the
    // short one.
    const DownloadResult r = DownloadRunner::run(
        serial, DownloadRunner::answered("\x04\x09\x1EHELLO!"), {}, DownloadRunner::Kind::Download);
    QVERIFY(r.failed);
    QCOMPARE(r.sent, 5);
    QCOMPARE(f.errors.reports.size(), 1);
    const AppError& e = f.errors.reports[0].error;
    QCOMPARE(e.number, 57);
    QCOMPARE(e.description,
             QStringLiteral("COM1 (/dev/ttyS0): the line went away after 5 of 9 bytes had gone out "
                            "(Input/output error); the port is closed. The displays may hold part "
                            "of the message, or may take the next command as part of it: send it "
                            "again."));
    QCOMPARE(e.hint, QStringLiteral("The serial line to the chain went away: check the cable "
                                    "and the chain's power"));
    QCOMPARE(serial.linkState(), OrvexSerial::LinkState::Closed);

    // The next command is a command again.
    f.serial.clear();
    // The writes are counted afresh for this run, so 0 fails its very first byte. The text about a
    // half-sent message must not carry over from the download before.
    f.serial.failWriteAt = 0;
    DownloadRunner::run(serial, {{20, true}});
    QCOMPARE(f.errors.reports.size(), 2);
    QCOMPARE(f.errors.reports[1].error.description,
             QStringLiteral("COM1 (/dev/ttyS0): Input/output error"));
}

void TestExchange::aNameThatIsNoSerialLineIsToldAsSuch_data()
{
    QTest::addColumn<QString>("kind"); // what the map's COM1 names
    QTest::addColumn<QString>("why");  // the serial library's reason
    QTest::addColumn<QString>("said"); // empty: the reason as it came
    QTest::newRow("a file") << "file"
                            << "Inappropriate ioctl for device"
                            << "a file";
    QTest::newRow("a folder") << "folder"
                              << "Is a directory"
                              << "a folder";
    // The reason comes from strerror() because its wording depends on the C library and the
    // locale. It can be the same text as in the file row, so the two cases must be told apart by
    // what the path really is, not by the reason.
    QTest::newRow("a device that is no terminal")
        << "/dev/null" << QString::fromLocal8Bit(std::strerror(ENOTTY)) << "another kind of device";
    QTest::newRow("missing") << "missing"
                             << "No such file or directory"
                             << "";
}

void TestExchange::aNameThatIsNoSerialLineIsToldAsSuch()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QFETCH(QString, said);
    LinkFixture f;
    // A kind that begins with a slash is a device path used as it is; the others become a name
    // inside the fixture's folder, such as line-file.
    QString device = kind.startsWith(u'/') ? kind : f.dir.filePath(QStringLiteral("line-") + kind);
    // The recording port opens nothing real, so the file or folder has to exist on disk for its
    // kind to be found. The missing row creates nothing on purpose.
    if (kind == QStringLiteral("file")) {
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(device));
    }
    // encodeName() gives the path in the bytes the file system uses, so the map names the same
    // file that was just created.
    writeMap(f, "COM1=" + QFile::encodeName(device) + "\r\n");
    f.serial.failOpen = true;
    f.serial.openError = why;
    OrvexSerial serial(f.state, f.services);
    Exchange x(serial, 1);
    QVERIFY(!x.begin());
    QCOMPARE(f.errors.reports.size(), 1);
    const AppError& e = f.errors.reports[0].error;
    QCOMPARE(e.number, 68);
    const QString port = QStringLiteral("COM1 (%1): ").arg(device);
    // For a missing device the platform's reason stands alone and there is no hint: nothing is
    // known about what the name would be.
    if (said.isEmpty()) {
        QCOMPARE(e.description, port + why);
        QVERIFY(e.hint.isEmpty());
    } else {
        QCOMPARE(e.description,
                 port +
                     QStringLiteral("%1 is not a serial line but %2 (%3)").arg(device, said, why));
        QCOMPARE(e.hint, QStringLiteral("Not a serial line: choose the chain's port in the "
                                        "Ports window"));
    }
}

void TestExchange::badMapLineIsReportedNotGuessed_data()
{
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QString>("description");
    QTest::newRow("no equals sign")
        << QByteArray("COM1=/dev/ttyUSB0\r\nCOM2 /dev/ttyUSB1\r\n")
        << "Line 2 of LumoraPorts.sys (\"COM2 /dev/ttyUSB1\") has no \"=\". Each line must "
           "read like COM1=/dev/ttyUSB0.";
    QTest::newRow("no device")
        << QByteArray("COM1=\n")
        << "Line 1 of LumoraPorts.sys (\"COM1=\") names no device after \"=\". Each line "
           "must read like COM1=/dev/ttyUSB0.";
    QTest::newRow("not a port")
        << QByteArray("PORT1=/dev/ttyUSB0\n")
        << "Line 1 of LumoraPorts.sys (\"PORT1=/dev/ttyUSB0\") does not begin with COM. Each "
           "line must read like COM1=/dev/ttyUSB0.";
    QTest::newRow("no number")
        << QByteArray("COMx=/dev/ttyUSB0\n")
        << "Line 1 of LumoraPorts.sys (\"COMx=/dev/ttyUSB0\") has no port number from 1 after "
           "COM. Each line must read like COM1=/dev/ttyUSB0.";
    // Port numbers start at 1, so 0 gets the same message as a missing number.
    QTest::newRow("port 0")
        << QByteArray("COM0=/dev/ttyUSB0\n")
        << "Line 1 of LumoraPorts.sys (\"COM0=/dev/ttyUSB0\") has no port number from 1 after "
           "COM. Each line must read like COM1=/dev/ttyUSB0.";
    // The second entry is the one reported. Neither the first nor the last of two entries wins.
    QTest::newRow("twice")
        << QByteArray("COM1=/dev/ttyUSB0\nCOM1=/dev/ttyUSB1\n")
        << "Line 2 of LumoraPorts.sys (\"COM1=/dev/ttyUSB1\") maps COM1 a second time. Each "
           "line must read like COM1=/dev/ttyUSB0.";
}

void TestExchange::badMapLineIsReportedNotGuessed()
{
    QFETCH(QByteArray, map);
    QFETCH(QString, description);
    LinkFixture f;
    writeMap(f, map);
    OrvexSerial serial(f.state, f.services);
    Exchange x(serial, 1);
    QVERIFY(!x.begin());
    // An empty log shows that no port was tried, not even the fallback name that a missing map
    // would give.
    QVERIFY(f.serial.log.isEmpty());
    QCOMPARE(f.errors.reports.size(), 1);
    QCOMPARE(f.errors.reports[0].error.number, 52);
    QCOMPARE(f.errors.reports[0].error.description, description);
    QVERIFY(f.errors.reports[0].actionText.endsWith(QStringLiteral("LumoraPorts.sys")));
    QVERIFY(!f.state.LinkBusy);
}

void TestExchange::secondExchangeCannotStartWhileOneRuns()
{
    LinkFixture f;
    OrvexSerial serial(f.state, f.services);
    // Two separate serial objects share one state, so the refusal must come from the shared
    // LinkBusy flag and not from anything inside one object.
    OrvexSerial other(f.state, f.services);
    Exchange x(serial, 1);
    QVERIFY(x.begin());
    {
        Exchange inner(other, 1);
        QVERIFY(!inner.begin());
        // Being refused because the link is busy is not a failure: failed() stays false and no
        // report is made.
        QVERIFY(!inner.failed());
    }
    // The refused exchange has been destroyed by now. Its destructor must leave the flag and the
    // open port to the exchange that owns them, or the send below would fail.
    QVERIFY(f.state.LinkBusy);
    QVERIFY(x.send(23));
    x.end();
    QVERIFY(!f.state.LinkBusy);
    QCOMPARE(f.serial.log, (QStringList{"open /dev/ttyS0 9600 8", "T 23", "R", "close"}));
    QVERIFY(f.errors.reports.isEmpty());
}

void TestExchange::progressLineCountsBytes()
{
    LinkFixture f;
    OrvexSerial serial(f.state, f.services);
    QLabel progress;
    ScreenExchange view(&progress, nullptr);
    serial.setObserver(&view);
    Exchange x(serial, 39);
    QVERIFY(x.begin());
    QCOMPARE(progress.text(), QStringLiteral("0 of 39 bytes sent to COM1 (/dev/ttyS0)"));
    // A label without a parent starts out hidden, so this shows that begin() made it visible.
    QVERIFY(!progress.isHidden());
    // 38 of the 39 announced bytes go out, so the total is raised while the exchange is still
    // under way.
    for (int i = 0; i < 38; ++i)
        QVERIFY(x.send(128));
    // A download whose count grows part-way shows the new count at once.
    x.setBytesToSend(40);
    QCOMPARE(progress.text(), QStringLiteral("38 of 40 bytes sent to COM1 (/dev/ttyS0)"));
    x.send(138);
    x.send(8);
    QCOMPARE(progress.text(), QStringLiteral("40 of 40 bytes sent to COM1 (/dev/ttyS0)"));
    x.end();
    QVERIFY(progress.isHidden());
}

void TestExchange::runnerSendsThePlan_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("failWriteAt");
    QTest::addColumn<bool>("failOpen");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<bool>("failed");
    const QString open = QStringLiteral("open /dev/ttyS0 9600 8");
    QTest::newRow("answered and unanswered bytes")
        << QByteArray(1, '\x06') << -1 << false
        << QStringList{open, "T 7", "R", "T 3", "T 129", "R", "close"} << 3 << 0 << false;
    // Missing replies do not stop a download or make it fail. Of the three bytes two expect a
    // reply, 7 and 129, so the count is 2; byte 3 expects none and is not counted.
    QTest::newRow("a silent chain counts the missing replies")
        << QByteArray() << -1 << false
        << QStringList{open, "T 7", "R", "T 3", "T 129", "R", "close"} << 3 << 2 << false;
    // The byte with index 1 fails, so 129 is never tried and sent stays at 1. The 7 was answered
    // before that, which leaves unanswered at 0.
    QTest::newRow("a failed write sends nothing more")
        << QByteArray(1, '\x06') << 1 << false << QStringList{open, "T 7", "R", "Tfail 3", "close"}
        << 1 << 0 << true;
    // The log holds the failed open and nothing else: no bytes and no close.
    QTest::newRow("a missing port sends nothing")
        << QByteArray(1, '\x06') << -1 << true << QStringList{open} << 0 << 0 << true;
}

void TestExchange::runnerSendsThePlan()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, failWriteAt);
    QFETCH(bool, failOpen);
    QFETCH(QStringList, log);
    QFETCH(int, sent);
    QFETCH(int, unanswered);
    QFETCH(bool, failed);
    LinkFixture f;
    f.serial.reply = reply;
    f.serial.failWriteAt = failWriteAt;
    f.serial.failOpen = failOpen;
    OrvexSerial serial(f.state, f.services);
    // The wait must be set before the run, because the silent row sits through it for each of its
    // two missing replies.
    serial.setReceiveWait(5);
    QList<int> after;
    const DownloadResult r = DownloadRunner::run(serial, {{7, true}, {3, false}, {129, true}},
                                                 [&after](int i) { after.append(i); });
    QCOMPARE(f.serial.log, log);
    QCOMPARE(r.sent, sent);
    QCOMPARE(r.unanswered, unanswered);
    QCOMPARE(r.failed, failed);
    QCOMPARE(r.complete(), !failed);
    // The callback runs once for each byte that went out and not for a byte whose write failed, so
    // its calls match the sent count.
    QCOMPARE(after.size(), sent);
    QCOMPARE(f.errors.reports.size(), failed ? 1 : 0);
    QVERIFY(!f.state.LinkBusy);
}

void TestExchange::runnerStopsAtEsc()
{
    LinkFixture f;
    OrvexSerial serial(f.state, f.services);
    QLabel progress;
    ScreenExchange view(&progress, nullptr);
    serial.setObserver(&view);
    const DownloadResult r =
        DownloadRunner::run(serial, DownloadRunner::answered("ABCD"), [&progress](int i) {
            if (i == 1) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent() delivers the key before it returns, so the stop is known before the
                // runner turns to the next byte. A posted event would depend on when the event
                // loop runs.
                QCoreApplication::sendEvent(&progress, &esc);
            }
        });
    QVERIFY(r.stoppedByUser);
    QVERIFY(!r.complete());
    QCOMPARE(r.sent, 2);
    QCOMPARE(f.serial.log,
             (QStringList{"open /dev/ttyS0 9600 8", "T 65", "R", "T 66", "R", "close"}));
    QVERIFY(progress.isHidden());
    // A stop by the user is told in the result alone: the port is closed as usual, and no error is
    // reported.
    QVERIFY(f.errors.reports.isEmpty());
}

// The labels are widgets and need a QApplication, so the main function without a GUI will not do
// here.
QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
