#pragma once

#include "support/FindControl.h"

#include "editor/LedGrid.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

// The LED grid Column1 of a screen and its cells, reached as a user and an assistive tool
// reach them: a click at a cell's centre, the colour painted there, the cell's check box.
inline LedGrid& gridOf(const QObject& screen)
{
    return *findControl<LedGrid>(screen, QStringLiteral("Column1"));
}

inline QPoint cellCentre(const LedGrid& grid, int index)
{
    return grid.cellRect(index).center();
}

// The centre of a cell in the coordinates of a widget above the grid (its window).
inline QPoint cellCentreIn(const LedGrid& grid, int index, const QWidget* in)
{
    return grid.mapTo(in, cellCentre(grid, index));
}

inline void clickCell(LedGrid& grid, int index)
{
    QTest::mouseClick(&grid, Qt::LeftButton, {}, cellCentre(grid, index));
}

// What the grid shows at a cell's centre, read from its painting.
inline QColor paintedColour(LedGrid& grid, int index)
{
    const QImage painted = grid.grab().toImage();
    return painted.pixelColor(cellCentre(grid, index) * painted.devicePixelRatio());
}

// The cell's own accessible interface, as a tool finds it among the grid's children.
inline QAccessibleInterface* accessibleCell(LedGrid& grid, int index)
{
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&grid);
    return g ? g->child(index) : nullptr;
}

inline QString accessibleCellName(LedGrid& grid, int index)
{
    QAccessibleInterface* cell = accessibleCell(grid, index);
    return cell ? cell->text(QAccessible::Name) : QString();
}
