#pragma once

#include <QObject>
#include <QPoint>

#include <vector>

class LedGrid;
class QKeyEvent;
class QMouseEvent;

// How a grid is drawn on, beside a single click: press and drag paints, and the keyboard
// moves a focus cell and toggles it. Everything it changes goes through the grid's click
// (cellClicked), so each editor's click handling (DataChanged, the reminder, the undo step)
// holds for every cell changed.
//
// A drag: press on a cell and move onto another; the first cell toggles as a click does,
// and every cell passed afterwards takes the state the first cell took, once each. A press
// and release on one cell is a click. Keys: the arrows move the focus cell, Space clicks it.
class GridDrawing : public QObject
{
    Q_OBJECT
public:
    explicit GridDrawing(LedGrid& grid);

    // The cell the keyboard acts on; -1 until the grid has had the focus or a click.
    int focusCell() const { return m_focus; }
    void setFocusCell(int index);

signals:
    // A drag began (before its first change) and ended (after its last): one step to undo.
    void strokeStarted();
    void strokeFinished();
    void focusCellChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouse(QMouseEvent* event);
    bool key(QKeyEvent* event);
    void moveTo(QPoint gridPos);
    void pass(int index);
    void endStroke();
    void placeFocusFrame();

    LedGrid& m_grid;
    int m_focus = -1;
    // The grid has the keyboard focus: the focus cell shows its frame.
    bool m_framed = false;
    // The press in progress: its first cell, where the pointer was last, the cells passed.
    int m_pressed = -1;
    QPoint m_last;
    bool m_stroke = false;
    bool m_target = false;
    std::vector<bool> m_passed;
};
