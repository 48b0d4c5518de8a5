/*
 * Checks the geometry and keyboard handling of a LedGrid of ten columns by seven rows, split into
 * two areas of five columns. One test puts a table of points through cellAt and checks each hit
 * back through cellRect, so the two mappings must agree. The other sends keys to a shown grid and
 * reads the focus cell from drawing(). Cells are numbered down each column, so a cell is 7 *
 * column + row.
 */
#include "editor/GridDrawing.h"
#include "editor/LedGrid.h"

#include <QSignalSpy>
#include <QTest>

// Where the pointer meets a cell, on a grid of frame areas with room between them.
class TestGridDrawing : public QObject
{
    Q_OBJECT

    static LedGridShape framed()
    {
        LedGridShape s;
        s.columns = 10;
        s.frameColumns = 5;
        s.frameGap = 10;
        s.startLit = true;
        return s;
    }

private slots:
    void cellAt_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        const int p = LedGrid::Pitch, s = LedGrid::CellSize;
        QTest::newRow("top left corner") << QPoint(0, 0) << 0;
        QTest::newRow("last pixel of the first cell") << QPoint(s - 1, s - 1) << 0;
        QTest::newRow("gap right of it") << QPoint(s, 0) << -1;
        QTest::newRow("gap below it") << QPoint(0, s) << -1;
        QTest::newRow("row 6 of column 4") << QPoint(4 * p + 1, 6 * p + 1) << 34;
        QTest::newRow("in the room between the areas") << QPoint(5 * p + 2, 0) << -1;
        QTest::newRow("first column of the second area") << QPoint(5 * p + 10, 0) << 35;
        QTest::newRow("last cell") << QPoint(9 * p + 10 + s - 1, 6 * p + s - 1) << 69;
        QTest::newRow("right of the grid") << QPoint(9 * p + 10 + s, 0) << -1;
        // Integer division rounds -1 / Pitch to 0, so a negative point would pass for column 0
        // unless it is turned away first.
        QTest::newRow("left of the grid") << QPoint(-1, 3) << -1;
        // Row 7 must be refused: 7 * 0 + 7 would be cell 7, the top of column 1.
        QTest::newRow("below the grid") << QPoint(3, 7 * p) << -1;
    }
    void cellAt()
    {
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        LedGrid grid(framed());
        QCOMPARE(grid.cellAt(point), cell);
        if (cell >= 0)
            QVERIFY(grid.cellRect(cell).contains(point));
    }

    void arrowsCrossTheAreasAndStopAtTheEdges()
    {
        LedGrid grid(framed());
        grid.show();
        grid.setFocus();
        QSignalSpy clicks(&grid, &LedGrid::cellClicked);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&grid, Qt::Key_Right);
        QCOMPARE(grid.drawing().focusCell(), 35); // over the room into the second area
        QTest::keyClick(&grid, Qt::Key_Left);
        QTest::keyClick(&grid, Qt::Key_Down);
        // From 35, left gives 28 and down gives 29.
        QCOMPARE(grid.drawing().focusCell(), 29);
        // Five steps reach the last row from row 1; the other four must not run on into cell 35.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(grid.drawing().focusCell(), 34);
        // Ctrl with an arrow is left to the window (a shortcut may want it).
        QTest::keyClick(&grid, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(grid.drawing().focusCell(), 34);
        QTest::keyClick(&grid, Qt::Key_Space);
        // One click in all, so moving the focus cell emits none.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toInt(), 34);
    }
};

QTEST_MAIN(TestGridDrawing)
#include "tst_griddrawing.moc"
