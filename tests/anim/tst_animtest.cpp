#include "AnimFixture.h"

#include "files/DirScreenNames.h"
#include "files/FolderList.h"
#include "screens/LumoraDir.h"

#include <QElapsedTimer>
#include <QTimer>

// The on-screen test through the real timer. Each step is recorded as it happens (after the
// test's own handling of the same timeout), so the checks wait for steps, not for times.
class TestAnimTest : public QObject
{
    Q_OBJECT

    struct Recorder
    {
        QList<QList<bool>> shown; // the Test Frame after each step
        qint64 firstStepMs = -1;
        QElapsedTimer sinceClick;
    };

    static QTimer* timer1(AnimFixture& f) { return findControl<QTimer>(f.anim(), "Timer1"); }

    static void record(AnimFixture& f, Recorder& r)
    {
        QObject::connect(timer1(f), &QTimer::timeout, &f.anim(), [&f, &r] {
            if (r.firstStepMs < 0)
                r.firstStepMs = r.sinceClick.elapsed();
            r.shown.append(f.area(Frames::TestFrame));
        });
    }

    // Frames 1 to 7 each with a pattern of their own: frame f has cell f of it unlit, the
    // rest lit. Loaded from a file so the test plays.
    static void drawFrames(AnimFixture& f)
    {
        f.writeFile("LEDAnimPlay.txt", animLines(35, "1111111"));
        f.load("LEDAnimPlay.txt");
        for (int frame = 0; frame < 7; ++frame)
            f.click(Frames::CellsPerFrame * frame + frame);
    }
    static QList<bool> framePattern(int frame)
    {
        QList<bool> cells(35, true);
        cells[frame] = false;
        return cells;
    }

    static void start(AnimFixture& f, Recorder& r, const QString& rate)
    {
        auto* box = f.child<QLineEdit>("Text3");
        box->setText(rate);
        r.sinceClick.start();
        f.press("TestIt");
    }

private slots:
    // Frame 1 after one step, each frame in turn, Frame 1 again after the seventh.
    void playsTheFramesInTurn()
    {
        AnimFixture f;
        drawFrames(f);
        Recorder r;
        record(f, r);
        start(f, r, "10");
        QCOMPARE(timer1(f)->interval(), 20);
        QVERIFY(timer1(f)->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(r.shown.size() >= 9, 10000);
        f.press("StopFlag");
        for (int step = 0; step < 9; ++step)
            QCOMPARE(r.shown.at(step), framePattern(step % 7));
        // The first step comes one step time after the click, not at once.
        QVERIFY2(r.firstStepMs >= 19, qPrintable(QString::number(r.firstStepMs)));
    }

    // Cells clicked during the test show when their frame next comes; a click on the Test
    // Frame is overwritten at the next step.
    void editsDuringTheTestShow()
    {
        AnimFixture f;
        drawFrames(f);
        Recorder r;
        record(f, r);
        start(f, r, "25");
        QTRY_VERIFY_WITH_TIMEOUT(r.shown.size() >= 1, 10000);
        f.click(Frames::CellsPerFrame * 2 + 20); // frame 3
        f.click(Frames::TestFirstCell + 30);
        // Every step from here on comes after the clicks.
        const qsizetype edited = r.shown.size();
        QTRY_VERIFY_WITH_TIMEOUT(r.shown.size() >= edited + 8, 10000);
        f.press("StopFlag");
        QList<bool> frame3 = framePattern(2);
        frame3[20] = false;
        for (qsizetype step = edited; step < edited + 8; ++step) {
            const int frame = int(step % 7);
            QCOMPARE(r.shown.at(step), frame == 2 ? frame3 : framePattern(frame));
        }
    }

    // Until a file is loaded or named here, the steps change nothing.
    void nothingWithoutAFile()
    {
        AnimFixture f;
        f.press("ClearIt");
        f.click(0); // Frame 1 differs from the Test Frame
        f.click(Frames::TestFirstCell + 5);
        Recorder r;
        record(f, r);
        start(f, r, "5");
        QTRY_VERIFY_WITH_TIMEOUT(r.shown.size() >= 8, 10000);
        f.anim().findChild<QTimer*>("Timer1")->stop();
        QList<bool> test(35, false);
        test[5] = true;
        for (const QList<bool>& shown : std::as_const(r.shown))
            QCOMPARE(shown, test);
    }

    // A name given by Rename File counts as a file: the test then plays.
    void playsOnceRenameNamedAFile()
    {
        AnimFixture f;
        f.choose("LEDAnimNamed.txt"); // chosen, not loaded: the label still has no file
        emit findControl<FolderList>(f.app->dir(), DirScreenNames::Folders)
            ->folderChosen(f.folder());
        f.press("RenameIt");
        f.press("RenameIt");
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("LEDAnimNamed.txt"));
        f.press("ClearIt");
        f.click(3); // Frame 1
        Recorder r;
        record(f, r);
        start(f, r, "5");
        QTRY_VERIFY_WITH_TIMEOUT(r.shown.size() >= 1, 10000);
        f.press("StopFlag");
        QList<bool> frame1(35, false);
        frame1[3] = true;
        QCOMPARE(r.shown.first(), frame1);
    }

    // Stop stops the timer and unlights the Test Frame, also when the test did not run.
    void stopUnlights_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("while running") << true;
        QTest::newRow("not running") << false;
    }
    void stopUnlights()
    {
        QFETCH(bool, running);
        AnimFixture f;
        drawFrames(f);
        Recorder r;
        record(f, r);
        if (running) {
            start(f, r, "10");
            QTRY_VERIFY_WITH_TIMEOUT(r.shown.size() >= 2, 10000);
        }
        f.press("StopFlag");
        QVERIFY(!timer1(f)->isActive());
        QCOMPARE(f.area(Frames::TestFrame), QList<bool>(35, false));
        const qsizetype steps = r.shown.size();
        QTest::qWait(100);
        QCOMPARE(r.shown.size(), steps);
        QCOMPARE(f.state().DataChanged, 1); // from drawing; Stop changes nothing of it
    }

    // The step time from the rate box; a rate that cannot step leaves the timer stopped.
    void stepTimes_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("interval"); // 0: the timer does not run
        QTest::newRow("default 10") << "10" << 20;
        QTest::newRow("tooltip's largest") << "1000" << 2000;
        QTest::newRow("2.25") << "2.25" << 4;
        QTest::newRow("0 never steps") << "0" << 0;
        QTest::newRow("empty never steps") << "" << 0;
        QTest::newRow("negative") << "-10" << 0;
        QTest::newRow("beyond a timer") << "5000000000" << 0;
    }
    void stepTimes()
    {
        QFETCH(QString, rate);
        QFETCH(int, interval);
        AnimFixture f;
        drawFrames(f);
        Recorder r;
        start(f, r, "10");
        QVERIFY(timer1(f)->isActive());
        // Test again: it starts over with the rate the box holds now.
        start(f, r, rate);
        QCOMPARE(timer1(f)->isActive(), interval > 0);
        if (interval > 0)
            QCOMPARE(timer1(f)->interval(), interval);
        const QList<bool> before = f.area(Frames::TestFrame);
        if (interval == 0) {
            QTest::qWait(60);
            QCOMPARE(f.area(Frames::TestFrame), before);
        }
        f.press("StopFlag");
    }
};

QTEST_MAIN(TestAnimTest)
#include "tst_animtest.moc"
