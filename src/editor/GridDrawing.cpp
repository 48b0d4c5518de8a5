#include "editor/GridDrawing.h"

#include "editor/LedGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The visible focus cell: a white frame in the gap around the cell, over the cells but
// never in the way of the mouse.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FocusCell"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int w = LedGrid::Gap;
        const QRect r = rect();
        p.fillRect(r.left(), r.top(), r.width(), w, Qt::white);
        p.fillRect(r.left(), r.bottom() - w + 1, r.width(), w, Qt::white);
        p.fillRect(r.left(), r.top(), w, r.height(), Qt::white);
        p.fillRect(r.right() - w + 1, r.top(), w, r.height(), Qt::white);
    }
};

// Points along a move closer together than half a cell, so a fast move passes every cell
// between its ends.
constexpr int StepPx = LedGrid::CellSize / 2;

} // namespace

GridDrawing::GridDrawing(LedGrid& grid)
    : QObject(&grid), m_grid(grid), m_focusFrame(new FocusFrame(&grid))
{
    setObjectName(QStringLiteral("GridDrawing"));
    grid.setFocusPolicy(Qt::StrongFocus);
    grid.installEventFilter(this);
    for (int i = 0; i < grid.cellCount(); ++i)
        grid.cell(i)->installEventFilter(this);
}

int GridDrawing::cellAt(QPoint p) const
{
    if (p.y() < 0 || p.x() < 0)
        return -1;
    const int row = p.y() / LedGrid::Pitch;
    if (row >= ColumnRows || p.y() - row * LedGrid::Pitch >= LedGrid::CellSize)
        return -1;
    // Columns sit at a fixed pitch within a frame area; frame gaps move later areas right.
    int column = std::min(p.x() / LedGrid::Pitch, m_grid.columns() - 1);
    while (column > 0 && m_grid.columnX(column) > p.x())
        --column;
    const int left = m_grid.columnX(column);
    if (p.x() < left || p.x() >= left + LedGrid::CellSize)
        return -1;
    return LedGrid::cellIndex(column, row);
}

void GridDrawing::setFocusCell(int index)
{
    if (index < 0 || index >= m_grid.cellCount() || index == m_focus)
        return;
    m_focus = index;
    placeFocusFrame();
    emit focusCellChanged(index);
    if (m_grid.hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(m_grid.cell(index), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void GridDrawing::placeFocusFrame()
{
    if (m_focus < 0)
        return;
    const int g = LedGrid::Gap;
    m_focusFrame->setGeometry(m_grid.cell(m_focus)->geometry().adjusted(-g, -g, g, g));
    m_focusFrame->raise();
}

bool GridDrawing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (watched != &m_grid)
            return mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::KeyPress:
        return watched == &m_grid && key(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (watched == &m_grid) {
            if (m_focus < 0)
                setFocusCell(0);
            placeFocusFrame();
            m_focusFrame->show();
            if (QAccessible::isActive()) {
                QAccessibleEvent focus(m_grid.cell(m_focus), QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
        return false;
    case QEvent::FocusOut:
        if (watched == &m_grid) {
            m_focusFrame->hide();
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

bool GridDrawing::mouse(QWidget* cell, QMouseEvent* event)
{
    const QPoint p = cell->mapTo(&m_grid, event->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton)
            return false;
        // A drag whose release never came (the window lost the mouse) ends here.
        if (m_stroke)
            endStroke();
        m_pressed = cellAt(p);
        m_last = p;
        m_passed.assign(static_cast<std::size_t>(m_grid.cellCount()), false);
        if (m_pressed >= 0) {
            m_passed[static_cast<std::size_t>(m_pressed)] = true;
            setFocusCell(m_pressed);
        }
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
        } else if (cellAt(p) == first) {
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
        const int cell = cellAt(m_last + d * k / steps);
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
