// A drag across the whole LED grid of the main screen (all 280 cells, column by column) with
// the window shown: the time from each pointer move entering the toolkit to the grid painted
// again, beside two baselines in the same run: the same moves with no button held (the
// toolkit's delivery of a move, nothing changes), and a bare widget of the grid's size that
// repaints one cell-sized square per move (the least a drag that paints a cell can cost).
// The goal is well under a 60 Hz frame (16.7 ms); under 1 ms per move event.
// Usage: bench_grid_drag [RUNS] [--shot FILE.png]
#include "moving/MovingFixture.h"

#include "editor/GridHistory.h"
#include "editor/LedGrid.h"
#include "moving/MovingGrid.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The bare baseline: paints the square under the pointer while a button is held.
class BareGrid : public QWidget
{
public:
    BareGrid()
    {
        setFixedSize(LedGrid::widthOf(Grid::Columns), LedGrid::widthOf(Grid::Rows));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        m_at = e->position().toPoint();
        update(QRect(m_at / LedGrid::Pitch * LedGrid::Pitch,
                     QSize(LedGrid::CellSize, LedGrid::CellSize)));
    }
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), ++m_paints % 2 ? Rgb::Lit : Rgb::Unlit);
    }

private:
    QPoint m_at;
    int m_paints = 0;
};

// Counts the grid's paint events and the area they cover, in cells' worth of pixels, to show
// that each drag repaints what it changes and no more.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->inherits("LedGrid")) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

struct Figures
{
    double median = 0, p90 = 0, max = 0;
};

Figures figures(std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10], us.back()};
}

// Each move is timed from handing it to the toolkit to the end of the paint it causes
// (QTest processes the events, the repaint included, before it returns).
void drag(QWindow* window, const std::vector<QPoint>& path, bool held, std::vector<double>& us)
{
    if (held)
        QTest::mousePress(window, Qt::LeftButton, {}, path.front());
    QElapsedTimer t;
    for (std::size_t i = 1; i < path.size(); ++i) {
        t.start();
        QTest::mouseMove(window, path[i]);
        us.push_back(double(t.nsecsElapsed()) / 1000.0);
    }
    if (held)
        QTest::mouseRelease(window, Qt::LeftButton, {}, path.back());
}

// Down column 0, up column 1, and so on: every cell's centre once, in window coordinates.
std::vector<QPoint> serpentine(QWidget* window, const LedGrid& grid)
{
    std::vector<QPoint> path;
    for (int c = 0; c < Grid::Columns; ++c)
        for (int k = 0; k < Grid::Rows; ++k) {
            const int r = c % 2 ? Grid::Rows - 1 - k : k;
            path.push_back(grid.mapTo(window, grid.cellRect(Grid::cellIndex(c, r)).center()));
        }
    return path;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 21;
    QString shot;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--shot" && i + 1 < argc)
            shot = QString::fromLocal8Bit(argv[++i]);
        else
            runs = std::max(1, atoi(argv[i]));
    }

    MovingFixture f;
    if (!QTest::qWaitForWindowExposed(&f.window))
        return 2;
    LedGrid& grid = f.moving->grid();
    const std::vector<QPoint> path = serpentine(&f.window, grid);
    QWindow* window = f.window.windowHandle();

    BareGrid bare;
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return 2;
    std::vector<QPoint> barePath;
    for (int c = 0; c < Grid::Columns; ++c)
        for (int r = 0; r < Grid::Rows; ++r)
            barePath.push_back(QPoint(c * LedGrid::Pitch + 7, r * LedGrid::Pitch + 7));

    std::vector<double> dragUs, hoverUs, bareUs;
    int litAfter = 0;
    PaintCounter counter;
    app.installEventFilter(&counter);
    int gridPaints = 0;
    double cellsPainted = 0;
    for (int run = 0; run < runs + 1; ++run) {
        grid.clearAll();
        QApplication::processEvents();
        std::vector<double> d, h, b;
        counter.paints = 0;
        counter.pixels = 0;
        drag(window, path, true, d);
        gridPaints = counter.paints;
        cellsPainted = double(counter.pixels) / (LedGrid::CellSize * LedGrid::CellSize);
        litAfter = int(std::count(grid.cells().begin(), grid.cells().end(), true));
        drag(window, path, false, h);
        drag(bare.windowHandle(), barePath, true, b);
        if (run == 0)
            continue; // warm-up
        dragUs.insert(dragUs.end(), d.begin(), d.end());
        hoverUs.insert(hoverUs.end(), h.begin(), h.end());
        bareUs.insert(bareUs.end(), b.begin(), b.end());
    }
    if (!shot.isEmpty())
        f.window.grab().save(shot);

    const Figures d = figures(dragUs), h = figures(hoverUs), b = figures(bareUs);
    std::printf("drag across the grid: %d runs of %zu move events, %d of %d cells lit after each "
                "drag, %d grid paints in a drag covering %.0f cells' worth of pixels, %lld undo "
                "steps\n",
                runs, path.size() - 1, litAfter, Grid::Cells, gridPaints, cellsPainted,
                static_cast<long long>(f.moving->history().stack().count()));
    std::printf("per move event, microseconds   median      p90      max\n");
    std::printf("  drag painting (program)   %9.1f %8.1f %8.1f\n", d.median, d.p90, d.max);
    std::printf("  moves, no button held     %9.1f %8.1f %8.1f\n", h.median, h.p90, h.max);
    std::printf("  bare widget, one square   %9.1f %8.1f %8.1f\n", b.median, b.p90, b.max);
    std::printf("ratio drag / bare (medians): %.2f\n", d.median / b.median);
    return 0;
}
