#include "support/FindControl.h"
#include "support/Fixture.h"

#include "link/ModePanel.h"
#include "link/ProgressStrip.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Counts the times a window is resized.
class ResizeCounter : public QObject
{
public:
    explicit ResizeCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

// Lets posted layout requests and paints run, as the window would between events.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The editor windows keep one size: the panel's groups appearing and disappearing and the
// progress line of every send leave the window, and the panel around it, as they were.
class TestWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowKeepsOneSizeInEveryPanelMode_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("program") << QStringList{"ProgramMode"};
        QTest::newRow("run") << QStringList{"RunMode"};
        QTest::newRow("program, run, program")
            << QStringList{"ProgramMode", "RunMode", "ProgramMode"};
        QTest::newRow("run, moving mode, stop moving")
            << QStringList{"RunMode", "MovingMode", "StopMoving", "StaticMode"};
    }
    void mainWindowKeepsOneSizeInEveryPanelMode()
    {
        QFETCH(QStringList, clicks);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        settle();
        const QSize before = main.size();
        QWidget* panel = findControl<QWidget>(main, "ModePanel");
        const QRect panelBefore = panel->geometry();
        ResizeCounter resizes(&main);
        for (const QString& name : clicks) {
            QTest::mouseClick(findControl<QPushButton>(main, name), Qt::LeftButton);
            settle();
            QCOMPARE(main.size(), before);
            QCOMPARE(panel->geometry(), panelBefore);
        }
        QCOMPARE(resizes.count, 0);
        QCOMPARE(main.minimumSize(), main.maximumSize()); // the user cannot resize it either
    }

    // The window is looked at inside every byte of the send, when the progress line shows.
    void mainWindowKeepsOneSizeDuringSendMoving_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::newRow("COM1") << QByteArray();
        QTest::newRow("a long device path")
            << QByteArray("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    }
    void mainWindowKeepsOneSizeDuringSendMoving()
    {
        QFETCH(QByteArray, device);
        LumoraFixture f;
        if (!device.isEmpty())
            f.writeFile("LumoraPorts.sys", "COM1=" + device + "\r\n");
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        QByteArray file("013,030\r\nHello\r\n"); // 5 + 5 + 3 bytes
        for (int i = 0; i < 5; ++i)
            file += "193\t; 11000001; " + QByteArray::number(i) + "\r\n";
        file += "End\r\n";
        f.writeFile("LEDGraphSize.txt", file);
        f.app->state().SelectedPath[ScreenMain] = f.path("LEDGraphSize.txt");
        QTest::mouseClick(findControl<QPushButton>(main, "ProgramMode"), Qt::LeftButton);
        settle();
        const QSize before = main.size();
        auto* progress = findControl<QLabel>(main, "LinkProgress");
        auto* strip = findControl<QWidget>(main, "ProgressStrip");
        const QRect stripBefore = strip->geometry();
        ResizeCounter resizes(&main);
        f.serial.clear();
        int looks = 0;
        int progressShown = 0;
        int resizedAt = -1;
        f.serial.duringExchange = [&] {
            settle();
            ++looks;
            if (progress->isVisible())
                ++progressShown;
            if (resizedAt < 0 && (main.size() != before || strip->geometry() != stripBefore))
                resizedAt = looks;
        };
        QTest::mouseClick(findControl<QPushButton>(main, "SendMessage"), Qt::LeftButton);
        f.serial.duringExchange = nullptr;
        settle();
        QCOMPARE(f.serial.receives(), 3 + 13);
        QCOMPARE(resizedAt, -1);
        QCOMPARE(progressShown, looks); // the line showed at every byte...
        QVERIFY(progress->isHidden());  // ...and is gone after the send
        QVERIFY(f.dialogs.lastText().startsWith(QStringLiteral("Finished sending.")));
        QCOMPARE(resizes.count, 0);
        QCOMPARE(main.size(), before);
        QCOMPARE(strip->geometry(), stripBefore);
        if (!device.isEmpty())
            QVERIFY(progress->text().isEmpty() || progress->text().contains(device));
    }

    // A command of the animation screen shows that screen's own progress line.
    void animWindowKeepsItsSizeDuringItsCommands()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraAnim& anim = f.app->anim();
        anim.show();
        settle();
        const QSize before = anim.size();
        ResizeCounter resizes(&anim);
        int progressShown = 0;
        auto* progress = findControl<QLabel>(anim, "LinkProgress");
        f.serial.duringExchange = [&] {
            settle();
            if (progress->isVisible())
                ++progressShown;
        };
        for (const char* name : {"ProgramMode", "SyncOn", "RunMode", "SendRate"}) {
            QTest::mouseClick(findControl<QPushButton>(anim, name), Qt::LeftButton);
            settle();
        }
        f.serial.duringExchange = nullptr;
        QVERIFY(progressShown > 0);
        QCOMPARE(resizes.count, 0);
        QCOMPARE(anim.size(), before);
    }

    // The directory screen takes its size and place when it first shows: room for its
    // controls, the window centred on the screen.
    void directoryScreenIsSizedWhenFirstShown()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget& dir = f.app->dir();
        QVERIFY(dir.isHidden());
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "LumoraDirectory"),
                          Qt::LeftButton);
        QVERIFY(dir.isVisible());
        settle();
        QVERIFY(dir.width() >= dir.minimumSizeHint().width());
        QVERIFY(dir.height() >= dir.minimumSizeHint().height());
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((dir.geometry().center() - centre).manhattanLength() <= 8);
    }

    // Whatever the strip holds, it keeps its size, so a control put there for a running
    // exchange never lays the window out again.
    void progressStripKeepsItsSize()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        ProgressStrip* strip = f.app->main().findChild<ModePanel*>("ModePanel")->progressStrip();
        auto* stop = new QPushButton(QStringLiteral("Stop"));
        stop->hide();
        strip->addControl(stop);
        settle();
        const QSize window = main.size();
        const QRect place = strip->geometry();
        strip->line()->setText(QString(300, u'8'));
        strip->line()->show();
        stop->show();
        settle();
        QCOMPARE(strip->geometry(), place);
        QCOMPARE(main.size(), window);
        stop->hide();
        strip->line()->hide();
        settle();
        QCOMPARE(strip->geometry(), place);
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
