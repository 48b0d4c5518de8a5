#include "support/GridCells.h"

#include "editor/GridDrawing.h"
#include "editor/LedGrid.h"
#include "editor/LedGridAccessible.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(LedGridShape)

namespace {

QString frameName(int area)
{
    return area == 7 ? QStringLiteral("test frame") : QStringLiteral("frame %1").arg(area + 1);
}

// The grid as the editors build it, where a click toggles the cell.
struct ToggleGrid : LedGrid
{
    explicit ToggleGrid(const LedGridShape& shape) : LedGrid(shape)
    {
        connect(this, &LedGrid::cellClicked, this, [this](int i) { toggle(i); });
    }
};

// What the grid is asked to paint, from the moment it is watched.
struct PaintWatch : QObject
{
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++paints;
        }
        return false;
    }
};

// The grid's part of its window as last painted there: the window's own image, not a grab,
// which paints the whole grid afresh and so cannot show a change that was never repainted.
struct Shown
{
    explicit Shown(LedGrid& grid)
        : grid(grid), image(grid.screen()->grabWindow(grid.window()->winId()).toImage())
    {}
    // The colour at a point of the grid; invalid outside the window.
    QColor at(QPoint p) const
    {
        const QPoint in = grid.mapTo(grid.window(), p) * image.devicePixelRatio();
        return image.rect().contains(in) ? image.pixelColor(in) : QColor();
    }
    LedGrid& grid;
    QImage image;
};

// The cells whose pixels in the window differ from their colour.
QList<int> cellsShownWrong(LedGrid& grid)
{
    const Shown shown(grid);
    QList<int> wrong;
    for (int i = 0; i < grid.cellCount(); ++i) {
        const QRect r = grid.cellRect(i);
        for (const QPoint p : {r.topLeft(), r.center(), r.bottomRight()})
            if (shown.at(p) != grid.colourOf(i)) {
                wrong << i;
                break;
            }
    }
    return wrong;
}

QColor shownAt(LedGrid& grid, QPoint p)
{
    return Shown(grid).at(p);
}

// White pixels in the window over the grid and the two pixels round it: the focus frame.
int whiteAround(LedGrid& grid)
{
    const Shown shown(grid);
    const QRect around =
        grid.rect().adjusted(-LedGrid::Gap, -LedGrid::Gap, LedGrid::Gap, LedGrid::Gap);
    int white = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            white += shown.at(QPoint(x, y)) == QColor(Qt::white);
    return white;
}

// A window with a text box that has the focus, and under it a grid.
struct FocusWindow
{
    explicit FocusWindow(const LedGridShape& shape) : grid(new ToggleGrid(shape))
    {
        grid->setParent(&window);
        grid->move(0, other->sizeHint().height() + 4);
        other->setFocus();
        window.show();
        window.activateWindow();
    }
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    ToggleGrid* grid;
};

// The pixels of the focus frame round cell i that lie on the grid.
int ringOf(const LedGrid& grid, int i)
{
    const QRect cell = grid.cellRect(i);
    const QRect frame =
        cell.adjusted(-LedGrid::Gap, -LedGrid::Gap, LedGrid::Gap, LedGrid::Gap) & grid.rect();
    return frame.width() * frame.height() - cell.width() * cell.height();
}

// What assistive technology is told, while a tool is listening.
QList<std::pair<QAccessible::Event, QAccessibleInterface*>> told;
void record(QAccessibleEvent* e)
{
    told.append({e->type(), e->accessibleInterface()});
}

} // namespace

// One widget paints every cell of a grid; assistive tools still see each cell as a check box.
class TestLedGrid : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<LedGridShape>("shape");
        QTest::newRow("main screen, 40 x 7, unlit") << LedGridShape{40, 0, 0, false};
        QTest::newRow("animation frames, all lit") << LedGridShape{40, 5, 10, true, &frameName};
    }

    void oneWidgetPaintsEveryCell_data() { shapes_data(); }
    void oneWidgetPaintsEveryCell()
    {
        QFETCH(LedGridShape, shape);
        ToggleGrid grid(shape);
        QVERIFY(grid.findChildren<QWidget*>().isEmpty());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        for (int i : {0, 36, 140, 279})
            clickCell(grid, i);
        const QImage shown = grid.grab().toImage();
        for (int i = 0; i < grid.cellCount(); ++i) {
            const bool lit = shape.startLit != (i == 0 || i == 36 || i == 140 || i == 279);
            QCOMPARE(grid.isLit(i), lit);
            const QRect r = grid.cellRect(i);
            // Every pixel of the cell, corners included, has the cell's colour.
            for (const QPoint p : {r.topLeft(), r.center(), r.bottomRight()})
                QCOMPARE(shown.pixelColor(p), lit ? Rgb::Lit : Rgb::Unlit);
        }
        // Still one widget after drawing and the keyboard's focus frame.
        grid.setFocus();
        QVERIFY(grid.findChildren<QWidget*>().isEmpty());
    }

    void assistiveToolsFindEveryCell_data() { shapes_data(); }
    void assistiveToolsFindEveryCell()
    {
        QFETCH(LedGridShape, shape);
        ToggleGrid grid(shape);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(g);
        QCOMPARE(g->childCount(), 280);
        QVERIFY(!g->child(-1));
        QVERIFY(!g->child(280));
        const QString state = shape.startLit ? "lit" : "unlit";
        for (int i = 0; i < 280; ++i) {
            QAccessibleInterface* cell = g->child(i);
            QVERIFY(cell);
            QVERIFY(cell->isValid());
            QCOMPARE(g->child(i), cell); // the same cell each time it is asked
            QCOMPARE(cell->role(), QAccessible::CheckBox);
            const int column = i / 7, row = i % 7;
            const QString where = shape.areaName
                                      ? QStringLiteral("%1, column %2, row %3")
                                            .arg(frameName(column / 5))
                                            .arg(column % 5)
                                            .arg(row)
                                      : QStringLiteral("column %1, row %2").arg(column).arg(row);
            QCOMPARE(cell->text(QAccessible::Name), where + ", " + state);
            QVERIFY(cell->state().checkable);
            QCOMPARE(bool(cell->state().checked), shape.startLit);
            QCOMPARE(g->indexOfChild(cell), i);
            QCOMPARE(cell->parent(), g);
            const QRect on = QRect(grid.mapToGlobal(grid.cellRect(i).topLeft()),
                                   QSize(LedGrid::CellSize, LedGrid::CellSize));
            QCOMPARE(cell->rect(), on);
            QCOMPARE(g->childAt(on.center().x(), on.center().y()), cell);
            QCOMPARE(cell->backgroundColor(), shape.startLit ? Rgb::Lit : Rgb::Unlit);
        }
        // A gap between cells is no cell.
        const QPoint gap = grid.mapToGlobal(QPoint(LedGrid::CellSize, 0));
        QVERIFY(!g->childAt(gap.x(), gap.y()));

        // Names and the checked state follow the cells, however they change.
        QAccessibleInterface* cell = g->child(23);
        const QString before = cell->text(QAccessible::Name);
        grid.toggle(23);
        QCOMPARE(bool(cell->state().checked), !shape.startLit);
        QVERIFY(cell->text(QAccessible::Name) != before);
        QVERIFY(cell->text(QAccessible::Name).endsWith(shape.startLit ? ", unlit" : ", lit"));
        grid.clearAll();
        QVERIFY(!cell->state().checked);
        QVERIFY(g->child(279)->text(QAccessible::Name).endsWith(", unlit"));

        // The toggle and press actions act as a click on the cell.
        QSignalSpy clicked(&grid, &LedGrid::cellClicked);
        QAccessibleActionInterface* action = g->child(40)->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), (QStringList{QAccessibleActionInterface::toggleAction(),
                                                     QAccessibleActionInterface::pressAction()}));
        action->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(grid.isLit(40));
        QVERIFY(g->child(40)->state().checked);
        action->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!grid.isLit(40));
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked.at(0).at(0).toInt(), 40);
        QCOMPARE(action->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
                 QStringList{"Space"});
    }

    // Nothing is made for assistive tools until one asks: drawing, clearing and moving the
    // focus cell leave the cells no tool asked for without an interface.
    void cellsAreMadeForToolsOnlyWhenAsked()
    {
        ToggleGrid grid(LedGridShape{40, 5, 10, true, &frameName});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        if (QAccessible::isActive())
            QSKIP("a tool is listening: it is told of every change, so each changed cell is made");
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Down);
        QTest::keyClick(&grid, Qt::Key_Space);
        clickCell(grid, 200);
        grid.clearAll();
        for (int i = 0; i < grid.cellCount(); ++i)
            QVERIFY2(!ledCellIfMade(grid, i), qPrintable(QString::number(i)));
        QAccessibleInterface* asked = accessibleCell(grid, 200);
        QCOMPARE(ledCellIfMade(grid, 200), asked);
        QVERIFY(!ledCellIfMade(grid, 199));
        QVERIFY(!ledCellIfMade(grid, 201));
        // Asked for, it follows the grid from then on: the focus cell, cleared, then lit.
        QVERIFY(asked->state().focused);
        QVERIFY(!asked->state().checked);
        clickCell(grid, 200);
        QVERIFY(asked->state().checked);
        QCOMPARE(asked->text(QAccessible::Name), QStringLiteral("frame 6, column 3, row 4, lit"));
    }

    // A listening tool is told of each change of a cell and of the keyboard's focus cell.
    // Only where the platform has accessibility on (an AT-SPI bus, for one).
    void listeningToolsAreTold()
    {
        ToggleGrid grid(LedGridShape{40, 0, 0, false});
        grid.show();
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        if (!QAccessible::isActive())
            QSKIP("accessibility is off on this platform (offscreen, or no assistive bus)");
        grid.clearFocus();
        told.clear();
        const auto previous = QAccessible::installUpdateHandler(record);
        const auto toldOf = [](QAccessible::Event type, QAccessibleInterface* about) {
            for (const auto& [t, i] : std::as_const(told))
                if (t == type && i == about)
                    return true;
            return false;
        };
        grid.setFocus();
        QTRY_VERIFY(grid.hasFocus());
        QVERIFY(toldOf(QAccessible::Focus, grid.accessibleCell(0)));
        QTest::keyClick(&grid, Qt::Key_Down);
        QVERIFY(toldOf(QAccessible::Focus, grid.accessibleCell(1)));
        QVERIFY(grid.accessibleCell(1)->state().focused);
        QVERIFY(!grid.accessibleCell(0)->state().focused);
        QCOMPARE(QAccessible::queryAccessibleInterface(&grid)->focusChild(),
                 grid.accessibleCell(1));
        told.clear();
        QTest::keyClick(&grid, Qt::Key_Space);
        QVERIFY(toldOf(QAccessible::StateChanged, grid.accessibleCell(1)));
        QVERIFY(toldOf(QAccessible::NameChanged, grid.accessibleCell(1)));
        QAccessible::installUpdateHandler(previous);
    }

    void theFocusFrameIsPaintedWhileTheGridHasTheFocus()
    {
        FocusWindow w(LedGridShape{40, 0, 0, false});
        ToggleGrid* grid = w.grid;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(w.other->hasFocus());
        QCOMPARE(grid->framedCell(), -1);
        QCOMPARE(whiteAround(*grid), 0);
        const QRect r = grid->cellRect(LedGrid::cellIndex(1, 1));
        const QPoint frame = r.topLeft() - QPoint(1, 1);
        const QColor behind = shownAt(*grid, frame);
        QVERIFY(behind != QColor(Qt::white));
        // In the window: one frame, two pixels wide in the gap round the focus cell (cut at
        // the grid's edges), and none left round the cells the focus left. Each step is
        // painted before the next, so only the grid's own repaint of a frame can clear it.
        grid->setFocus();
        QCOMPARE(grid->framedCell(), 0);
        QTRY_COMPARE(whiteAround(*grid), ringOf(*grid, 0));
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->framedCell(), LedGrid::cellIndex(1, 0));
        QTRY_COMPARE(whiteAround(*grid), ringOf(*grid, LedGrid::cellIndex(1, 0)));
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->framedCell(), LedGrid::cellIndex(1, 1));
        QTRY_COMPARE(whiteAround(*grid), ringOf(*grid, LedGrid::cellIndex(1, 1)));
        QCOMPARE(shownAt(*grid, frame), QColor(Qt::white));
        QCOMPARE(shownAt(*grid, r.bottomRight() + QPoint(2, 2)), QColor(Qt::white));
        QCOMPARE(shownAt(*grid, r.topLeft()), Rgb::Unlit); // in the gap, not over the cell
        QCOMPARE(shownAt(*grid, grid->cellRect(0).topRight() + QPoint(1, 0)), behind);
        // A grab paints the same.
        const QImage grabbed = grid->grab().toImage();
        QCOMPARE(grabbed.pixelColor(frame), QColor(Qt::white));
        QCOMPARE(grabbed.pixelColor(r.topLeft()), Rgb::Unlit);
        w.other->setFocus();
        QCOMPARE(grid->framedCell(), -1);
        QCOMPARE(grid->drawing().focusCell(), LedGrid::cellIndex(1, 1));
        // The frame goes from the window with the focus.
        QTRY_COMPARE(whiteAround(*grid), 0);
        QCOMPARE(shownAt(*grid, frame), behind);
    }

    // What an assistive tool asks of the focus, without listening for events: the focus
    // cell is the grid's focused child while the grid has the keyboard focus, and no cell
    // is focused once it has gone.
    void assistiveToolsFindTheFocusCell()
    {
        FocusWindow w(LedGridShape{40, 5, 10, true, &frameName});
        ToggleGrid* grid = w.grid;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QAccessibleInterface* g = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(!g->state().focused);
        for (int i : {0, 7, 36})
            QVERIFY(!g->child(i)->state().focused);
        grid->setFocus();
        QVERIFY(g->state().focused);
        QCOMPARE(g->focusChild(), g->child(0));
        QVERIFY(g->child(0)->state().focused);
        // Into the second frame area and down a row, as the arrows go.
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->drawing().focusCell(), 36);
        QCOMPARE(g->focusChild(), g->child(36));
        QVERIFY(g->child(36)->state().focused);
        QVERIFY(!g->child(0)->state().focused);
        QVERIFY(g->child(36)->state().focusable);
        // A click moves it too.
        clickCell(*grid, 279);
        QCOMPARE(g->focusChild(), g->child(279));
        QVERIFY(!g->child(36)->state().focused);
        w.other->setFocus();
        QVERIFY(!g->child(279)->state().focused);
        QVERIFY(g->focusChild() != g->child(279));
    }

    // Each way of changing the cells repaints them in the window, the ones that change many
    // cells at once included.
    void everyChangeShowsInTheWindow_data()
    {
        QTest::addColumn<LedGridShape>("shape");
        QTest::addColumn<QString>("change");
        const struct
        {
            const char* name;
            LedGridShape shape;
        } shapes[] = {{"main", LedGridShape{40, 0, 0, false}},
                      {"frames", LedGridShape{40, 5, 10, true, &frameName}}};
        for (const auto& sh : shapes)
            for (const char* change : {"toggle", "setLit", "setColumn", "setCells", "clearAll",
                                       "insertColumn", "deleteColumn"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sh.name, change)))
                    << sh.shape << QString::fromLatin1(change);
    }
    void everyChangeShowsInTheWindow()
    {
        QFETCH(LedGridShape, shape);
        QFETCH(QString, change);
        ToggleGrid grid(shape);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // A pattern that every change below alters somewhere.
        for (int i = 0; i < grid.cellCount(); i += 3)
            grid.toggle(i);
        QTRY_COMPARE(cellsShownWrong(grid), QList<int>());
        const std::vector<bool> before = grid.cells();
        if (change == "toggle") {
            grid.toggle(100);
        } else if (change == "setLit") {
            grid.setLit(101, !grid.isLit(101));
        } else if (change == "setColumn") {
            grid.setColumn(12, ColumnDots{true, false, true, false, true, false, true});
        } else if (change == "setCells") {
            std::vector<bool> inverted = grid.cells();
            inverted.flip();
            grid.setCells(inverted);
        } else if (change == "clearAll") {
            grid.clearAll();
        } else if (change == "insertColumn") {
            grid.insertColumn(3);
        } else {
            grid.deleteColumn(3);
        }
        QVERIFY(grid.cells() != before);
        QTRY_COMPARE(cellsShownWrong(grid), QList<int>());
    }

    // A changed cell repaints its own square only, so drawing stays cheap.
    void aChangeRepaintsOnlyWhatChanged()
    {
        ToggleGrid grid(LedGridShape{40, 5, 10, true});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        PaintWatch watch;
        grid.installEventFilter(&watch);
        grid.toggle(100);
        QTRY_VERIFY(watch.paints > 0);
        QCOMPARE(watch.painted, QRegion(grid.cellRect(100)));
        // A column set at once: the column's cells, in one paint.
        watch.painted = {};
        watch.paints = 0;
        grid.setColumn(3, ColumnDots{});
        QTRY_VERIFY(watch.paints > 0);
        QCOMPARE(watch.paints, 1);
        QCOMPARE(watch.painted.boundingRect(), grid.cellRect(21) | grid.cellRect(27));
        // Nothing changed, nothing painted.
        watch.painted = {};
        watch.paints = 0;
        grid.setColumn(3, ColumnDots{});
        QTest::qWait(20);
        QCOMPARE(watch.paints, 0);
    }
};

QTEST_MAIN(TestLedGrid)
#include "tst_ledgrid.moc"
