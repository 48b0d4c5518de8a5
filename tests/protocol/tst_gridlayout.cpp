/*
 * Checks the arithmetic that places numbered display boxes in a grid. LayoutGrid() reads a count
 * from the typed text, limits it to 128 and fills whole rows only, so displays left over after the
 * last full row get no box. The plan it returns then gives the position of a box by its number,
 * counted from the right-hand end of the top row. The tests cover the count and rows, exact
 * positions, and that no two shown boxes share a place.
 */
#include "protocol/GridLayout.h"

#include <QTest>

// Which display boxes a count text and a column count show, and where.
class TestGridLayout : public QObject
{
    Q_OBJECT

private slots:
    void countsAndRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("displayCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::newRow("128 in 8 columns") << "128" << 8 << "128" << 128 << 16 << 128;
        QTest::newRow("128 in 16 columns") << "128" << 16 << "128" << 128 << 8 << 128;
        // 128 / 12 is 10 whole rows, which show 10 * 12 = 120 boxes; the last 8 displays stay
        // without a box though displayCount is still 128.
        QTest::newRow("128 in 12 columns") << "128" << 12 << "128" << 128 << 10 << 120;
        QTest::newRow("128 in 20 columns") << "128" << 20 << "128" << 128 << 6 << 120;
        QTest::newRow("128 in 24 columns") << "128" << 24 << "128" << 128 << 5 << 120;
        // Fewer displays than columns make no whole row, so nothing is shown.
        QTest::newRow("below the columns") << "11" << 12 << "11" << 11 << 0 << 0;
        QTest::newRow("one short of two rows") << "15" << 8 << "15" << 15 << 1 << 8;
        // The text itself is rewritten only when its number is above 128. Other odd texts, such as
        // 128abc or -24, stay as typed while their count is worked out beside them.
        QTest::newRow("200 becomes 128") << "200" << 12 << "128" << 128 << 10 << 120;
        QTest::newRow("128 and more text") << "128abc" << 8 << "128abc" << 128 << 16 << 128;
        QTest::newRow("129 becomes 128") << "129" << 16 << "128" << 128 << 8 << 128;
        QTest::newRow("not a number") << "abc" << 12 << "abc" << 0 << 0 << 0;
        QTest::newRow("empty") << "" << 12 << "" << 0 << 0 << 0;
        // A negative number counts as 0 displays, so no negative row count can come out of the
        // division.
        QTest::newRow("negative") << "-24" << 12 << "-24" << 0 << 0 << 0;
        QTest::newRow("leading blanks") << "  64" << 16 << "  64" << 64 << 4 << 64;
        // A fraction is dropped: 24.9 displays are 24, two whole rows of 12.
        QTest::newRow("fraction cut") << "24.9" << 12 << "24.9" << 24 << 2 << 24;
        QTest::newRow("fraction below a row") << "11.99" << 12 << "11.99" << 11 << 0 << 0;
        QTest::newRow("zero") << "0" << 8 << "0" << 0 << 0 << 0;
        // No column count divides anything: a grid without columns shows nothing.
        QTest::newRow("no columns") << "128" << 0 << "128" << 128 << 0 << 0;
        QTest::newRow("negative columns") << "128" << -8 << "128" << 128 << 0 << 0;
    }
    void countsAndRows()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, boxText);
        QFETCH(int, displayCount);
        QFETCH(int, rows);
        QFETCH(int, shown);
        const GridPlan plan = LayoutGrid(text, columns, DisplayBoxes::AnimationTop);
        QCOMPARE(plan.text, boxText);
        // Whether the text changed must agree with the text returned.
        QCOMPARE(plan.textChanged(text), boxText != text);
        QCOMPARE(plan.displayCount, displayCount);
        QCOMPARE(DisplayCountOf(text), displayCount);
        QCOMPARE(plan.rows, rows);
        QCOMPARE(plan.shown, shown);
    }

    void positions_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("box");
        QTest::addColumn<QPoint>("at");
        // Box 0 is the rightmost of the top row; numbers rise to the left, and row 2 begins
        // again at the right.
        QTest::newRow("box 0, 12 columns") << 12 << 4080 << 0 << QPoint(3640, 4080);
        QTest::newRow("box 1, 12 columns") << 12 << 4080 << 1 << QPoint(3320, 4080);
        QTest::newRow("box 11, 12 columns") << 12 << 4080 << 11 << QPoint(120, 4080);
        QTest::newRow("box 12, 12 columns") << 12 << 4080 << 12 << QPoint(3640, 4440);
        QTest::newRow("box 119, 12 columns") << 12 << 4080 << 119 << QPoint(120, 7320);
        QTest::newRow("box 0, 8 columns, static") << 8 << 2280 << 0 << QPoint(2360, 2280);
        // Box 127 is in column 7 from the right and row 15, both counted from 0, so x is the left
        // edge and y is 2280 + 15 * 360 = 7680.
        QTest::newRow("box 127, 8 columns, static") << 8 << 2280 << 127 << QPoint(120, 7680);
        QTest::newRow("box 0, 24 columns") << 24 << 4080 << 0 << QPoint(7480, 4080);
    }
    void positions()
    {
        QFETCH(int, columns);
        QFETCH(int, top);
        QFETCH(int, box);
        QFETCH(QPoint, at);
        QCOMPARE(LayoutGrid(u"128", columns, top).boxAt(box), at);
    }

    // The shown boxes never overlap and stay inside the room the widest and deepest grids
    // need, whichever option is chosen.
    void shownBoxesAreDistinct_data()
    {
        QTest::addColumn<int>("columns");
        for (int c : DisplayBoxes::ColumnChoices)
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void shownBoxesAreDistinct()
    {
        QFETCH(int, columns);
        // A top of 0 lets the y limit below be written in row steps alone.
        const GridPlan plan = LayoutGrid(u"128", columns, 0);
        // A set keeps equal points once, so two boxes in one place would leave it smaller than
        // plan.shown.
        QSet<QPoint> seen;
        for (int k = 0; k < plan.shown; ++k) {
            const QPoint at = plan.boxAt(k);
            QVERIFY(at.x() >= DisplayBoxes::LeftEdge);
            // The widest grid has 24 columns, hence at most 23 steps from the left edge. The
            // deepest has 8 columns and 128 / 8 = 16 rows, hence at most 15 steps down.
            QVERIFY(at.x() <= DisplayBoxes::LeftEdge + 23 * DisplayBoxes::ColumnStep);
            QVERIFY(at.y() <= 15 * DisplayBoxes::RowStep);
            seen.insert(at);
        }
        QCOMPARE(seen.size(), plan.shown);
    }
};

QTEST_GUILESS_MAIN(TestGridLayout)
#include "tst_gridlayout.moc"
