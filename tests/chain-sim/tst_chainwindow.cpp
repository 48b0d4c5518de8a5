#include "chain/ChainParser.h"
#include "ChainWindow.h"

#include <QLabel>
#include <QTest>

Q_DECLARE_METATYPE(WindowGeometry)

namespace {

// The simulator's window on a parser that bytes are fed to as the line would.
struct Rig
{
    ChainParser parser;
    QElapsedTimer clock;
    ChainWindow window;
    explicit Rig(const QString& link = QStringLiteral("/tmp/x/demo/chain-pty"))
        : window((clock.start(), parser.state()), ViewSettings{}, clock, link)
    {}
    void feed(const QList<int>& bytes)
    {
        for (int b : bytes)
            parser.feed(quint8(b), clock.elapsed());
        window.refresh(QString());
    }
    QString status() const
    {
        return window.findChild<QLabel*>(QStringLiteral("ChainStatus"))->text();
    }
    // Paint events of the displays over one second from now, after the pending ones.
    int repaintsInOneSecond()
    {
        QCoreApplication::processEvents();
        QTest::qWait(50);
        const int before = window.panel()->repaintCount();
        QTest::qWait(1000);
        return window.panel()->repaintCount() - before;
    }
};

} // namespace

class TestChainWindow : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft"); // of a 400 x 300 frame on a 1280 x 800 screen
        QTest::newRow("size and right edge")
            << "400x760-0+0" << true << QSize(400, 760) << QPoint(880, 0);
        QTest::newRow("position only") << "+10+20" << true << QSize(0, 0) << QPoint(10, 20);
        QTest::newRow("bottom right, inset") << "-5-10" << true << QSize(0, 0) << QPoint(875, 490);
        QTest::newRow("size only") << "300x200" << true << QSize(300, 200) << QPoint();
        QTest::newRow("empty") << "" << false << QSize() << QPoint();
        QTest::newRow("words") << "right" << false << QSize() << QPoint();
        QTest::newRow("zero width") << "0x100" << false << QSize() << QPoint();
        QTest::newRow("one offset") << "400x300+5" << false << QSize() << QPoint();
        // Numbers beyond any screen would read as 0 or overflow the placing.
        QTest::newRow("width too large for a number")
            << "99999999999x100" << false << QSize() << QPoint();
        QTest::newRow("offset too large for a number")
            << "+99999999999+0" << false << QSize() << QPoint();
        QTest::newRow("offset beyond any screen") << "-2147483647+0" << false << QSize() << QPoint();
    }
    void geometry()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);
        const std::optional<WindowGeometry> g = parseGeometry(text);
        QCOMPARE(g.has_value(), valid);
        if (!g)
            return;
        QCOMPARE(QSize(g->width, g->height), size);
        if (g->hasPosition)
            QCOMPARE(placeFrame(*g, QSize(400, 300), QRect(0, 0, 1280, 800)), topLeft);
    }

    // With nothing moving the window does no work: no repaint at all without traffic, and
    // none while static text only stands there.
    void idleWindowRests()
    {
        Rig rig;
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QCOMPARE(rig.repaintsInOneSecond(), 0);
        rig.feed({3, 5, 30, 'H', 'I', 15});
        QCOMPARE(rig.repaintsInOneSecond(), 0);
    }

    // A scrolling message repaints at its pace, and stopping it brings the rest back.
    void scrollingRepaintsUntilStopped()
    {
        Rig rig;
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.feed({4, 7, 5, 'H', 'E', 'L', 'L', 'O', 13}); // rate 5: a step every 20 ms
        QVERIFY(rig.repaintsInOneSecond() > 0);
        rig.feed({16});
        QCOMPARE(rig.repaintsInOneSecond(), 0);
    }

    // The title keeps to the link's name, the whole path shows in the window, and a rate
    // that has not come is said in words.
    void textsAUserCanRead()
    {
        const QString link =
            QStringLiteral("/home/someone/projects/lumora/checkout/demo/chain-pty");
        Rig rig(link);
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Display chain - chain-pty"));
        auto* linkLabel =
            static_cast<TailLabel*>(rig.window.findChild<QLabel*>(QStringLiteral("ChainLink")));
        QVERIFY(linkLabel);
        QCOMPARE(linkLabel->fullText(), QStringLiteral("Link: ") + link);
        rig.window.resize(200, 400);
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QVERIFY(linkLabel->text().endsWith(QStringLiteral("demo/chain-pty")));

        QVERIFY2(!rig.status().contains(QStringLiteral("-1")), qPrintable(rig.status()));
        QVERIFY(rig.status().contains(QStringLiteral("Scroll rate not received yet")));
        QVERIFY(rig.status().contains(QStringLiteral("sync not received yet")));
        rig.feed({12, 30}); // the scroll rate command and its rate
        QVERIFY2(rig.status().contains(QStringLiteral("Scroll rate 30,")),
                 qPrintable(rig.status()));
        QVERIFY(rig.status().contains(QStringLiteral("animation rate not received yet")));
    }

    // An animation's download carries its rate: the status shows it while the animation
    // plays, until a rate command sent later takes its place.
    void animationRateFromTheDownload()
    {
        Rig rig;
        QList<int> anim{7, 131};
        for (int j = 0; j < 35; ++j)
            anim << 129;
        anim << 138 << 9 << 14; // rate byte 138: rate 10
        rig.feed(anim);
        QVERIFY2(rig.status().contains(QStringLiteral("animation rate 10,")),
                 qPrintable(rig.status()));
        QTest::qWait(5); // the rate command comes later than the download
        rig.feed({11, 30});
        QVERIFY2(rig.status().contains(QStringLiteral("animation rate 30,")),
                 qPrintable(rig.status()));
    }

    // At the run command's size (300 x 760, 16 displays a row) the rows take the window's
    // width and every display's number is drawn at a size that reads.
    void theRunCommandsWindowReads()
    {
        ChainParser parser;
        QElapsedTimer clock;
        clock.start();
        ViewSettings view;
        view.columns = 16;
        ChainWindow window(parser.state(), view, clock, QStringLiteral("demo/chain-pty"));
        window.resize(300, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ChainPanel* panel = window.panel();
        const ChainPanel::Layout& l = panel->layout();
        QVERIFY2(l.numberPx >= 8, qPrintable(QString::number(l.numberPx)));
        const QRectF rows = panel->cellRect(16).united(panel->cellRect(1));
        QVERIFY2(rows.width() >= 0.9 * panel->width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(rows.width()).arg(panel->width())));
        // Numbers do not run into each other: each fits its display's width, or only the
        // first display of each board is numbered, in the width of the board.
        QFont f = panel->font();
        f.setPixelSize(l.numberPx);
        const int widest = QFontMetrics(f).horizontalAdvance(QStringLiteral("128"));
        QVERIFY(widest < (l.everyNumber ? l.cellW : 3 * l.cellW));
        // All eight rows are inside the panel.
        QVERIFY(panel->rect().contains(panel->cellRect(128).toAlignedRect()));
    }
};

QTEST_MAIN(TestChainWindow)
#include "tst_chainwindow.moc"
