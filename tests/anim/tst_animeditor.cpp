/*
 * Drives the animation editor through its own controls and checks what the user sees and what the
 * program keeps. The tests click cells, buttons and display boxes, then compare cell colours,
 * accessible names, labels, focus and the shared state (DataChanged, AnimColumnBytes,
 * SelectedDisplay). A slot ending in _data supplies rows to the slot of the same name, which Qt
 * Test runs once per row.
 */
#include "AnimFixture.h"

#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "screens/LumoraDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

// Each test builds its own AnimFixture, so the cells, flags and captions one row changes do not
// reach the next.
class TestAnimEditor : public QObject
{
    Q_OBJECT
private slots:
    // What each action of the screen does to SendConfirm, DataChanged and the reminder
    // Label7, from a screen with a file loaded, a confirmation shown and an edit unsaved.
    void confirmationAndReminderOnEachPath_data()
    {
        // QFETCH finds a column by name and type, so both must match here and in the test, and the
        // columns must exist before the first row is added.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("confirmCleared");
        QTest::addColumn<int>("dataChanged");
        QTest::addColumn<bool>("reminderShown");
        QTest::newRow("cell click") << "cell" << false << 1 << true;
        QTest::newRow("Clear Workings") << "ClearIt" << false << 1 << true;
        QTest::newRow("Save File") << "SaveIt" << false << 0 << false;
        QTest::newRow("Reload File") << "LoadIt" << true << 1 << true;
        // The setup leaves DataChanged at 1. The first click does not save, so the flag and the
        // reminder stay; it is the second click, in the next row, that brings them to 0 and
        // hidden.
        QTest::newRow("Rename File, first click") << "RenameIt" << false << 1 << true;
        QTest::newRow("Rename File, both clicks") << "RenameIt twice" << false << 0 << false;
        QTest::newRow("View File") << "ViewIt" << true << 1 << true;
        QTest::newRow("Creating new file") << "SaveAs" << false << 1 << true;
        QTest::newRow("Test") << "TestIt" << false << 1 << true;
        QTest::newRow("Stop") << "StopFlag" << false << 1 << true;
        QTest::newRow("double-click a display") << "box" << true << 1 << true;
        QTest::newRow("display count typed") << "count" << true << 1 << true;
        QTest::newRow("column option") << "option" << false << 1 << true;
        // The one row that both clears the confirmation and resets DataChanged.
        QTest::newRow("DIR") << "LumoraDirectory" << true << 0 << false;
    }
    void confirmationAndReminderOnEachPath()
    {
        QFETCH(QString, action);
        QFETCH(bool, confirmCleared);
        QFETCH(int, dataChanged);
        QFETCH(bool, reminderShown);
        AnimFixture f;
        // 35 lines fill Frames 1 to 7, at five columns a frame.
        f.writeFile("LEDAnimPaths.txt", animLines(35, "1010101"));
        f.load("LEDAnimPaths.txt");
        // Makes the unsaved edit after the load: DataChanged becomes 1 and Label7 shows, so a row
        // expecting 1 proves that the action left the flag alone, not that it set it.
        f.click(3);
        QLabel* confirm = f.child<QLabel>("SendConfirm");
        // Text and visibility are set by hand, with no send needed, because the checks below look
        // at both.
        Controls::setCaption(confirm, QStringLiteral("Animation sent"));
        confirm->show();
        f.dialogs.clear();

        if (action == "cell") {
            f.click(40);
        } else if (action == "box") {
            QTest::mouseDClick(f.app->animGrid().box(4), Qt::LeftButton);
        } else if (action == "count") {
            auto* text2 = f.child<QLineEdit>("Text2");
            // With the old count selected, the first key replaces it; otherwise 64 would be added
            // to the digits already there.
            text2->selectAll();
            QTest::keyClicks(text2, "64");
        } else if (action == "option") {
            QTest::mouseClick(f.child<QRadioButton>("Option1_1"), Qt::LeftButton);
        } else if (action == "RenameIt twice") {
            f.press("RenameIt");
            f.press("RenameIt");
        } else {
            // The remaining action strings are the object names of buttons, so a new row of this
            // kind needs no branch of its own.
            f.press(action);
        }
        // The DIR row goes to the directory screen. Hiding a window that is already hidden does
        // nothing, so the same two lines serve every row.
        f.app->dir().hide();
        f.app->anim().activateWindow();

        QCOMPARE(confirm->text().isEmpty(), confirmCleared);
        QCOMPARE(confirm->isHidden(), confirmCleared);
        QCOMPARE(f.state().DataChanged, dataChanged);
        QCOMPARE(f.shown("Label7"), reminderShown);
        QCOMPARE(f.errorNumber(), QString());
    }

    void screenAtStart()
    {
        AnimFixture f;
        // One picture taken before the loop lets each cell be checked twice: its lit state, and
        // the colour really painted at its centre.
        const QImage shown = f.grid().grab().toImage();
        for (int i = 0; i < Frames::Cells; ++i) {
            QVERIFY2(f.lit(i), qPrintable(QString::number(i)));
            QCOMPARE(shown.pixelColor(cellCentre(f.grid(), i)), Rgb::Lit);
        }
        QCOMPARE(f.grid().cellCount(), Frames::Cells);
        QCOMPARE(QAccessible::queryAccessibleInterface(&f.grid())->childCount(), Frames::Cells);
        // Valid indexes run from 0 to Cells - 1, so Cells itself must give no accessible cell.
        QVERIFY(!accessibleCell(f.grid(), Frames::Cells));
        for (int a = 0; a < 7; ++a)
            QCOMPARE(f.caption(Controls::arrayName("AniFrame", a)),
                     QStringLiteral("Frame %1").arg(a + 1));
        QCOMPARE(f.caption(Controls::arrayName("AniFrame", 7)), QStringLiteral("Test Frame"));
        QCOMPARE(f.child<QPushButton>("ClearIt")->text(), QStringLiteral("  Clear   Workings"));
        QCOMPARE(f.caption("Label8"), QStringLiteral("= allocated animation LED"));
        QCOMPARE(Controls::colourOf(f.child<QWidget>("Label5")), Rgb::Black);
        QCOMPARE(f.caption("Label7"), QStringLiteral("Don't forget to save this file!"));
        // The caption is there from the start and only visibility changes, so the text alone
        // cannot tell whether the reminder is up.
        QVERIFY(!f.shown("Label7"));
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC 1"));
        QCOMPARE(f.child<QPushButton>("TestIt")->text(), QStringLiteral("Test"));
        QCOMPARE(f.child<QPushButton>("StopFlag")->text(), QStringLiteral("Stop"));
        QCOMPARE(Controls::colourOf(f.child<QWidget>("TestIt")), Rgb::Yellow);
        QCOMPARE(Controls::colourOf(f.child<QWidget>("StopFlag")), Rgb::Green);
        QCOMPARE(Controls::colourOf(f.child<QWidget>("ClearIt")), Rgb::Yellow);
        QCOMPARE(Controls::colourOf(f.child<QWidget>("AniFrame_7")), Rgb::Cyan);
        QCOMPARE(Controls::colourOf(f.child<QWidget>("Label8")), Rgb::Cyan);
        QCOMPARE(f.anim().windowTitle(), QStringLiteral("Lumora Animation 03JUN06"));
        auto* timer = findControl<QTimer>(f.anim(), "Timer1");
        QCOMPARE(timer->interval(), 10);
        QVERIFY(!timer->isActive());
    }

    // Cell index = 35 f + 7 c + r; the accessible name says where the cell is and follows it.
    void cellClickToggles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("where");
        QTest::newRow("first") << 0 << "frame 1, column 0, row 0";
        QTest::newRow("bottom of frame 1's left column") << 6 << "frame 1, column 0, row 6";
        QTest::newRow("top of frame 1's second column") << 7 << "frame 1, column 1, row 0";
        QTest::newRow("last of frame 1") << 34 << "frame 1, column 4, row 6";
        QTest::newRow("first of frame 2") << 35 << "frame 2, column 0, row 0";
        // Frames count from 0 in the index but from 1 in the name: 35 * 6 + 7 * 4 + 6 = 244 is
        // frame 7, column 4, row 6.
        QTest::newRow("last of frame 7") << 244 << "frame 7, column 4, row 6";
        QTest::newRow("first of the test frame") << 245 << "test frame, column 0, row 0";
        QTest::newRow("last") << 279 << "test frame, column 4, row 6";
    }
    void cellClickToggles()
    {
        QFETCH(int, index);
        QFETCH(QString, where);
        AnimFixture f;
        // Cells start lit, so the first click unlights and the second, further down, lights again.
        QCOMPARE(f.cellName(index), where + QStringLiteral(", lit"));
        f.click(index);
        QVERIFY(!f.lit(index));
        QCOMPARE(f.grid().colourOf(index), Rgb::Unlit);
        // Checked apart from colourOf, so a cell that changed but was not repainted fails here.
        QCOMPARE(paintedColour(f.grid(), index), Rgb::Unlit);
        QCOMPARE(f.cellName(index), where + QStringLiteral(", unlit"));
        QCOMPARE(f.state().DataChanged, 1);
        QVERIFY(f.shown("Label7"));
        // Only that cell changed.
        for (int i = 0; i < Frames::Cells; ++i)
            if (i != index)
                QVERIFY(f.lit(i));
        f.click(index);
        QVERIFY(f.lit(index));
        QCOMPARE(paintedColour(f.grid(), index), Rgb::Lit);
        QCOMPARE(f.cellName(index), where + QStringLiteral(", lit"));
    }

    // Clear Workings unlights all 280 and leaves the flags and the bytes to send alone.
    void clearWorkings_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("after an edit") << true;
        QTest::newRow("with nothing changed") << false;
    }
    void clearWorkings()
    {
        QFETCH(bool, edited);
        AnimFixture f;
        if (edited)
            f.click(100);
        // A value that neither blank nor fully lit columns would give, so any rewrite of the bytes
        // by Clear Workings shows up.
        f.state().AnimColumnBytes.fill(5);
        f.press("ClearIt");
        for (int i = 0; i < Frames::Cells; ++i)
            QVERIFY(!f.lit(i));
        QCOMPARE(f.cellName(279), QStringLiteral("test frame, column 4, row 6, unlit"));
        // Without an earlier edit the flag stays 0 even though all the cells have just changed.
        QCOMPARE(f.state().DataChanged, edited ? 1 : 0);
        QCOMPARE(f.shown("Label7"), edited);
        AnimBytes fives;
        fives.fill(5);
        QCOMPARE(f.state().AnimColumnBytes, fives);
    }

    // Double-clicking a display box picks the display and hands the focus to Test; Label9
    // keeps the display last sent to.
    void doubleClickFocusesTest()
    {
        AnimFixture f;
        f.child<QLabel>("SendConfirm")->setText(QStringLiteral("Rate sent"));
        f.child<QLabel>("SendConfirm")->show();
        // The array index counts from 0 and displays from 1, so box 3 selects display 4.
        QWidget* box = f.child<QWidget>(Controls::arrayName("Text1", 3));
        QTest::mouseDClick(box, Qt::LeftButton);
        QCOMPARE(f.state().SelectedDisplay, 4);
        // Asks the window which child holds its focus, which does not depend on the window being
        // the active one.
        QCOMPARE(f.anim().focusWidget(), f.child<QWidget>("TestIt"));
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC 1"));
        QVERIFY(!f.shown("SendConfirm"));
    }
};

// The tests use widgets, so the generated main creates a QApplication; the .moc include is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAnimEditor)
#include "tst_animeditor.moc"
