#include "editor/LedGrid.h"

#include "editor/GridDrawing.h"
#include "editor/LedCellAccessible.h"
#include "platform/Controls.h"

#include <QAccessible>

#include <QFrame>
#include <QPainter>

QString LedGrid::accessibleNameOf(int index, bool lit) const
{
    const int column = index / ColumnRows;
    const QString state = lit ? QStringLiteral("lit") : QStringLiteral("unlit");
    if (m_shape.frameColumns > 0 && m_shape.areaName)
        return QStringLiteral("%1, column %2, row %3, %4")
            .arg(m_shape.areaName(column / m_shape.frameColumns))
            .arg(column % m_shape.frameColumns)
            .arg(index % ColumnRows)
            .arg(state);
    return QStringLiteral("column %1, row %2, %3").arg(column).arg(index % ColumnRows).arg(state);
}

LedCell::LedCell(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    setObjectName(Controls::arrayName(QStringLiteral("Column1"), index));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedCell::setColour(const QColor& colour)
{
    Controls::markColour(this, colour);
    m_colour = colour;
    update();
}

void LedCell::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_colour);
}

LedGrid::LedGrid(const LedGridShape& shape, QWidget* parent)
    : QWidget(parent), m_shape(shape),
      m_cells(static_cast<std::size_t>(shape.columns * ColumnRows), nullptr),
      m_lit(m_cells.size(), shape.startLit)
{
    setObjectName(QStringLiteral("LedGrid"));
    setFixedSize(columnX(shape.columns - 1) + CellSize, widthOf(ColumnRows));
    const QColor start = shape.startLit ? Rgb::Lit : Rgb::Unlit;
    for (int i = 0; i < cellCount(); ++i) {
        auto* c = new LedCell(i, this);
        c->setGeometry(columnX(i / ColumnRows), (i % ColumnRows) * Pitch, CellSize, CellSize);
        c->setColour(start);
        c->setAccessibleName(accessibleNameOf(i, shape.startLit));
        m_cells[static_cast<std::size_t>(i)] = c;
    }
    m_drawing = new GridDrawing(*this);
    installLedCellAccessible();
}

int LedGrid::columnX(int column) const
{
    const int areas = m_shape.frameColumns > 0 ? column / m_shape.frameColumns : 0;
    return column * Pitch + areas * m_shape.frameGap;
}

void LedGrid::setLit(int index, bool lit)
{
    const auto i = static_cast<std::size_t>(index);
    if (m_lit[i] == lit)
        return;
    m_lit[i] = lit;
    m_cells[i]->setColour(lit ? Rgb::Lit : Rgb::Unlit);
    m_cells[i]->setAccessibleName(accessibleNameOf(index, lit));
    if (QAccessible::isActive()) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(m_cells[i], checked);
        QAccessible::updateAccessibility(&event);
    }
}

void LedGrid::setCells(const std::vector<bool>& cells)
{
    for (int i = 0; i < cellCount() && i < int(cells.size()); ++i)
        setLit(i, cells[static_cast<std::size_t>(i)]);
}

void LedGrid::clearAll()
{
    for (int i = 0; i < cellCount(); ++i)
        setLit(i, false);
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
    for (int r = 0; r < ColumnRows; ++r)
        setLit(cellIndex(column, r), dots[static_cast<std::size_t>(r)]);
}

void LedGrid::copyColumn(int from, int to)
{
    for (int r = 0; r < ColumnRows; ++r)
        setLit(cellIndex(to, r), isLit(cellIndex(from, r)));
}

void LedGrid::insertColumn(int v)
{
    for (int c = columns() - 2; c >= v; --c)
        copyColumn(c, c + 1);
    setColumn(v, ColumnDots{});
}

void LedGrid::deleteColumn(int v)
{
    for (int c = v; c <= columns() - 2; ++c)
        copyColumn(c + 1, c);
    setColumn(columns() - 1, ColumnDots{});
}
