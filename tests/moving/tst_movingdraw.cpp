/*
 * Drives the grid with pointer, key and accessibility events and compares the cells then lit with
 * an expected list. Beside the cells, the tests watch the undo stack, where one user action must
 * be one step, and DataChanged, which must rise on a change and fall on a save. init builds a new
 * fixture before each test row and cleanup deletes it, so no drawing, file or undo step carries
 * over. Starting drawings are set directly on the grid, which leaves the stack and DataChanged
 * untouched, and the action under test then goes through the window or its controls.
 */
#include "MovingFixture.h"
#include "support/GridCells.h"

#include "editor/GridDrawing.h"
#include "editor/GridHistory.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlock.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

using Cells = QList<int>;
Q_DECLARE_METATYPE(Cells)

namespace {

// Takes the column first. Indexes run down a column before moving right, seven cells to a column,
// so column 2, row 3 is 2 * 7 + 3 = 17.
int cellOf(int column, int row)
{
    return Grid::cellIndex(column, row);
}

} // namespace

// Drawing on the main screen's grid as a user does: dragging, the keyboard, assistive
// technology, undo and redo, and text written in the chain's letters.
class TestMovingDraw : public QObject
{
    Q_OBJECT

    MovingFixture* f = nullptr;

    LedGrid& grid() { return f->moving->grid(); }
    // The native window exists only once the widget has been shown, so this is usable after init
    // has waited for the window to be exposed. Events sent here are routed by Qt to the widget
    // under the pointer, as real ones are.
    QWindow* handle() { return f->window.windowHandle(); }
    // The centre of a cell in the window, where a real pointer would be.
    QPoint at(int index) { return cellCentreIn(grid(), index, &f->window); }
    // Lists the lit cells in rising index order, whatever order they were drawn in. Expected lists
    // must be written in that order too, or QCOMPARE fails on equal sets.
    Cells lit()
    {
        Cells l;
        for (int i = 0; i < Grid::Cells; ++i)
            if (grid().isLit(i))
                l.append(i);
        return l;
    }
    // Sets cells without going through the user's path: no undo step is added and DataChanged
    // stays as it was. It can only light cells, so cells already lit stay lit.
    void light(const Cells& cells)
    {
        for (int i : cells)
            grid().setLit(i, true);
    }
    // A drag through the window, as the pointer gives it: a press, moves, a release.
    void drag(const Cells& path)
    {
        // The path needs at least one cell. Press and release use its two ends, and the moves in
        // between start at the second cell.
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(path.first()));
        // One move is sent per listed cell and nothing in between, so filling in a jump is left to
        // the grid.
        for (qsizetype i = 1; i < path.size(); ++i)
            QTest::mouseMove(handle(), at(path[i]));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(path.last()));
    }
    QUndoStack& undoStack() { return f->moving->history().stack(); }
    // Gives the column codes from one column to another, both included, parted by single spaces. A
    // blank column is 128; the top row adds 64 and the bottom row adds 1, so a column with just
    // its top cell lit reads 192.
    QString codes(int from, int to)
    {
        QStringList c;
        for (int col = from; col <= to; ++col)
            c << QString::number(grid().codeOf(col));
        return c.join(' ');
    }

private slots:
    void init()
    {
        f = new MovingFixture;
        // Pointer events need a window that is on screen, and cell positions are settled only when
        // it has been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&f->window));
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void drag_data()
    {
        QTest::addColumn<Cells>("before");
        QTest::addColumn<Cells>("path");
        QTest::addColumn<Cells>("after");
        // Four neighbours in row 3, from left to right, so their indexes rise in the same order.
        const int a = cellOf(2, 3), b = cellOf(3, 3), c = cellOf(4, 3), d = cellOf(5, 3);
        QTest::newRow("along a row lights every cell")
            << Cells{} << Cells{a, b, c, d} << Cells{a, b, c, d};
        // The cell pressed first decides for the whole drag. Here a is lit, so the drag unlights:
        // c and d go dark, and b, dark already, is not lit in passing.
        QTest::newRow("from a lit cell unlights what it passes")
            << Cells{a, c, d} << Cells{a, b, c, d} << Cells{};
        // If each pass toggled a cell, a would be visited twice and end dark, leaving b and c. The
        // expected result keeps all three.
        QTest::newRow("back over cells passed: each once")
            << Cells{} << Cells{a, b, c, b, a, b} << Cells{a, b, c};
        // A fast pointer reports few positions. One move from column 0 to column 6 must still
        // light the five cells between.
        QTest::newRow("a jump passes the cells between")
            << Cells{} << Cells{cellOf(0, 0), cellOf(6, 0)}
            << Cells{cellOf(0, 0), cellOf(1, 0), cellOf(2, 0), cellOf(3, 0),
                     cellOf(4, 0), cellOf(5, 0), cellOf(6, 0)};
        // The drag starts on a dark cell, so it lights. The last cell is lit beforehand and must
        // stay lit, not flip.
        QTest::newRow("down a column")
            << Cells{cellOf(9, 6)} << Cells{cellOf(9, 0), cellOf(9, 6)}
            << Cells{cellOf(9, 0), cellOf(9, 1), cellOf(9, 2), cellOf(9, 3),
                     cellOf(9, 4), cellOf(9, 5), cellOf(9, 6)};
    }
    void drag()
    {
        QFETCH(Cells, before);
        QFETCH(Cells, path);
        QFETCH(Cells, after);
        light(before);
        // Shows that setting up the drawing did not raise the flag, so the 1 checked after the
        // drag comes from the drag.
        QCOMPARE(f->state.DataChanged, 0);
        drag(path);
        QCOMPARE(lit(), after);
        QCOMPARE(f->state.DataChanged, 1);
        QVERIFY(f->child<QWidget>("Label7")->isVisible());
        QVERIFY(f->child<QWidget>("Label20")->isVisible()); // as a click shows the marker
        // The whole drag is one step: one undo gives back the cells before it.
        QCOMPARE(undoStack().count(), 1);
        undoStack().undo();
        QCOMPARE(lit(), before);
    }

    void pressAndReleaseOnOneCellIsAClick()
    {
        const int c = cellOf(7, 2);
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(c));
        // Three pixels off the centre is still inside the same cell, so a slight slip of the hand
        // counts as a click.
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(c) + QPoint(3, 3));
        QCOMPARE(lit(), Cells{c});
        QCOMPARE(f->state.DataChanged, 1);
        QCOMPARE(undoStack().count(), 1);
        // Pressed on a cell and released off it (in the gap beside it): no click, as before.
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(c));
        // Half a cell plus one pixel from the centre lands just past the cell's edge.
        QTest::mouseRelease(handle(), Qt::LeftButton, {},
                            at(c) + QPoint(LedGrid::CellSize / 2 + 1, 0));
        QCOMPARE(lit(), Cells{c});
        // The widget path the other tests take is the same click.
        clickCell(grid(), c);
        // The cell was lit, so this click turns it off and leaves the grid empty.
        QCOMPARE(lit(), Cells{});
    }

    // The pointer off the cells: a press in a gap draws nothing, even dragged across cells;
    // a drag that leaves the grid and is released outside it ends there, so the pointer
    // coming back without the button paints nothing.
    void pressesAndReleasesOffTheCells()
    {
        const int a = cellOf(10, 3), b = cellOf(11, 3), c = cellOf(12, 3);
        // In the gap left of a, across a, b and c, released on c.
        const QPoint gap = at(a) - QPoint(LedGrid::CellSize / 2 + 1, 0);
        // The cell under the press decides whether a drag begins. None is under this one, so the
        // moves and the release over a, b and c must leave cells, flag and undo stack alone.
        QTest::mousePress(handle(), Qt::LeftButton, {}, gap);
        for (int i : {a, b, c})
            QTest::mouseMove(handle(), at(i));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(c));
        QCOMPARE(lit(), Cells{});
        QCOMPARE(f->state.DataChanged, 0);
        QCOMPARE(undoStack().count(), 0);

        // Along the top row from d across e, up off the grid, released up there.
        const int d = cellOf(20, 0), e = cellOf(21, 0), g = cellOf(22, 0);
        const QPoint above = at(e) - QPoint(0, LedGrid::CellSize);
        // Makes sure the point really is outside the grid. If it were still inside, the release
        // below would not test leaving it.
        QVERIFY(!grid().rect().contains(grid().mapFrom(&f->window, above)));
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(d));
        QTest::mouseMove(handle(), at(e));
        QTest::mouseMove(handle(), above);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, above);
        // The inner brackets keep the comma between d and e from splitting the macro's arguments.
        QCOMPARE(lit(), (Cells{d, e}));
        QCOMPARE(undoStack().count(), 1);
        // Back over the row with no button held: nothing more.
        QTest::mouseMove(handle(), at(g));
        QTest::mouseMove(handle(), at(cellOf(23, 0)));
        QCOMPARE(lit(), (Cells{d, e}));
        // A drag that had not ended at the outside release would have lit g and the cell beside
        // it, and might have added a step.
        QCOMPARE(undoStack().count(), 1);
        // The next press on a cell starts afresh: a click.
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at(g));
        QCOMPARE(lit(), (Cells{d, e, g}));
        QCOMPARE(undoStack().count(), 2);
    }

    void keyboardMovesTheFocusCellAndSpaceClicks()
    {
        // Keys act on the grid only while it has the focus, and the frame is expected on cell 0 as
        // soon as it does.
        grid().setFocus();
        QVERIFY(grid().hasFocus());
        QCOMPARE(grid().framedCell(), 0);
        QCOMPARE(grid().drawing().focusCell(), 0);
        // Two steps right and one down from cell 0 lead to column 2, row 1. Moving lights nothing
        // and adds no undo step.
        QTest::keyClick(&grid(), Qt::Key_Right);
        QTest::keyClick(&grid(), Qt::Key_Right);
        QTest::keyClick(&grid(), Qt::Key_Down);
        QCOMPARE(grid().drawing().focusCell(), cellOf(2, 1));
        QCOMPARE(grid().framedCell(), cellOf(2, 1));
        // The frame is painted white in the gap around the cell, not over it.
        {
            // Reads real pixels. bottomRight is the last pixel within the cell, so one further out
            // in both directions is in the gap, where the frame belongs, while the cell's own
            // corner must keep the unlit colour.
            const QImage shown = grid().grab().toImage();
            const QRect r = grid().cellRect(cellOf(2, 1));
            QCOMPARE(shown.pixelColor(r.topLeft() - QPoint(1, 1)), QColor(Qt::white));
            QCOMPARE(shown.pixelColor(r.bottomRight() + QPoint(1, 1)), QColor(Qt::white));
            QCOMPARE(shown.pixelColor(r.topLeft()), Rgb::Unlit);
            // The neighbour on the left has no frame, so the white found above belongs to the
            // focus cell and is not the colour of every gap.
            const QRect before = grid().cellRect(cellOf(1, 1));
            QVERIFY(shown.pixelColor(before.topLeft() - QPoint(1, 1)) != QColor(Qt::white));
        }
        QTest::keyClick(&grid(), Qt::Key_Space);
        QCOMPARE(lit(), Cells{cellOf(2, 1)});
        QCOMPARE(f->state.DataChanged, 1);
        // The edges hold the focus cell.
        QTest::keyClick(&grid(), Qt::Key_Up);
        // The first Up reaches row 0 and this one has nowhere to go. Likewise, 37 of the 45 steps
        // right take the focus from column 2 to column 39 and the other 8 change nothing; it
        // neither wraps nor leaves the grid.
        QTest::keyClick(&grid(), Qt::Key_Up);
        for (int i = 0; i < 45; ++i)
            QTest::keyClick(&grid(), Qt::Key_Right);
        QCOMPARE(grid().drawing().focusCell(), cellOf(39, 0));
        // Two presses light the corner cell and unlight it again. The drawing ends as it was, yet
        // each press is its own step, which with the earlier Space makes three.
        QTest::keyClick(&grid(), Qt::Key_Space);
        QTest::keyClick(&grid(), Qt::Key_Space);
        QCOMPARE(lit(), Cells{cellOf(2, 1)});
        QCOMPARE(undoStack().count(), 3);
        // A mouse click moves the focus cell there.
        clickCell(grid(), cellOf(5, 5));
        QCOMPARE(grid().drawing().focusCell(), cellOf(5, 5));
    }

    void assistiveTechnologySeesToggles()
    {
        // The same interface is kept through the whole test, so the later checks show that its
        // name and state follow the cell and are not fixed when it is made.
        QAccessibleInterface* a = accessibleCell(grid(), cellOf(3, 2));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QCOMPARE(a->text(QAccessible::Name), "column 3, row 2, unlit");
        QVERIFY(a->state().checkable);
        QVERIFY(!a->state().checked);
        QAccessibleActionInterface* action = a->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggling this way must have all the effects of a click: the cell, the changed flag, its
        // marker and one undo step.
        action->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(lit(), Cells{cellOf(3, 2)});
        QCOMPARE(f->state.DataChanged, 1);
        QVERIFY(f->child<QWidget>("Label7")->isVisible());
        QCOMPARE(a->text(QAccessible::Name), "column 3, row 2, lit");
        QVERIFY(a->state().checked);
        QCOMPARE(undoStack().count(), 1);
        // The grid offers its cells as its children.
        QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&grid());
        // A cell's place among the children equals its index in the grid, so a screen reader and
        // the drawing code count cells alike.
        QCOMPARE(g->indexOfChild(a), cellOf(3, 2));
    }

    void undoAndRedoEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        // The row name doubles as the kind, which the test below matches by exact text. A kind
        // with no branch of its own falls to the last one, which writes text.
        for (const char* k :
             {"click", "drag", "insert", "delete", "clear workings", "reload file", "write text"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void undoAndRedoEachKind()
    {
        QFETCH(QString, kind);
        // A drawing that every kind of change alters: a diagonal and a full column 6.
        for (int c = 0; c < 7; ++c)
            grid().setLit(cellOf(c, c), true);
        for (int r = 0; r < 7; ++r)
            grid().setLit(cellOf(6, r), true);
        // Moved before the cells are recorded and the steps counted. The count of one further down
        // shows that moving the slider is not itself a step.
        f->child<QSlider>("Slider3")->setValue(2);
        const Cells before = lit();

        if (kind == "click") {
            clickCell(grid(), cellOf(20, 4));
        } else if (kind == "drag") {
            drag({cellOf(10, 1), cellOf(11, 1), cellOf(12, 1)});
        } else if (kind == "insert") {
            QTest::mouseClick(f->child<QPushButton>("InsertIt"), Qt::LeftButton);
        } else if (kind == "delete") {
            QTest::mouseClick(f->child<QPushButton>("DeleteIt"), Qt::LeftButton);
        } else if (kind == "clear workings") {
            QTest::mouseClick(f->child<QPushButton>("ClearIt"), Qt::LeftButton);
        } else if (kind == "reload file") {
            // The file must be on disk before LoadIt is pressed. Its two columns, 255 and 129,
            // differ from columns 0 and 1 of the drawing, so loading is sure to change the grid.
            f->writeFile("LEDGraph1.txt", "012,030\r\n\r\n"
                                          "255\t; 11111111; 0\r\n"
                                          "129\t; 10000001; 1\r\n\r\n");
            f->select("LEDGraph1.txt");
            QTest::mouseClick(f->child<QPushButton>("LoadIt"), Qt::LeftButton);
        } else {
            f->child<QLineEdit>("GridText")->setText("Ab");
            QTest::mouseClick(f->child<QPushButton>("WriteText"), Qt::LeftButton);
        }
        const Cells after = lit();
        // Without a real change, the undo and redo checks below would pass while proving nothing.
        QVERIFY(after != before);
        QCOMPARE(undoStack().count(), 1);

        // Lowers the flag so that undo has to raise it by itself; otherwise the 1 left by the
        // change would satisfy the check. The same is done again before redo.
        f->moving->setDataChanged(false);
        // Undo goes by the keyboard and redo by its button, so both ways in are used for each kind
        // of change.
        QTest::keyClick(&f->window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lit(), before);
        QCOMPARE(f->state.DataChanged, 1);
        QVERIFY(f->child<QWidget>("Label7")->isVisible());
        f->moving->setDataChanged(false);
        QTest::mouseClick(f->child<QPushButton>("RedoIt"), Qt::LeftButton);
        QCOMPARE(lit(), after);
        QCOMPARE(f->state.DataChanged, 1);
        // The one step has been redone, so nothing is left to redo and one step is left to undo.
        QVERIFY(!f->child<QPushButton>("RedoIt")->isEnabled());
        QVERIFY(f->child<QPushButton>("UndoIt")->isEnabled());
    }

    void sendingPaintsTheCellsAsOneStep()
    {
        f->select("LEDGraphSend.txt");
        f->writeFile("LEDGraphSend.txt", "004,030\r\nAB\r\n"
                                         "255\t; 11111111; 0\r\n"
                                         "129\t; 10000001; 1\r\n\r\n");
        // The first cell is in column 1, which the file fills with 129, where just the top bit and
        // the bottom row are set. Sending therefore wipes it, and undo has to bring it back.
        light({cellOf(1, 3), cellOf(5, 5)});
        f->moving->setDataChanged(false);
        QTest::mouseClick(f->sendMessage, Qt::LeftButton);
        QCOMPARE(codes(0, 1), "255 129");
        QCOMPARE(undoStack().count(), 1);
        // The step carries its own name, which tells it apart from a step made by drawing.
        QCOMPARE(undoStack().undoText(), "Send Moving");
        undoStack().undo();
        QCOMPARE(lit(), (Cells{cellOf(1, 3), cellOf(5, 5)}));
    }

    void undoLeavesTheSavedFileAsSaved()
    {
        f->select("LEDGraph2.txt");
        clickCell(grid(), cellOf(1, 0));
        // The block must reach column 1 for the clicked cell to be written, and 4 takes it in.
        // That cell is in the top row, so its column is saved as 128 + 64 = 192.
        f->moving->saveBlock().setSaveEnd(4);
        QTest::mouseClick(f->child<QPushButton>("SaveIt"), Qt::LeftButton);
        const QByteArray saved = f->readFile("LEDGraph2.txt");
        QVERIFY(saved.contains("192\t; 11000000; 1"));
        QCOMPARE(f->state.DataChanged, 0);
        // Saving does not empty the undo stack. Stepping back past the save makes the grid differ
        // from the file, so the flag rises again, but the file itself is not rewritten.
        QTest::mouseClick(f->child<QPushButton>("UndoIt"), Qt::LeftButton);
        QCOMPARE(lit(), Cells{});
        QCOMPARE(f->state.DataChanged, 1);
        QCOMPARE(f->readFile("LEDGraph2.txt"), saved);
    }

    void textIsWrittenAtTheInsertColumn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("note");
        // H takes five columns, then one is blank, then i takes five: 11 in all, so text starting
        // at column 0 ends at column 10.
        QTest::newRow("Hi at column 0")
            << "Hi" << 0 << "255 136 136 136 255 128 128 145 223 129 128"
            << "Written at columns 0 to 10.";
        // The last start at which the text fits whole: 29 + 10 = 39.
        QTest::newRow("Hi ending at column 39")
            << "Hi" << 29 << "255 136 136 136 255 128 128 145 223 129 128"
            << "Written at columns 29 to 39.";
        // Ten columns are left from 30 on. H, the blank and four columns of i fill them; the last
        // column of i is cut, so i is named in the note along with the mark that never began.
        QTest::newRow("cut past column 39")
            << "Hi!" << 30 << "255 136 136 136 255 128 128 145 223 129"
            << "Cut at column 39: the grid ends there, so \"i!\" did not fit whole.";
    }
    void textIsWrittenAtTheInsertColumn()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, codes);
        QFETCH(QString, note);
        // Fills the column just before the text as a marker, to show that writing does not spill
        // to the left. Nothing comes before column 0, so column 39 stands in for it, which would
        // also reveal a wrap round the edge.
        grid().setColumn(column - 1 < 0 ? 39 : column - 1, dotsOfCode(255));
        f->child<QSlider>("Slider3")->setValue(column);
        const QSize window = f->window.size();
        QTest::keyClicks(f->child<QLineEdit>("GridText"), text);
        QTest::mouseClick(f->child<QPushButton>("WriteText"), Qt::LeftButton);
        // There is one space fewer than there are codes, so adding the spaces to the start gives
        // the last column: 0 + 10 = 10, or 30 + 9 = 39.
        const int last = std::min(column + int(codes.count(' ')), 39);
        // The fetched string hides the method of the same name, so the method has to be called
        // through this.
        QCOMPARE(this->codes(column, last), codes);
        QCOMPARE(f->child<QLabel>("WriteTextNote")->text(), note);
        QVERIFY(f->child<QLabel>("WriteTextNote")->isVisible());
        // A change of layout is handled later, from the event queue. Without this the size would
        // be compared before the window had any chance to grow.
        QApplication::processEvents();
        QCOMPARE(f->window.size(), window); // the note has its room: the screen stays still
        QCOMPARE(f->state.DataChanged, 1);
        // The column before the text is kept.
        QCOMPARE(int(grid().codeOf(column - 1 < 0 ? 39 : column - 1)), 255);
    }

    // "Written at columns 0 to 10." stayed on the screen after another file was loaded or
    // the workings cleared, describing a grid that was no longer there.
    void theWriteNoteGoesWithTheGridItDescribes_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("reload file") << "reload file";
        QTest::newRow("clear workings") << "clear workings";
    }
    void theWriteNoteGoesWithTheGridItDescribes()
    {
        QFETCH(QString, then);
        f->child<QLineEdit>("GridText")->setText("Hi");
        QTest::mouseClick(f->child<QPushButton>("WriteText"), Qt::LeftButton);
        QVERIFY(f->child<QLabel>("WriteTextNote")->isVisible());
        // Measured while the note is showing. The comparison at the end then proves that hiding it
        // does not shrink the window either.
        const QSize window = f->window.size();
        if (then == "reload file") {
            f->writeFile("LEDGraph1.txt", "007,030\r\nAB\r\n"
                                          "255\t; 11111111; 0\r\n"
                                          "129\t; 10000001; 1\r\n\r\n");
            f->select("LEDGraph1.txt");
            QTest::mouseClick(f->child<QPushButton>("LoadIt"), Qt::LeftButton);
        } else {
            QTest::mouseClick(f->child<QPushButton>("ClearIt"), Qt::LeftButton);
        }
        // Both ways of replacing the grid must take the note away, since neither writes a new one.
        QVERIFY(!f->child<QLabel>("WriteTextNote")->isVisible());
        QApplication::processEvents();
        QCOMPARE(f->window.size(), window);
    }

    void savingWarnsOfLitColumnsLeftOut()
    {
        f->select("LEDGraph3.txt");
        clickCell(grid(), cellOf(2, 0));
        // Column 12 is beyond the Save End of 4 set next, while column 2 is inside, so the save
        // has both something to write and something to warn of.
        clickCell(grid(), cellOf(12, 6));
        f->moving->saveBlock().setSaveEnd(4);
        QByteArray onDisk;
        // Runs when a box is shown and keeps the file's content at that moment. Reading it after
        // the click would not tell whether the box or the write came first.
        f->dialogs.onBox = [&](const FakeDialogs::Box&) { onDisk = f->readFile("LEDGraph3.txt"); };
        QTest::mouseClick(f->child<QPushButton>("SaveIt"), Qt::LeftButton);
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QCOMPARE(f->dialogs.boxes[0].icon, Icon::Exclamation);
        QCOMPARE(f->dialogs.lastText(),
                 "The file was saved, but grid column 12 holds lit cells that were not written: "
                 "Save File writes only the save block, columns 0 to 4.\r\nTo include it, move "
                 "Save End to column 12 or beyond, then save again.");
        // The box comes after the file is written.
        QVERIFY(onDisk.contains("192\t; 11000000; 2"));
        // The save counts as done despite the warning: the flag is down although column 12 is
        // missing from the file.
        QCOMPARE(f->state.DataChanged, 0);
        // Inside the block: no warning.
        f->dialogs.clear();
        // The block includes its end column, so 12 is just enough to take in the cell that was
        // left out.
        f->moving->saveBlock().setSaveEnd(12);
        QTest::mouseClick(f->child<QPushButton>("SaveIt"), Qt::LeftButton);
        QCOMPARE(f->dialogs.boxes.size(), 0);
    }
};

// The tests show widgets and send them events, so they need the full application object and not
// the one without a display.
QTEST_MAIN(TestMovingDraw)
#include "tst_movingdraw.moc"
