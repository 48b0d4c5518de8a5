#pragma once

#include "protocol/ColumnCode.h"

#include <QColor>
#include <QWidget>

#include <vector>

class GridDrawing;
class QAccessibleInterface;

// What a grid looks like: its columns of 7 cells, how they group into frame areas, and
// whether the cells start lit.
struct LedGridShape
{
    int columns = 40;
    // Columns per frame area, 0 for one area; frameGap is the extra room between two areas.
    int frameColumns = 0;
    int frameGap = 0;
    bool startLit = false;
    // The name of frame area a for assistive tools ("frame 1", ...): a cell is then named by
    // its area and its column within it. None: by its column in the whole grid.
    QString (*areaName)(int area) = nullptr;
};

// An LED grid Column1: columns of 7 cells, cell index = 7 x column + row, each cell lit
// (#FF8000) or unlit (#E0E0E0). A click on a cell is reported by cellClicked; what it does to
// the document is the editor's handler (mostly toggle()). Inserting and deleting columns
// shift what the cells show, and repaint once what changed.
//
// The grid is one widget that paints its cells itself: hundreds of cell widgets made every
// start-up slow and every repaint deep. A changed cell repaints only its own square. To
// assistive technology each cell is still a check box of its own, a child of the grid's
// accessible interface, made only when a tool asks for it (LedGridAccessible.h).
class LedGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellSize = 14;
    static constexpr int Gap = 2;
    static constexpr int Pitch = CellSize + Gap;
    // Width of n grid columns on screen, without the gap after the last one.
    static constexpr int widthOf(int columns) { return columns * Pitch - Gap; }
    static constexpr int cellIndex(int column, int row) { return ColumnRows * column + row; }

    explicit LedGrid(const LedGridShape& shape, QWidget* parent = nullptr);
    ~LedGrid() override;

    const LedGridShape& shape() const { return m_shape; }
    int columns() const { return m_shape.columns; }
    int cellCount() const { return int(m_lit.size()); }
    // Left edge of a column, frame gaps included.
    int columnX(int column) const;
    // Where a cell lies in the grid, and the cell under a point of the grid (-1 in a gap or
    // outside).
    QRect cellRect(int index) const;
    int cellAt(QPoint gridPos) const;

    bool isLit(int index) const { return m_lit[static_cast<std::size_t>(index)]; }
    // The colour the cell shows.
    QColor colourOf(int index) const;
    // Every cell's state in index order, and all of them set at once (undo and redo).
    const std::vector<bool>& cells() const { return m_lit; }
    void setCells(const std::vector<bool>& cells);
    void setLit(int index, bool lit);
    void toggle(int index) { setLit(index, !isLit(index)); }
    void clearAll();

    ColumnDots column(int column) const;
    void setColumn(int column, const ColumnDots& dots);
    std::uint8_t codeOf(int column) const { return graphicsCode(this->column(column)); }

    // Shifts columns v..n-2 one place right (from the right edge down, so nothing is
    // overwritten before it is copied); the last column is lost and column v blanked.
    void insertColumn(int v);
    // Shifts columns v+1..n-1 one place left (from v up); the last column is blanked.
    void deleteColumn(int v);

    // Drag painting, the keyboard's focus cell and their signals.
    GridDrawing& drawing() const { return *m_drawing; }
    // A click on a cell, from the mouse, the keyboard, a drag or assistive technology.
    void click(int index) { emit cellClicked(index); }

    // The cell the white focus frame is drawn around, -1 while none is (GridDrawing places
    // it while the grid has the keyboard focus).
    int framedCell() const { return m_framed; }
    void setFramedCell(int index);

    // What assistive tools call a cell: "column 3, row 2, lit", or "frame 1, column 3, row 2,
    // lit" when the areas are named.
    QString cellName(int index) const;
    // The cell as assistive technology sees it (a check box, child of the grid's interface).
    QAccessibleInterface* accessibleCell(int index) const;
    // The cell to tell assistive technology about when it changes or takes the keyboard's
    // focus: nullptr while no tool is active.
    QAccessibleInterface* cellToTell(int index) const;

signals:
    void cellClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sets one cell and tells assistive technology; false when it already was so. The
    // caller repaints.
    bool change(int index, bool lit);
    QRect frameRect(int index) const;

    LedGridShape m_shape;
    std::vector<bool> m_lit;
    GridDrawing* m_drawing = nullptr;
    int m_framed = -1;
};
