/*
 * Checks undo and redo of cell edits through GridHistory, which is given three callbacks: read the
 * cells, write them, and report an undo or redo. Each test makes a Screen, edits its cells inside
 * record or between begin and end, then drives the QUndoStack and compares the cells as text. The
 * last test works the same stack through buttons and shortcuts in a real window, where a text box
 * keeps its own undo.
 */
#include "editor/GridHistory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Cells held in a plain vector, as a screen's grid holds them, and a count of the edits that
// undo and redo report.
struct Screen
{
    // The parentheses ask for ten unlit cells; braces would be read as a list of elements.
    GridHistory::Cells cells = GridHistory::Cells(10, false);
    int edits = 0;
    // The callbacks hold this Screen's address, so it must not be copied or moved.
    GridHistory history{[this] { return cells; },
                        [this](const GridHistory::Cells& c) { cells = c; }, [this] { ++edits; }};

    // There is no range check: i must be 0 to 9.
    void toggle(int i) { cells[std::size_t(i)] = !cells[std::size_t(i)]; }
    QString shown() const
    {
        QString s;
        for (bool lit : cells)
            s += lit ? '#' : '.';
        return s;
    }
};

} // namespace

class TestGridHistory : public QObject
{
    Q_OBJECT
private slots:
    void stepsAreUndoneAndRedoneInOrder()
    {
        Screen s;
        s.history.record("click", [&] { s.toggle(0); });
        s.history.record("click", [&] { s.toggle(3); });
        QCOMPARE(s.shown(), "#..#......");
        QCOMPARE(s.edits, 0); // the edit itself reports through its own handler
        s.history.stack().undo();
        QCOMPARE(s.shown(), "#.........");
        s.history.stack().undo();
        QCOMPARE(s.shown(), "..........");
        QVERIFY(!s.history.stack().canUndo());
        s.history.stack().redo();
        s.history.stack().redo();
        QCOMPARE(s.shown(), "#..#......");
        QCOMPARE(s.edits, 4);
    }

    void aStepSpanningEventsIsOneStep()
    {
        Screen s;
        s.history.begin("drag");
        s.toggle(1);
        s.history.record("paint", [&] { s.toggle(2); }); // joins the drag
        s.toggle(3);
        s.history.end();
        // The step keeps the name given to begin; the inner record adds neither a step nor its own
        // name.
        QCOMPARE(s.history.stack().count(), 1);
        QCOMPARE(s.history.stack().undoText(), "drag");
        s.history.stack().undo();
        // Cells 1 and 3 were changed without telling the history, so the step has to come from the
        // cells as read at begin and at end.
        QCOMPARE(s.shown(), "..........");
    }

    void undoPutsBackOnlyWhatTheStepChanged()
    {
        Screen s;
        s.history.record("click", [&] { s.toggle(1); });
        s.toggle(8); // no step: painted by something else
        s.history.stack().undo();
        // Cell 8 stays lit because the step covers cell 1 alone; putting back a whole saved grid
        // would fail here.
        QCOMPARE(s.shown(), "........#.");
        s.toggle(8);
        s.history.stack().redo();
        QCOMPARE(s.shown(), ".#........");
    }

    void anEditThatChangesNothingLeavesNoStep()
    {
        Screen s;
        // The cells are unlit already, so they are equal before and after the edit.
        s.history.record("clear", [&] { s.cells.assign(10, false); });
        QCOMPARE(s.history.stack().count(), 0);
        // A new edit after an undo drops what could be redone.
        s.history.record("click", [&] { s.toggle(5); });
        s.history.stack().undo();
        s.history.record("click", [&] { s.toggle(6); });
        QVERIFY(!s.history.stack().canRedo());
        QCOMPARE(s.shown(), "......#...");
    }

    void buttonsAndKeysFollowTheStack()
    {
        Screen s;
        // Declared after the Screen, so the buttons in the window are destroyed before the history
        // they act on.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QPushButton* undo = s.history.makeUndoButton(&window);
        QPushButton* redo = s.history.makeRedoButton(&window);
        auto* text = new QLineEdit(&window);
        auto* other = new QPushButton("other", &window);
        layout->addWidget(other);
        layout->addWidget(undo);
        layout->addWidget(redo);
        layout->addWidget(text);
        s.history.addShortcuts(&window);
        window.show();
        window.activateWindow();
        // Window shortcuts fire only in the active window, so the keys below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(undo->objectName(), "UndoIt");
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        s.history.record("click", [&] { s.toggle(0); });
        QVERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(s.shown(), "..........");
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(s.shown(), "#.........");

        // Disabling a focused button passes the focus on, perhaps to the text box, which would
        // then take the keys.
        other->setFocus();
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.shown(), "..........");
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.shown(), "#.........");
        // Undo then redo leaves cell 0 lit with its step ready to undo, so an undo key that
        // slipped past the text box below would show.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.shown(), "#.........");

        // In a text box the keys undo and redo the typing, not the cells.
        text->setFocus();
        QTest::keyClicks(text, "ab");
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.shown(), "#.........");
        // One undo takes back both letters, as QLineEdit joins typing in a row into one step.
        QCOMPARE(text->text(), QString());
        QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(text->text(), "ab");
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(text->text(), "ab");
        QCOMPARE(s.shown(), "#.........");
        // The stack still stands at its last step, so no key typed in the box has left it undone.
        QVERIFY(!s.history.stack().canRedo());
    }
};

QTEST_MAIN(TestGridHistory)
#include "tst_gridhistory.moc"
