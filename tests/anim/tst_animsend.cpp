#include "AnimFixture.h"

#include "anim/AnimSend.h"

#include <QCheckBox>

// The serial log of an animation download: open, each byte followed by one receive, close.
static QStringList downloadLog(const QList<int>& bytes)
{
    QStringList log{QStringLiteral("open /dev/ttyS0 9600 8")};
    for (int b : bytes)
        log << QStringLiteral("T %1").arg(b) << "R";
    log << "close";
    return log;
}

static QList<int> download(int address, const QList<int>& frames, int rate, int sync)
{
    return QList<int>{7, address} + frames + QList<int>{rate, sync};
}

class TestAnimSend : public QObject
{
    Q_OBJECT

    // A loaded file, Program Mode sent, and the serial log cleared for the download alone.
    static void ready(AnimFixture& f, const QByteArray& file = animLines(35, "0000000"))
    {
        f.writeFile("LEDAnimSend.txt", file);
        f.load("LEDAnimSend.txt");
        f.programMode();
        f.serial.clear();
        f.dialogs.clear();
    }

private slots:
    void bytesOfTheDownload_data()
    {
        QTest::addColumn<int>("box"); // the display box double-clicked, -1 for none (display 1)
        QTest::addColumn<bool>("toAll");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("rateByte");
        QTest::addColumn<QString>("label9");
        QTest::newRow("display 5, rate 10, sync off")
            << 4 << false << "10" << false << 133 << 138 << "PIC 5";
        QTest::newRow("send to all") << 4 << true << "10" << false << 255 << 138 << "PIC 127";
        QTest::newRow("display 1 from start-up")
            << -1 << false << "10" << false << 129 << 138 << "PIC 1";
        QTest::newRow("display 128") << 127 << false << "10" << false << 128 << 138 << "PIC 0";
        QTest::newRow("rate 200") << 4 << false << "200" << false << 133 << 200 << "PIC 5";
        QTest::newRow("rate 2.5") << 4 << false << "2.5" << false << 133 << 130 << "PIC 5";
        QTest::newRow("rate empty") << 4 << false << "" << false << 133 << 128 << "PIC 5";
        QTest::newRow("sync ticked") << 4 << false << "10" << true << 133 << 138 << "PIC 5";
    }
    void bytesOfTheDownload()
    {
        QFETCH(int, box);
        QFETCH(bool, toAll);
        QFETCH(QString, rate);
        QFETCH(bool, sync);
        QFETCH(int, address);
        QFETCH(int, rateByte);
        QFETCH(QString, label9);
        AnimFixture f;
        if (box >= 0) {
            // Show all 128 boxes: 8 columns.
            QTest::mouseClick(f.child<QWidget>(Controls::arrayName("Option1", 1)), Qt::LeftButton);
            QTest::mouseDClick(f.child<QWidget>(Controls::arrayName("Text1", box)), Qt::LeftButton);
        }
        ready(f, animLines(35, "1000000"));
        f.child<QCheckBox>("SendAll2")->setChecked(toAll);
        f.child<QCheckBox>("Sync")->setChecked(sync);
        f.child<QLineEdit>("Text3")->setText(rate);
        f.press("SendAnimate");
        QCOMPARE(f.serial.log,
                 downloadLog(download(address, QList<int>(35, 129), rateByte, sync ? 9 : 8)));
        QCOMPARE(f.caption("Label9"), label9);
        QCOMPARE(f.caption("SendConfirm"), QStringLiteral("Animation sent"));
        QVERIFY(f.shown("SendConfirm"));
        QVERIFY(f.dialogs.events.isEmpty());
        // Send to all leaves the selected display as it was.
        QCOMPARE(f.state().SelectedDisplay, box >= 0 ? box + 1 : 1);
    }

    // The frames read at the last Reload File go out, never the cells: neither edits since
    // nor a Save File alone change what is sent. A short file sends the rest blank.
    void sendsTheFramesOfTheLastReload()
    {
        AnimFixture f;
        ready(f, animLines(10, "1000001"));
        f.press("ClearIt");
        f.click(200);
        f.press("SaveIt");
        f.serial.clear();
        f.press("SendAnimate");
        QList<int> frames(35, 128);
        for (int j = 0; j < 10; ++j)
            frames[j] = 128 | 65;
        QCOMPARE(f.serial.log, downloadLog(download(129, frames, 138, 8)));
        // After Reload File the saved cells go.
        f.programMode();
        f.press("LoadIt");
        f.serial.clear();
        f.press("SendAnimate");
        QList<int> saved(35, 128);
        saved[200 / 7] = 128 | (1 << (200 % 7));
        QCOMPARE(f.serial.log, downloadLog(download(129, saved, 138, 8)));
    }

    // One download per Program Mode: the button hides after a send and comes back with the
    // next Program Mode, Program Mode given in Program Mode included.
    void hiddenUntilProgramMode()
    {
        AnimFixture f;
        ready(f);
        QVERIFY(f.shown("SendAnimate"));
        f.press("SendAnimate");
        QVERIFY(!f.shown("SendAnimate"));
        QVERIFY(f.shown("SendAll2"));
        f.programMode();
        QVERIFY(f.shown("SendAnimate"));
        QCOMPARE(f.state().DataChanged, 0);
    }

    // With no animation file loaded on this screen nothing is sent and no box is shown; the
    // confirmation line says why.
    void noFileSendsNothingAndSaysWhy()
    {
        AnimFixture f;
        f.programMode();
        f.serial.clear();
        f.dialogs.clear();
        f.press("SendAnimate");
        QVERIFY(f.serial.log.isEmpty());
        QVERIFY(f.dialogs.events.isEmpty());
        QVERIFY(f.shown("SendAnimate"));
        QVERIFY(f.shown("SendConfirm"));
        QCOMPARE(f.caption("SendConfirm"), AnimSend::NothingLoadedText);
    }

    // A rate that no byte holds: not even the command byte goes out, and the user is told why.
    void rateThatDoesNotFit_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::newRow("256") << "256";
        QTest::newRow("the tooltip's 1000") << "1000";
        QTest::newRow("negative") << "-1";
    }
    void rateThatDoesNotFit()
    {
        QFETCH(QString, rate);
        AnimFixture f;
        ready(f);
        f.child<QLineEdit>("Text3")->setText(rate);
        f.press("SendAnimate");
        QVERIFY(f.serial.log.isEmpty());
        QCOMPARE(f.dialogs.events, QStringList({"beep", "box"}));
        QCOMPARE(f.dialogs.boxes.last().icon, Icon::Exclamation);
        const QString text = f.dialogs.lastText();
        QVERIFY2(
            text.startsWith(QStringLiteral("This animation cannot be sent to the displays:\r\n")),
            qPrintable(text));
        QVERIFY2(text.contains(rate) && text.endsWith(QStringLiteral("\r\nNothing was sent.")),
                 qPrintable(text));
        QVERIFY(f.shown("SendAnimate"));
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC 1"));
    }

    // A Send Animate that does not go leaves no "Animation sent" of an earlier send beside
    // its report; the Rate box keeps the design's tool tip.
    void aSendThatDoesNotGoClearsTheLastConfirmation_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("failOpen");
        QTest::addColumn<int>("failWriteAt");
        QTest::newRow("rate that does not fit") << "256" << false << -1;
        QTest::newRow("port missing") << "10" << true << -1;
        QTest::newRow("write fails after the address") << "10" << false << 2;
    }
    void aSendThatDoesNotGoClearsTheLastConfirmation()
    {
        QFETCH(QString, rate);
        QFETCH(bool, failOpen);
        QFETCH(int, failWriteAt);
        AnimFixture f;
        ready(f);
        f.press("SendAnimate");
        QCOMPARE(f.caption("SendConfirm"), QStringLiteral("Animation sent"));
        f.programMode();
        f.child<QLineEdit>("Text3")->setText(rate);
        f.serial.failOpen = failOpen;
        f.serial.failWriteAt = failWriteAt;
        f.press("SendAnimate");
        QVERIFY(!f.shown("SendConfirm"));
        QCOMPARE(f.caption("SendConfirm"), QString());
        QVERIFY(f.shown("SendAnimate"));
        QCOMPARE(f.child<QLineEdit>("Text3")->toolTip(),
                 QStringLiteral("Rate of animation (range 1 to 1000)"));
    }

    // A port that fails is reported once by the link; the screen stays as it was.
    void portFailure_data()
    {
        QTest::addColumn<bool>("failOpen");
        QTest::addColumn<int>("failWriteAt");
        QTest::newRow("port missing") << true << -1;
        QTest::newRow("write fails after the address") << false << 2;
    }
    void portFailure()
    {
        QFETCH(bool, failOpen);
        QFETCH(int, failWriteAt);
        AnimFixture f;
        QTest::mouseClick(f.child<QWidget>(Controls::arrayName("Option1", 1)), Qt::LeftButton);
        QTest::mouseDClick(f.child<QWidget>(Controls::arrayName("Text1", 4)), Qt::LeftButton);
        ready(f);
        f.serial.failOpen = failOpen;
        f.serial.failWriteAt = failWriteAt;
        f.press("SendAnimate");
        QVERIFY(!f.errorNumber().isEmpty());
        QVERIFY(f.shown("SendAnimate"));
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC 1"));
        QVERIFY(!f.shown("SendConfirm"));
        QCOMPARE(f.serial.log.count(QStringLiteral("close")) <= 1, true);
    }

    // A chain that does not answer still gets all 39 bytes; the user hears of it after
    // "Animation sent". Esc stops the download after the byte in flight and says how far
    // it got.
    void unansweredAndStopped()
    {
        AnimFixture f;
        ready(f);
        f.serial.reply.clear();
        f.press("SendAnimate");
        QCOMPARE(int(f.serial.bytes().size()), 39);
        QCOMPARE(f.caption("SendConfirm"), QStringLiteral("Animation sent"));
        QCOMPARE(f.dialogs.lastText(),
                 QStringLiteral("39 of the 39 bytes sent got no answer from the chain.\r\n"
                                "The chain may not have taken the message: check the displays "
                                "and the cable, and send it again if needed."));

        ready(f);
        f.serial.reply = QByteArray(1, '\x06');
        bool pressed = false;
        f.serial.duringExchange = [&] {
            if (!pressed && f.serial.bytes().size() == 5) {
                pressed = true;
                QTest::keyClick(f.child<QWidget>("SendAnimate")->window(), Qt::Key_Escape);
            }
        };
        f.press("SendAnimate");
        QCOMPARE(int(f.serial.bytes().size()), 5);
        QCOMPARE(f.serial.log.last(), QStringLiteral("close"));
        QCOMPARE(f.dialogs.lastText(),
                 QStringLiteral("Sending was stopped after 5 of 39 bytes; the port is closed.\r\n"
                                "The displays may hold part of the message, or may take the next "
                                "command as part of it: send it again."));
        QVERIFY(!f.shown("SendConfirm"));
    }

    void toolTipSaysWhatIsSent()
    {
        AnimFixture f;
        const QString tip = f.child<QPushButton>("SendAnimate")->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("last Reload File")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral("not the cells")), qPrintable(tip));
    }
};

QTEST_MAIN(TestAnimSend)
#include "tst_animsend.moc"
