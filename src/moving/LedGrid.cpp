/*
 * Builds a field of 40 by 7 clickable cell widgets, records which are lit, and offers reading,
 * copying, inserting and deleting of whole columns on top. The column functions change dots
 * through setLit(), which keeps the record, the cell's colour and its accessible name in step. A
 * click only travels out as cellClicked with the cell's index; no dot changes here in response. A
 * separate function builds a legend of blank columns from the same measures.
 */
#include "moving/LedGrid.h"

#include "platform/Controls.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

static QString cellAccessibleName(int index, bool lit)
{
    // Cells are counted down each column, so index 15 is column 2, row 1, both from 0.
    return QStringLiteral("column %1, row %2, %3")
        .arg(index / Grid::Rows)
        .arg(index % Grid::Rows)
        .arg(lit ? QStringLiteral("lit") : QStringLiteral("unlit"));
}

LedCell::LedCell(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    setObjectName(Controls::arrayName(QStringLiteral("Column1"), index));
    // Qt does not clear the background for this widget, so paintEvent() has to fill the whole cell
    // or old pixels could show.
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

void LedCell::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the mark, and the left release
    // then gives no click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LedCell::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the same cell.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked(m_index);
}

LedGrid::LedGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LedGrid"));
    setFixedSize(widthOf(Grid::Columns), widthOf(Grid::Rows));
    for (int i = 0; i < Grid::Cells; ++i) {
        auto* c = new LedCell(i, this);
        c->setGeometry((i / Grid::Rows) * Pitch, (i % Grid::Rows) * Pitch, CellSize, CellSize);
        // Colour and name are set directly, since setLit() returns early for a cell already
        // recorded as unlit.
        c->setColour(Rgb::Unlit);
        c->setAccessibleName(cellAccessibleName(i, false));
        connect(c, &LedCell::clicked, this, &LedGrid::cellClicked);
        m_cells[static_cast<std::size_t>(i)] = c;
    }
}

void LedGrid::setLit(int index, bool lit)
{
    const auto i = static_cast<std::size_t>(index);
    // An unchanged cell costs no repaint or renaming, which keeps whole-grid and whole-column
    // updates cheap. The index must be 0 to 279.
    if (m_lit[i] == lit)
        return;
    m_lit[i] = lit;
    m_cells[i]->setColour(lit ? Rgb::Lit : Rgb::Unlit);
    m_cells[i]->setAccessibleName(cellAccessibleName(index, lit));
}

void LedGrid::clearAll()
{
    for (int i = 0; i < Grid::Cells; ++i)
        setLit(i, false);
}

ColumnDots LedGrid::column(int column) const
{
    ColumnDots dots{};
    for (int r = 0; r < Grid::Rows; ++r)
        dots[static_cast<std::size_t>(r)] = isLit(Grid::cellIndex(column, r));
    return dots;
}

void LedGrid::setColumn(int column, const ColumnDots& dots)
{
    for (int r = 0; r < Grid::Rows; ++r)
        setLit(Grid::cellIndex(column, r), dots[static_cast<std::size_t>(r)]);
}

void LedGrid::copyColumn(int from, int to)
{
    for (int r = 0; r < Grid::Rows; ++r)
        setLit(Grid::cellIndex(to, r), isLit(Grid::cellIndex(from, r)));
}

void LedGrid::insertColumn(int v)
{
    // Runs from the right so each column is copied before it is overwritten. With v = 37, column
    // 38 goes to 39, 37 goes to 38, and 37 is blanked; the old column 39 is lost. With v = 39
    // nothing moves and the last column is only blanked.
    for (int c = Grid::Columns - 2; c >= v; --c)
        copyColumn(c, c + 1);
    setColumn(v, ColumnDots{});
}

void LedGrid::deleteColumn(int v)
{
    // Runs from the left for the same reason: with v = 37, column 38 goes to 37 and 39 to 38, and
    // the freed column 39 is blanked.
    for (int c = v; c <= Grid::Columns - 2; ++c)
        copyColumn(c + 1, c);
    setColumn(Grid::Columns - 1, ColumnDots{});
}

// Every label and line is a child of the legend, so they are deleted with it, and the legend with
// its parent.
QWidget* makeBlanksLegend(QWidget* parent)
{
    constexpr int Columns = 4;
    constexpr int Top = 18;
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("BlanksLegend"));
    legend->setFixedSize(LedGrid::widthOf(Columns), Top + LedGrid::widthOf(Grid::Rows));
    auto* title = Controls::label(legend, QStringLiteral("Label17"), QStringLiteral("Blanks"));
    title->setGeometry(0, 0, legend->width(), Top - 2);
    title->setAlignment(Qt::AlignCenter);
    for (int i = 1; i <= Columns; ++i) {
        auto* b = Controls::label(legend, Controls::arrayName(QStringLiteral("Blanks"), i),
                                  QString(), Rgb::Unlit);
        b->setAccessibleName(QStringLiteral("blank column %1").arg(i));
        b->setGeometry((i - 1) * LedGrid::Pitch, Top, LedGrid::CellSize,
                       LedGrid::widthOf(Grid::Rows));
    }
    // The row lines cross the blank columns where the grid has its gaps between rows.
    for (int r = 1; r < Grid::Rows; ++r) {
        auto* line = new QFrame(legend);
        line->setObjectName(QStringLiteral("Line%1").arg(r));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(false);
        line->setStyleSheet(QStringLiteral("background-color: #202040;"));
        // Line r fills the gap just above row r, counted from 0: a row starts at a multiple of
        // Pitch, and the Gap pixels before it are empty in the grid.
        line->setGeometry(0, Top + r * LedGrid::Pitch - LedGrid::Gap, legend->width(),
                          LedGrid::Gap);
        line->raise();
    }
    return legend;
}
