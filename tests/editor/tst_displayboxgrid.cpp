/*
 * Drives a DisplayBoxGrid through its own controls and compares the shown boxes, the application
 * state and two call counters with what the layout should give. A Grid fixture holds the state,
 * the counters and the grid, and finds the controls by name. Input arrives as typed text, clicks,
 * keys or direct calls; the tests then read the state, the signals and how many boxes are left
 * showing. Because the boxes are built late, the order of calls matters: asking the fixture for a
 * box builds them.
 */
#include "app/AppState.h"
#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "platform/Twips.h"
#include "support/FindControl.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The display-box grid on its own: what it shows when built, the count box, the column
// options however they are chosen, and the double-click choice of a display.
class TestDisplayBoxGrid : public QObject
{
    Q_OBJECT

    // A grid with hooks that count their calls.
    struct Grid
    {
        // The grid works on this fixture's state, so a test can set GridColumns beforehand and
        // read the outcome afterwards. The first hook counts cleared confirmations, the second
        // counts writes of the settings.
        explicit Grid(const DisplayBoxGrid::Screen& screen = DisplayBoxGrid::Animation)
            : grid(state, screen, {[this] { ++confirmsCleared; }, [this] { ++saves; }})
        {}
        // Through the grid's handle, which builds the boxes on first use, and then by name.
        DisplayBox* box(int k)
        {
            DisplayBox* handle = grid.box(k);
            DisplayBox* named = findControl<DisplayBox>(grid, name("Text1", k));
            // A mismatch ends the whole run with qFatal, because QVERIFY leaves by a plain return,
            // which a function that returns a pointer cannot use.
            if (handle != named)
                qFatal("box %d: handle and name differ", k);
            return named;
        }
        QRadioButton* option(int i) const
        {
            return findControl<QRadioButton>(grid, name("Option1", i));
        }
        QLineEdit* text2() const { return findControl<QLineEdit>(grid, QStringLiteral("Text2")); }
        int shownBoxes()
        {
            // isVisibleTo asks whether a box would show if the grid did, so the count is right
            // even while the grid is not on the screen. Going through box() means that counting
            // also builds the boxes.
            int n = 0;
            for (int k = 0; k < 128; ++k)
                n += box(k)->isVisibleTo(&grid) ? 1 : 0;
            return n;
        }
        static QString name(const char* array, int i)
        {
            return Controls::arrayName(QString::fromLatin1(array), i);
        }

        // The state and the counters stand before the grid because members are built in this order
        // and destroyed in reverse: the grid's constructor takes the state and hooks that write
        // the counters, so they must outlive it.
        AppState state;
        int confirmsCleared = 0;
        int saves = 0;
        DisplayBoxGrid grid;
    };

    static QString label(const DisplayBoxGrid& grid, const QString& name)
    {
        return findControl<QLabel>(grid, name)->text();
    }

private slots:
    void builtAsDesigned()
    {
        Grid g;
        QCOMPARE(g.text2()->text(), QStringLiteral("128"));
        QCOMPARE(g.text2()->alignment(), Qt::AlignCenter);
        QCOMPARE(label(g.grid, QStringLiteral("Label3")), QStringLiteral("Displays (max 128)"));
        QCOMPARE(label(g.grid, QStringLiteral("Label10")), QStringLiteral("Columns"));
        QCOMPARE(label(g.grid, QStringLiteral("Label11")),
                 QStringLiteral("PIC/display numbering on PCBs is is always right to left with "
                                "PIC1 immediately following the master Control PCB"));
        QCOMPARE(label(g.grid, QStringLiteral("Label12")),
                 QStringLiteral("Displays are physically in groups of 4"));
        const QStringList captions{"8", "12", "16", "20", "24"};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(g.option(i)->text(), captions[i - 1]);
            QCOMPARE(Controls::colourOf(g.option(i)), Rgb::Green);
            QCOMPARE(g.option(i)->isChecked(), i == 2);
        }
        for (int k = 0; k < 128; ++k) {
            DisplayBox* b = g.box(k);
            QCOMPARE(b->accessibleName(), QStringLiteral("display %1").arg(k + 1));
            QCOMPARE(b->alignment() & Qt::AlignHorizontal_Mask,
                     k == 0 ? Qt::AlignLeft : Qt::AlignRight);
            // Box 99 carries the number 100, the first with three digits, and from there on the
            // font is 6 points.
            QCOMPARE(b->font().pointSize() == 6, k >= 99);
            QCOMPARE(Controls::colourOf(b), k == 0 ? Rgb::Black : Rgb::Cyan);
        }
        // Rows of the chosen twelve, numbered: 120 boxes.
        QCOMPARE(g.shownBoxes(), 120);
        QCOMPARE(g.box(0)->text(), QStringLiteral("1"));
        QCOMPARE(g.box(119)->text(), QStringLiteral("120"));
        QVERIFY(g.box(120)->isHidden());
        for (int i = 0; i <= 32; ++i)
            QVERIFY(findControl<QLabel>(g.grid, Grid::name("Label1", i))->isHidden());
        // Building writes nothing and changes no setting.
        QCOMPARE(g.saves, 0);
        // The checked button says 12 while the state still says 16. The two agree only once an
        // option is chosen or takeSettings() has run.
        QCOMPARE(g.state.GridColumns, 16);
    }

    // The boxes are built when the grid is first shown; what was laid out before holds.
    void boxesBuiltOnFirstShow()
    {
        Grid g;
        g.state.GridColumns = 8;
        g.grid.setCountText(QStringLiteral("40"));
        g.grid.markSelected(9);
        // Both checks must come before the first g.box() or g.shownBoxes(), since those build the
        // boxes themselves. That is also why the next line uses findChild and not the fixture.
        QVERIFY(!g.grid.boxesBuilt());
        QVERIFY(!g.grid.findChild<DisplayBox*>(QStringLiteral("Text1_0")));
        g.grid.show();
        QVERIFY(g.grid.boxesBuilt());
        // 40 displays in 8 columns are 5 full rows, so none is left out.
        QCOMPARE(g.shownBoxes(), 40);
        QCOMPARE(g.box(39)->text(), QStringLiteral("40"));
        QVERIFY(g.box(40)->isHidden());
        for (int k = 0; k < 128; ++k)
            QCOMPARE(Controls::colourOf(g.box(k)), k == 9 ? Rgb::Black : Rgb::Cyan);
        // With 8 columns the rightmost one starts at 120 + 7 * 320 = 2360 twips.
        QCOMPARE(g.box(0)->pos(), Twips::toPixels(QPoint(2360, 0)));
    }

    void staticBoxesAreNotNumbered()
    {
        Grid g(DisplayBoxGrid::Static);
        for (int k = 0; k < 128; ++k) {
            // Unlike the animation screen, this one starts with empty boxes and with no box
            // marked, not even box 0.
            QCOMPARE(g.box(k)->text(), QString());
            QCOMPARE(Controls::colourOf(g.box(k)), Rgb::Cyan);
            // One character per box: the small font that three digits need is not used, so
            // displays 100 to 128 read as large as the others.
            QCOMPARE(g.box(k)->font(), g.box(0)->font());
        }
        g.box(5)->setText(QStringLiteral("H"));
        g.option(1)->setChecked(true);
        // Option 1 is 8 columns, and 128 / 8 is exactly 16 rows, so all the boxes show.
        QCOMPARE(g.shownBoxes(), 128);
        QCOMPARE(g.box(5)->text(), QStringLiteral("H")); // the layout keeps the characters
    }

    // Box 0 at the right of the top row, box 12 below it with 12 columns; pixels from twips.
    void boxesSitWhereTheLayoutSays()
    {
        Grid g;
        g.state.GridColumns = 12;
        g.grid.LayoutGrid();
        // Columns are 320 twips apart and count from the right: box 0 stands at 120 + 11 * 320 =
        // 3640 and box 11 at 120. Box 12 begins the second row, at the right again and 360 lower.
        QCOMPARE(g.box(0)->pos(), Twips::toPixels(QPoint(3640, 0)));
        QCOMPARE(g.box(11)->pos(), Twips::toPixels(QPoint(120, 0)));
        QCOMPARE(g.box(12)->pos(), Twips::toPixels(QPoint(3640, 360)));
        QCOMPARE(g.box(0)->size(), Twips::toPixels(QSize(255, 285)));
        QVERIFY(g.box(0)->pos().x() + g.box(0)->width() < g.grid.width());
    }

    // The shown number is the count rounded down to full rows: 33 in 8 columns gives 4 * 8 = 32,
    // 64 in 20 gives 3 * 20 = 60, and 15 in 16 gives none. Text that is no number and a negative
    // number count as 0 but stay in the box as typed; 200 is the one entry that is rewritten, to
    // 128.
    void typedCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("displayCount");
        QTest::addColumn<int>("shown");
        QTest::newRow("200") << "200" << 16 << "128" << 128.0 << 128;
        QTest::newRow("abc") << "abc" << 16 << "abc" << 0.0 << 0;
        QTest::newRow("negative") << "-16" << 16 << "-16" << 0.0 << 0;
        QTest::newRow("below the columns") << "15" << 16 << "15" << 15.0 << 0;
        QTest::newRow("a fraction") << "33.7" << 8 << "33.7" << 33.0 << 32;
        QTest::newRow("64 in 20 columns") << "64" << 20 << "64" << 64.0 << 60;
    }
    void typedCounts()
    {
        QFETCH(QString, typed);
        QFETCH(int, columns);
        QFETCH(QString, text);
        QFETCH(double, displayCount);
        QFETCH(int, shown);
        Grid g;
        g.state.GridColumns = columns;
        QSignalSpy changed(&g.grid, &DisplayBoxGrid::countChanged);
        // With the old text selected, the first key replaces 128 instead of adding to it. Each key
        // is then a change of its own: 200 passes through 2 and 20.
        g.text2()->selectAll();
        QTest::keyClicks(g.text2(), typed);
        QCOMPARE(g.text2()->text(), text);
        QCOMPARE(g.state.DisplayCount, displayCount);
        QCOMPARE(g.shownBoxes(), shown);
        // When all 128 are shown there is no next box to look at, so the check is skipped.
        QVERIFY(shown == 128 || g.box(shown)->isHidden());
        // Every change of the text cleared SendConfirm and wrote the settings.
        QCOMPARE(changed.count(), g.saves);
        QVERIFY(g.saves >= 1);
        // 200 is replaced by 128, which is a second change of text inside the first. The
        // confirmation is cleared for both, but the settings are written once for the pair, hence
        // one more clear than saves.
        QCOMPARE(g.confirmsCleared, g.saves + (typed == "200" ? 1 : 0));
        QCOMPARE(changed.last().at(0).toInt(), int(displayCount));
    }

    // The program sets the text; the handling runs only when the text changes.
    void settingTheSameCountDoesNothing()
    {
        Grid g;
        // The count box already holds 128 when built, so this call changes no text.
        g.grid.setCountText(QStringLiteral("128"));
        QCOMPARE(g.saves, 0);
        g.grid.setCountText(QStringLiteral("40"));
        QCOMPARE(g.saves, 1);
        QCOMPARE(g.state.DisplayCount, 40.0);
    }

    // However an option is chosen, its handling runs once: GridColumns, layout, settings.
    void optionChosenAnyWay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("shown");
        // The five ways all choose option 3, because the arrow key can reach just the neighbour of
        // the checked option 2. With 16 columns, 128 displays fill 8 rows.
        for (const char* how : {"mouse", "space key", "arrow key", "toggle action", "program"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, 16").arg(how))) << how << 3 << 16 << 128;
        }
        QTest::newRow("mouse, 8") << "mouse" << 1 << 8 << 128;
        // 24 columns give 5 full rows, 120 boxes; 20 columns give 6, which is 120 as well.
        QTest::newRow("mouse, 24") << "mouse" << 5 << 24 << 120;
        QTest::newRow("toggle action, 20") << "toggle action" << 4 << 20 << 120;
    }
    void optionChosenAnyWay()
    {
        QFETCH(QString, how);
        QFETCH(int, option);
        QFETCH(int, columns);
        QFETCH(int, shown);
        Grid g;
        g.grid.show();
        // Keyboard focus needs a window that is really on the screen, so wait for it before
        // sending keys.
        QVERIFY(QTest::qWaitForWindowExposed(&g.grid));
        QSignalSpy changed(&g.grid, &DisplayBoxGrid::columnsChanged);
        QRadioButton* target = g.option(option);
        if (how == "mouse") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (how == "space key") {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Space);
        } else if (how == "arrow key") {
            // From the chosen "12", one step right is "16".
            g.option(2)->setFocus();
            // The key goes to the checked button, not to the target; moving the focus within the
            // group is what checks the next one.
            QTest::keyClick(g.option(2), Qt::Key_Right);
        } else if (how == "program") {
            target->setChecked(true);
        } else {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(target);
            QVERIFY(a && a->actionInterface());
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(target->isChecked());
        // Checking one button unchecks another, and both report a toggle. A count of 1 shows that
        // the unchecking is not taken for a choice.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), columns);
        // The state starts at 16, so in the rows that choose 16 this would hold without any
        // handling. There the signal and plan().columns are the proof, as the layout starts at 12.
        QCOMPARE(g.state.GridColumns, columns);
        QCOMPARE(g.saves, 1);
        QCOMPARE(g.shownBoxes(), shown);
        QCOMPARE(g.grid.plan().columns, columns);
    }

    // Choosing the option that is already chosen changes nothing and writes nothing.
    void chosenOptionAgainDoesNothing()
    {
        Grid g;
        g.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g.grid));
        QSignalSpy changed(&g.grid, &DisplayBoxGrid::columnsChanged);
        QTest::mouseClick(g.option(2), Qt::LeftButton);
        QTest::keyClick(g.option(2), Qt::Key_Space);
        g.option(2)->setChecked(true);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(g.saves, 0);
        // Had the handling run, it would have written the button's 12 here.
        QCOMPARE(g.state.GridColumns, 16);
    }

    // A save happens for each control that has to change. 128 in 12 columns matches the grid as
    // built, so there are 0; 64 in 8 changes both text and option, so 2. For 10 columns there is
    // no button: the option stays, and the one save comes from the count.
    void takeSettings_data()
    {
        QTest::addColumn<double>("displayCount");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("checked"); // 0: the design's "12" stays
        QTest::addColumn<int>("saves");
        QTest::newRow("as built") << 128.0 << 12 << "128" << 2 << 0;
        QTest::newRow("16 columns") << 128.0 << 16 << "128" << 3 << 1;
        QTest::newRow("64 in 8") << 64.0 << 8 << "64" << 1 << 2;
        QTest::newRow("columns none of the five") << 40.0 << 10 << "40" << 2 << 1;
    }
    void takeSettings()
    {
        QFETCH(double, displayCount);
        QFETCH(int, columns);
        QFETCH(QString, text);
        QFETCH(int, checked);
        QFETCH(int, saves);
        Grid g;
        g.state.DisplayCount = displayCount;
        g.state.GridColumns = columns;
        g.grid.takeSettings();
        QCOMPARE(g.text2()->text(), text);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(g.option(i)->isChecked(), i == checked);
        QCOMPARE(g.saves, saves);
        // The state keeps its value even when no button stands for it, as with 10.
        QCOMPARE(g.state.GridColumns, columns);
        // A second time nothing changes.
        g.grid.takeSettings();
        QCOMPARE(g.saves, saves);
    }

    void doubleClickChoosesADisplay()
    {
        Grid g;
        // Box 125 must be visible to be clicked. The 12 columns of the design show 120 boxes,
        // while 8 columns show all 128.
        g.option(1)->setChecked(true);
        g.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g.grid));
        QSignalSpy chosen(&g.grid, &DisplayBoxGrid::displayChosen);
        // Taken after the option was chosen, so that the difference below counts the double-clicks
        // alone.
        const int cleared = g.confirmsCleared;
        QTest::mouseDClick(g.box(125), Qt::LeftButton);
        QTest::mouseDClick(g.box(3), Qt::LeftButton);
        // The second choice must also take the mark off box 125, so every box is looked at.
        for (int k = 0; k < 128; ++k)
            QCOMPARE(Controls::colourOf(g.box(k)), k == 3 ? Rgb::Black : Rgb::Cyan);
        // The state counts displays from one, the signal from zero: box 3 is display 4.
        QCOMPARE(g.state.SelectedDisplay, 4);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.last().at(0).toInt(), 3);
        QCOMPARE(g.confirmsCleared, cleared + 2);
    }

    // What the user types into a box stays there; nothing reads it.
    void boxesTakeTyping()
    {
        Grid g(DisplayBoxGrid::Static);
        DisplayBox* b = g.box(7);
        QTest::keyClicks(b, QStringLiteral("AB"));
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->text(), QStringLiteral("A"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        // Assistive tools should find an ordinary edit field whose name counts from one, so box 7
        // is read as display 8.
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("display 8"));
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("A"));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestDisplayBoxGrid)
#include "tst_displayboxgrid.moc"
