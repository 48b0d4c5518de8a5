/*
 * Sends commands and a static text through OrvexSerial on fake services and checks what an
 * observer is told, which bytes reach the line and how a stop request ends a download. The two
 * sending tests each build their own FakeServices, give the serial object an observer and let
 * DownloadRunner drive the exchange. The remaining test reads the process's own memory map to
 * check that no GUI library was loaded along with the protocol code.
 */
#include "support/FakeServices.h"

#include "protocol/Commands.h"
#include "protocol/DownloadRunner.h"
#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"
#include "protocol/StaticSendPlan.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

// An observer as a terminal program would have one: it records what it is told and asks to
// stop when told so.
class RecordingObserver : public ExchangeObserver
{
public:
    void busy(bool on, bool stoppable) override
    {
        events << (on ? QStringLiteral("busy %1").arg(stoppable ? "stoppable" : "one byte")
                      : QStringLiteral("idle"));
    }
    void progress(int sent, int total, const QString& port) override
    {
        events << Exchange::progressText(sent, total, port);
    }
    bool stopRequested() const override { return stop; }

    QStringList events;
    bool stop = false; // as an interrupt from the terminal sets it
};

// The protocol library as a program without windows has it.
class TestProtocolCore : public QObject
{
    Q_OBJECT
private slots:
    void noPartOfQtGuiIsLoaded()
    {
        QVERIFY(!qobject_cast<QObject*>(QCoreApplication::instance())->inherits("QGuiApplication"));
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("this system has no /proc/self/maps");
        const QByteArray loaded = maps.readAll();
        // Shows that the map really lists loaded libraries; with an empty map the two checks below
        // would pass without proving anything.
        QVERIFY(loaded.contains("libQt6Core"));
        QVERIFY(!loaded.contains("libQt6Gui"));
        QVERIFY(!loaded.contains("libQt6Widgets"));
    }

    void aCommandIsToldToTheObserver()
    {
        FakeServices f;
        RecordingObserver observer;
        OrvexSerial serial(f.state, f.services);
        serial.setObserver(&observer);
        const DownloadResult r = DownloadRunner::run(serial, commandBytes(Command::ClearFlags));
        QVERIFY(r.complete());
        QCOMPARE(f.serial.bytes(), QByteArray(1, char(commandInfo(Command::ClearFlags).byte)));
        // The list is compared whole, so order counts: progress comes once before the byte and
        // once after it, between busy and idle.
        QCOMPARE(observer.events,
                 (QStringList{"busy one byte", "0 of 1 bytes sent to COM1 (/dev/ttyS0)",
                              "1 of 1 bytes sent to COM1 (/dev/ttyS0)", "idle"}));
        QVERIFY(!f.state.LinkBusy);
    }

    void aDownloadStopsWhenTheObserverAsks()
    {
        FakeServices f;
        RecordingObserver observer;
        OrvexSerial serial(f.state, f.services);
        serial.setObserver(&observer);
        // 8 displays in rows of 8 leave room for all of HELLO, so the plan has 3 leading bytes and
        // 5 characters. A stop after three bytes therefore leaves five unsent.
        const StaticSendPlan plan = planStaticSend(u"HELLO", 8, 8);
        QVERIFY(plan.sendable);
        const DownloadResult r =
            DownloadRunner::run(serial, DownloadRunner::answered(plan.bytes), [&observer](int i) {
                if (i == 2)
                    observer.stop = true;
            });
        // The stop is asked after the third byte and heard before the fourth.
        QVERIFY(r.stoppedByUser);
        QCOMPARE(r.sent, 3);
        QCOMPARE(f.serial.bytes(), plan.bytes.left(3));
        QCOMPARE(observer.events.first(), QStringLiteral("busy stoppable"));
        QCOMPARE(observer.events.last(), QStringLiteral("idle"));
        QCOMPARE(f.serial.log.last(), QStringLiteral("close"));
        // A stop by the user is an outcome, not an error, so nothing may reach the error screen.
        QVERIFY(f.errors.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProtocolCore)
#include "tst_protocolcore.moc"
