/*
 * Tests the frame tools, frame copying, dragging and undo on the animation screen by pressing its
 * buttons and sending mouse and key events, then comparing cells and undo steps. Pictures travel
 * as text: draw paints a string into a frame area and drawn reads one back in the same form, so a
 * failing comparison shows both pictures. Each test builds its own AnimFixture, so no screen state
 * passes between them.
 */
#include "AnimFixture.h"

#include "anim/AnimEditor.h"
#include "editor/GridDrawing.h"
#include "editor/GridHistory.h"
#include "editor/LedGrid.h"

#include <QComboBox>
#include <QUndoStack>

namespace {

// Frame area f as seven rows of five, top row first, "#" lit, rows separated by blanks.
QString drawn(AnimFixture& f, int area)
{
    QStringList rows;
    for (int r = 0; r < Frames::Rows; ++r) {
        QString row;
        for (int c = 0; c < Frames::Width; ++c)
            row += f.lit(Frames::cellIndex(area, c, r)) ? '#' : '.';
        rows << row;
    }
    return rows.join(' ');
}

// Paints frame area f from such rows, cell by cell.
void draw(AnimFixture& f, int area, const QString& rows)
{
    // Writes straight to the grid instead of clicking, which leaves no undo step: frameTool
    // expects a count of 1 after drawing all the areas and using one tool.
    LedGrid& grid = f.anim().findChild<AnimEditor*>()->grid();
    // Six characters make a row, five cells and a blank: row 2, column 3 is character 2 * 6 + 3 =
    // 15.
    for (int r = 0; r < Frames::Rows; ++r)
        for (int c = 0; c < Frames::Width; ++c)
            grid.setLit(Frames::cellIndex(area, c, r), rows[r * 6 + c] == '#');
}

// Every frame area drawn differently, so a tool that touches the wrong one shows.
const char* const Pictures[Frames::Areas] = {
    "####. #.... #.... ###.. #.... #.... #....", "..#.. .###. #.#.# ..#.. ..#.. ..#.. ..#..",
    "#...# .#.#. ..#.. .#.#. #...# ..... #####", "##### ##### ..... ..... ..... ##### #####",
    "#.... .#... ..#.. ...#. ....# ..... .....", "..... ..... ..... ..#.. ..... ..... .....",
    "#.#.# .#.#. #.#.# .#.#. #.#.# .#.#. #.#.#", ".###. #...# #...# #...# #...# #...# .###.",
};

} // namespace

// The frame tools, drag and undo on the animation screen, as the program builds it.
class TestAnimDraw : public QObject
{
    Q_OBJECT

    QUndoStack& stack(AnimFixture& f) { return editor(f).history().stack(); }
    AnimEditor& editor(AnimFixture& f) { return *f.anim().findChild<AnimEditor*>(); }

private slots:
    void frameTool_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("after");
        QTest::newRow("clear frame 1") << 0 << "ClearFrame"
                                       << "..... ..... ..... ..... ..... ..... .....";
        // Shifts do not wrap: the top row ####. is lost and an empty row comes in at the bottom.
        QTest::newRow("up, frame 1") << 0 << "ShiftUp"
                                     << "#.... #.... ###.. #.... #.... #.... .....";
        QTest::newRow("down, frame 2") << 1 << "ShiftDown"
                                       << "..... ..#.. .###. #.#.# ..#.. ..#.. ..#..";
        QTest::newRow("left, frame 1") << 0 << "ShiftLeft"
                                       << "###.. ..... ..... ##... ..... ..... .....";
        QTest::newRow("right, frame 5") << 4 << "ShiftRight"
                                        << ".#... ..#.. ...#. ....# ..... ..... .....";
        QTest::newRow("invert frame 4") << 3 << "InvertFrame"
                                        << "..... ..... ##### ##### ##### ..... .....";
        QTest::newRow("mirror frame 1") << 0 << "MirrorFrame"
                                        << ".#### ....# ....# ..### ....# ....# ....#";
        // This picture is its own mirror image, so the tool changes no cell and must leave no undo
        // step.
        QTest::newRow("mirror frame 7, the last") << 6 << "MirrorFrame"
                                                  << "#.#.# .#.#. #.#.# .#.#. #.#.# .#.#. #.#.#";
    }
    void frameTool()
    {
        QFETCH(int, frame);
        QFETCH(QString, tool);
        QFETCH(QString, after);
        AnimFixture f;
        for (int a = 0; a < Frames::Areas; ++a)
            draw(f, a, Pictures[a]);
        f.child<QComboBox>("FrameChoice")->setCurrentIndex(frame);
        f.press(tool);
        QCOMPARE(drawn(f, frame), after);
        for (int a = 0; a < Frames::Areas; ++a)
            if (a != frame)
                QCOMPARE(drawn(f, a), QString(Pictures[a]));
        QCOMPARE(f.state().DataChanged, 1);
        QVERIFY(f.shown("Label7"));
        // One step: undo gives the frame back, redo the tool's picture again.
        QCOMPARE(stack(f).count(), after == Pictures[frame] ? 0 : 1);
        // For the symmetric picture the stack is empty: the press must leave the picture alone,
        // and canRedo then skips the redo half.
        f.press("UndoIt");
        QCOMPARE(drawn(f, frame), QString(Pictures[frame]));
        if (stack(f).canRedo()) {
            f.press("RedoIt");
            QCOMPARE(drawn(f, frame), after);
        }
    }

    void copyFrame()
    {
        AnimFixture f;
        for (int a = 0; a < Frames::Areas; ++a)
            draw(f, a, Pictures[a]);
        // Both choices count from 0: frame 2 goes onto frame 6.
        f.child<QComboBox>("FrameChoice")->setCurrentIndex(1);
        f.child<QComboBox>("CopyTarget")->setCurrentIndex(5);
        f.press("CopyFrame");
        QCOMPARE(drawn(f, 5), QString(Pictures[1]));
        for (int a = 0; a < Frames::Areas; ++a)
            if (a != 5)
                QCOMPARE(drawn(f, a), QString(Pictures[a]));
        QCOMPARE(stack(f).count(), 1);
        // A frame copied onto itself changes nothing and leaves no step.
        f.child<QComboBox>("CopyTarget")->setCurrentIndex(1);
        f.press("CopyFrame");
        QCOMPARE(stack(f).count(), 1);
        // The window must be active and the grid focused before Ctrl+Z is sent. Undoing the one
        // step brings frame 6 back, which also shows that the copy onto itself added none.
        f.anim().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.anim()));
        editor(f).grid().setFocus();
        QTest::keyClick(&f.anim(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(drawn(f, 5), QString(Pictures[5]));
    }

    void aClickChoosesTheFrameForTheTools()
    {
        AnimFixture f;
        f.click(Frames::cellIndex(3, 2, 2));
        QCOMPARE(f.child<QComboBox>("FrameChoice")->currentIndex(), 3);
        // The Test Frame is no choice for the tools: the choice stays.
        f.click(Frames::cellIndex(Frames::TestFrame, 0, 0));
        QCOMPARE(f.child<QComboBox>("FrameChoice")->currentIndex(), 3);
    }

    void dragAcrossTheGapBetweenFrames()
    {
        AnimFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.anim()));
        // The events go to the QWindow, not to the grid, so the toolkit finds the widget under the
        // mouse as it does for a user; the positions are therefore in the window's coordinates.
        QWindow* w = f.anim().windowHandle();
        const auto at = [&](int index) { return cellCentreIn(f.grid(), index, &f.anim()); };
        // From frame 1's right column across the gap into frame 2's left, along row 4.
        QTest::mousePress(w, Qt::LeftButton, {}, at(Frames::cellIndex(0, 3, 4)));
        // One move jumps from column 3 of the first frame to column 1 of the second. Columns 4 and
        // 0 in between get no event of their own, yet the drag must include them.
        QTest::mouseMove(w, at(Frames::cellIndex(1, 1, 4)));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at(Frames::cellIndex(1, 1, 4)));
        for (int i = 0; i < Frames::Cells; ++i) {
            const bool passed = i == Frames::cellIndex(0, 3, 4) ||
                                i == Frames::cellIndex(0, 4, 4) ||
                                i == Frames::cellIndex(1, 0, 4) || i == Frames::cellIndex(1, 1, 4);
            // The cells start lit and the drag turns off those it passes, so the two values must
            // differ: lit when not passed, dark when passed.
            QVERIFY2(f.lit(i) != passed, qPrintable(QString::number(i)));
        }
        QCOMPARE(stack(f).count(), 1);
        QCOMPARE(f.state().DataChanged, 1);
    }

    void undoOfAReloadAndOfClearWorkings()
    {
        AnimFixture f;
        // 35 column lines are seven frames of five, and 1000001 sets the top and bottom dot of
        // each column, hence ##### in the first and last row of the picture.
        f.writeFile("LEDAnimUndo.txt", animLines(35, "1000001"));
        draw(f, 2, Pictures[2]);
        f.load("LEDAnimUndo.txt");
        QCOMPARE(drawn(f, 2), QString("##### ..... ..... ..... ..... ..... #####"));
        QCOMPARE(f.state().DataChanged, 0);
        f.press("ClearIt");
        QCOMPARE(drawn(f, 2), QString("..... ..... ..... ..... ..... ..... ....."));
        f.press("UndoIt");
        QCOMPARE(drawn(f, 2), QString("##### ..... ..... ..... ..... ..... #####"));
        QCOMPARE(drawn(f, Frames::TestFrame), QString("##### ##### ##### ##### ##### ##### #####"));
        // The second undo takes back the reload itself. The drawing before it is unsaved work, so
        // DataChanged returns to 1, and nothing remains to undo because draw records no step.
        f.press("UndoIt");
        QCOMPARE(drawn(f, 2), QString(Pictures[2]));
        QCOMPARE(f.state().DataChanged, 1);
        QVERIFY(!f.child<QPushButton>("UndoIt")->isEnabled());
    }
};

// Supplies a main with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnimDraw)
#include "tst_animdraw.moc"
