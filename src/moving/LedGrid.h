#pragma once

#include "moving/GraphicsCode.h"

#include <QLabel>
#include <QWidget>

#include <array>

// One LED cell: a square that paints its colour and reports a mouse click. It is a plain
// widget rather than a label: 280 of them are built at every start-up.
class LedCell : public QWidget
{
    Q_OBJECT
public:
    LedCell(int index, QWidget* parent);

    void setColour(const QColor& colour);

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index;
    QColor m_colour;
    bool m_pressed = false;
};

// The 40 x 7 LED grid Column1(0..279) of the main screen. Cells are copied one by one, so
// inserting and deleting columns work on what the cells show.
class LedGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellSize = 14;
    static constexpr int Gap = 2;
    static constexpr int Pitch = CellSize + Gap;
    // Width of n grid columns on screen, without the gap after the last one.
    static constexpr int widthOf(int columns) { return columns * Pitch - Gap; }

    explicit LedGrid(QWidget* parent = nullptr);

    bool isLit(int index) const { return m_lit[static_cast<std::size_t>(index)]; }
    void setLit(int index, bool lit);
    void toggle(int index) { setLit(index, !isLit(index)); }
    void clearAll();

    ColumnDots column(int column) const;
    void setColumn(int column, const ColumnDots& dots);
    std::uint8_t codeOf(int column) const { return graphicsCode(this->column(column)); }

    // Copying column a to column b gives each cell of b the state of a's cell in that row.
    void copyColumn(int from, int to);
    // Shifts columns v..38 one place right (from the right edge down, so nothing is
    // overwritten before it is copied); column 39 is lost and column v blanked.
    void insertColumn(int v);
    // Shifts columns v+1..39 one place left (from v up); column 39 is blanked.
    void deleteColumn(int v);

    LedCell* cell(int index) const { return m_cells[static_cast<std::size_t>(index)]; }

signals:
    void cellClicked(int index);

private:
    std::array<LedCell*, Grid::Cells> m_cells{};
    std::array<bool, Grid::Cells> m_lit{};
};

// The fixed legend beside the grid: "Blanks" over four unlit columns with row lines.
QWidget* makeBlanksLegend(QWidget* parent);
