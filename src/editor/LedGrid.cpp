/*
 * Keeps one bool per cell and paints the cells from it. After construction a cell's state is
 * written only in change(), which also tells assistive technology, while its callers gather what
 * to repaint. Column edits build a whole new cell vector and pass it to setCells(), so only cells
 * that differ are announced. Painting and hit testing both rest on columnX(), so a click finds the
 * cell that is drawn there.
 */
#include "editor/LedGrid.h"

#include "editor/GridDrawing.h"
#include "editor/LedGridAccessible.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

LedGrid::LedGrid(const LedGridShape& shape, QWidget* parent)
    : QWidget(parent), m_shape(shape),
      m_lit(static_cast<std::size_t>(shape.columns * ColumnRows), shape.startLit)
{
    setObjectName(QStringLiteral("Column1"));
    // The right edge is that of the last column, with no gap after it: 40 columns in one area give
    // 39 x 16 + 14 = 638 pixels, and 7 rows give 110.
    setFixedSize(columnX(shape.columns - 1) + CellSize, widthOf(ColumnRows));
    m_drawing = new GridDrawing(*this);
    installLedGridAccessible();
}

LedGrid::~LedGrid()
{
    // The drawing goes first: the focus leaves a grid while the widget below it is taken
    // down, and the drawing would frame a cell of a grid that is no more.
    delete m_drawing;
}

int LedGrid::columnX(int column) const
{
    // Each whole area to the left adds one gap: with frameColumns 10 and frameGap 6, column 23
    // starts at 23 x 16 + 2 x 6 = 380. The test keeps 0 from being a divisor.
    const int areas = m_shape.frameColumns > 0 ? column / m_shape.frameColumns : 0;
    return column * Pitch + areas * m_shape.frameGap;
}

QRect LedGrid::cellRect(int index) const
{
    return QRect(columnX(index / ColumnRows), (index % ColumnRows) * Pitch, CellSize, CellSize);
}

int LedGrid::cellAt(QPoint p) const
{
    // Tested before dividing, since division rounds towards zero: y = -5 would count as row 0.
    if (p.y() < 0 || p.x() < 0)
        return -1;
    const int row = p.y() / Pitch;
    // The last 2 pixels of a pitch are gap: y = 30 gives row 1, and 30 - 16 = 14 is past its cell.
    if (row >= ColumnRows || p.y() - row * Pitch >= CellSize)
        return -1;
    // Columns sit at a fixed pitch within a frame area; frame gaps move later areas right.
    int column = std::min(p.x() / Pitch, columns() - 1);
    // The first guess leaves out the frame gaps, so it can be too far right. With areas of 10
    // columns and a gap of 20, x = 170 guesses column 10, which starts at 180, and steps back to
    // column 9.
    while (column > 0 && columnX(column) > p.x())
        --column;
    const int left = columnX(column);
    if (p.x() < left || p.x() >= left + CellSize)
        return -1;
    return cellIndex(column, row);
}

QColor LedGrid::colourOf(int index) const
{
    return isLit(index) ? Rgb::Lit : Rgb::Unlit;
}

QString LedGrid::cellName(int index) const
{
    const int column = index / ColumnRows;
    const QString state = isLit(index) ? QStringLiteral("lit") : QStringLiteral("unlit");
    // Columns count from 0 again in each area: with 10 to an area, column 23 is column 3 of area
    // 2.
    if (m_shape.frameColumns > 0 && m_shape.areaName)
        return QStringLiteral("%1, column %2, row %3, %4")
            .arg(m_shape.areaName(column / m_shape.frameColumns))
            .arg(column % m_shape.frameColumns)
            .arg(index % ColumnRows)
            .arg(state);
    return QStringLiteral("column %1, row %2, %3").arg(column).arg(index % ColumnRows).arg(state);
}

QAccessibleInterface* LedGrid::accessibleCell(int index) const
{
    // Qt's lookup takes a non-const object. Asking the grid's interface for a child makes the
    // cell's interface if there is none yet.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(const_cast<LedGrid*>(this));
    return grid ? grid->child(index) : nullptr;
}

QAccessibleInterface* LedGrid::cellToTell(int index) const
{
    // Without an active tool nothing would hear: no interface is made for it.
    return QAccessible::isActive() ? accessibleCell(index) : nullptr;
}

bool LedGrid::change(int index, bool lit)
{
    const auto i = static_cast<std::size_t>(index);
    if (m_lit[i] == lit)
        return false;
    // Stored before the events go out, because a listener reads the name and state back from the
    // grid.
    m_lit[i] = lit;
    if (QAccessibleInterface* cell = cellToTell(index)) {
        QAccessible::State checked;
        // Marks which state changed, not its new value, so it is set for a cell going dark as
        // well.
        checked.checked = true;
        QAccessibleStateChangeEvent state(cell, checked);
        QAccessible::updateAccessibility(&state);
        // The name ends in "lit" or "unlit", so it changes along with the state.
        QAccessibleEvent name(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
    return true;
}

void LedGrid::setLit(int index, bool lit)
{
    if (change(index, lit))
        update(cellRect(index));
}

void LedGrid::setCells(const std::vector<bool>& cells)
{
    // One repaint of what changed, not one per cell.
    QRect changed;
    // Stops at the shorter of the two: cells beyond a short vector keep their state, and surplus
    // entries are ignored.
    for (int i = 0; i < cellCount() && i < int(cells.size()); ++i)
        if (change(i, cells[static_cast<std::size_t>(i)]))
            changed |= cellRect(i);
    update(changed);
}

void LedGrid::clearAll()
{
    setCells(std::vector<bool>(m_lit.size(), false));
}

ColumnDots LedGrid::column(int column) const
{
    ColumnDots dots{};
    for (int r = 0; r < ColumnRows; ++r)
        dots[static_cast<std::size_t>(r)] = isLit(cellIndex(column, r));
    return dots;
}

void LedGrid::setColumn(int column, const ColumnDots& dots)
{
    QRect changed;
    for (int r = 0; r < ColumnRows; ++r)
        if (change(cellIndex(column, r), dots[static_cast<std::size_t>(r)]))
            changed |= cellRect(cellIndex(column, r));
    update(changed);
}

void LedGrid::insertColumn(int v)
{
    // Edited as a copy: setCells() finds what changed by comparing with m_lit, which must still
    // hold the old cells.
    std::vector<bool> cells = m_lit;
    for (int c = columns() - 2; c >= v; --c)
        for (int r = 0; r < ColumnRows; ++r)
            cells[std::size_t(cellIndex(c + 1, r))] = cells[std::size_t(cellIndex(c, r))];
    for (int r = 0; r < ColumnRows; ++r)
        cells[std::size_t(cellIndex(v, r))] = false;
    setCells(cells);
}

void LedGrid::deleteColumn(int v)
{
    std::vector<bool> cells = m_lit;
    for (int c = v; c <= columns() - 2; ++c)
        for (int r = 0; r < ColumnRows; ++r)
            cells[std::size_t(cellIndex(c, r))] = cells[std::size_t(cellIndex(c + 1, r))];
    for (int r = 0; r < ColumnRows; ++r)
        cells[std::size_t(cellIndex(columns() - 1, r))] = false;
    setCells(cells);
}

QRect LedGrid::frameRect(int index) const
{
    return cellRect(index).adjusted(-Gap, -Gap, Gap, Gap);
}

void LedGrid::setFramedCell(int index)
{
    if (index == m_framed)
        return;
    // The old frame's place is repainted too, or the frame would stay on screen there.
    if (m_framed >= 0)
        update(frameRect(m_framed));
    m_framed = index;
    if (m_framed >= 0)
        update(frameRect(m_framed));
}

void LedGrid::paintEvent(QPaintEvent* event)
{
    // Only the cells the event asks for; the gaps between them show the window behind.
    const QRegion& region = event->region();
    const QRect bounds = event->rect();
    QPainter p(this);
    // The rows the event touches, kept within the grid: bounds from y = 20 to 40 give rows 1 to 2.
    const int firstRow = std::max(bounds.top() / Pitch, 0);
    const int lastRow = std::min(bounds.bottom() / Pitch, ColumnRows - 1);
    for (int c = 0; c < columns(); ++c) {
        const int x = columnX(c);
        if (x > bounds.right())
            break;
        if (x + CellSize <= bounds.left())
            continue;
        for (int r = firstRow; r <= lastRow; ++r) {
            const int i = cellIndex(c, r);
            const QRect cell = cellRect(i);
            // The region may be several separate rectangles, and their bounds can take in cells
            // that need no painting.
            if (region.intersects(cell))
                p.fillRect(cell, colourOf(i));
        }
    }
    // The focus frame: white, in the gap around its cell.
    if (m_framed >= 0) {
        // Drawn after the cells, as four strips one gap thick. QRect's bottom and right are
        // inclusive, hence the + 1: a frame from y = 30, 18 high, ends at 47 and its lower strip
        // starts at 46.
        const QRect f = frameRect(m_framed);
        if (region.intersects(f)) {
            const int w = Gap;
            p.fillRect(f.left(), f.top(), f.width(), w, Qt::white);
            p.fillRect(f.left(), f.bottom() - w + 1, f.width(), w, Qt::white);
            p.fillRect(f.left(), f.top(), w, f.height(), Qt::white);
            p.fillRect(f.right() - w + 1, f.top(), w, f.height(), Qt::white);
        }
    }
}
