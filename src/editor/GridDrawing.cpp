#include "editor/GridDrawing.h"

#include "editor/LedGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Points along a move closer together than half a cell, so a fast move passes every cell
// between its ends.
constexpr int StepPx = LedGrid::CellSize / 2;

} // namespace

GridDrawing::GridDrawing(LedGrid& grid) : QObject(&grid), m_grid(grid)
{
    setObjectName(QStringLiteral("GridDrawing"));
    grid.setFocusPolicy(Qt::StrongFocus);
    grid.installEventFilter(this);
}

void GridDrawing::setFocusCell(int index)
{
    if (index < 0 || index >= m_grid.cellCount() || index == m_focus)
        return;
    m_focus = index;
    placeFocusFrame();
    emit focusCellChanged(index);
    if (m_grid.hasFocus())
        if (QAccessibleInterface* cell = m_grid.cellToTell(index)) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
}

void GridDrawing::placeFocusFrame()
{
    m_grid.setFramedCell(m_framed ? m_focus : -1);
}

bool GridDrawing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return watched == &m_grid && mouse(static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return watched == &m_grid && key(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (watched == &m_grid) {
            if (m_focus < 0)
                setFocusCell(0);
            m_framed = true;
            placeFocusFrame();
            if (QAccessibleInterface* cell = m_grid.cellToTell(m_focus)) {
                QAccessibleEvent focus(cell, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
        return false;
    case QEvent::FocusOut:
        if (watched == &m_grid) {
            m_framed = false;
            placeFocusFrame();
            // The window lost the mouse with the focus: a drag in progress ends here.
            if (m_stroke)
                endStroke();
            m_pressed = -1;
        }
        return false;
    default:
        return false;
    }
}

bool GridDrawing::mouse(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton)
            return false;
        // A drag whose release never came (the window lost the mouse) ends here.
        if (m_stroke)
            endStroke();
        // A press in a gap between the cells draws nothing, and neither does its drag.
        m_pressed = m_grid.cellAt(p);
        if (m_pressed < 0)
            return false;
        m_last = p;
        m_passed.assign(static_cast<std::size_t>(m_grid.cellCount()), false);
        m_passed[static_cast<std::size_t>(m_pressed)] = true;
        setFocusCell(m_pressed);
        m_grid.setFocus(Qt::MouseFocusReason);
        return true;
    }
    case QEvent::MouseMove:
        if (m_pressed < 0 || !(event->buttons() & Qt::LeftButton))
            return false;
        moveTo(p);
        return true;
    case QEvent::MouseButtonRelease: {
        if (event->button() != Qt::LeftButton || m_pressed < 0)
            return false;
        const int first = m_pressed;
        if (m_stroke) {
            moveTo(p);
            endStroke();
        } else if (m_grid.cellAt(p) == first) {
            // A press and a release on the same cell: the click.
            m_grid.click(first);
        }
        m_pressed = -1;
        return true;
    }
    default:
        return false;
    }
}

void GridDrawing::moveTo(QPoint p)
{
    const QPoint d = p - m_last;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y())) / StepPx + 1;
    for (int k = 1; k <= steps; ++k) {
        const int cell = m_grid.cellAt(m_last + d * k / steps);
        if (cell >= 0)
            pass(cell);
    }
    m_last = p;
}

void GridDrawing::pass(int index)
{
    if (!m_stroke) {
        if (index == m_pressed)
            return;
        // The pointer reached a second cell: the press becomes a drag. The first cell
        // toggles as a click would, and gives the state that every cell passed takes.
        m_stroke = true;
        emit strokeStarted();
        m_grid.click(m_pressed);
        m_target = m_grid.isLit(m_pressed);
    }
    const auto i = static_cast<std::size_t>(index);
    if (m_passed[i])
        return;
    m_passed[i] = true;
    // A cell in the other state toggles as a click, which gives it the first cell's state.
    if (m_grid.isLit(index) != m_target)
        m_grid.click(index);
}

void GridDrawing::endStroke()
{
    m_stroke = false;
    emit strokeFinished();
}

bool GridDrawing::key(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int focus = std::max(m_focus, 0);
    int column = focus / ColumnRows;
    int row = focus % ColumnRows;
    switch (event->key()) {
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, m_grid.columns() - 1);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, ColumnRows - 1);
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            setFocusCell(focus);
            m_grid.click(focus);
        }
        return true;
    default:
        return false;
    }
    setFocusCell(LedGrid::cellIndex(column, row));
    if (m_focus == focus) // a bound: the frame still shows where the focus is
        placeFocusFrame();
    return true;
}
