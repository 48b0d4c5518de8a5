#pragma once

#include "ChainView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

// Where the window goes and how big it is, as X11's -geometry gives it: "WxH", "+X+Y" or
// both ("400x760-0+0"); a negative offset counts from the right or bottom edge. Missing
// parts keep the window's own choice.
struct WindowGeometry
{
    int width = 0; // 0: the window's own size
    int height = 0;
    bool hasPosition = false;
    int x = 0;
    int y = 0;
    bool fromRight = false;
    bool fromBottom = false;
};
// The largest size or offset taken, in pixels.
constexpr int MostGeometry = 100000;
std::optional<WindowGeometry> parseGeometry(const QString& text);
// The top left corner of a frame of `frameSize` placed by `g` on the screen area `screen`.
QPoint placeFrame(const WindowGeometry& g, const QSize& frameSize, const QRect& screen);

// The chain as it would look: its displays in rows like the PC's static screen, PIC1 at the
// top right, boards of four, each cell drawn as 5 x 7 LEDs with its number below. It fills
// the width it is given (as much of the height as the rows need), and the numbers keep a
// size that reads however small the LEDs get.
// It repaints only the displays whose LEDs changed, and looks for changes only as often as
// the scrolling or the animation moves on: with nothing moving it does nothing at all.
class ChainPanel : public QWidget
{
public:
    ChainPanel(const ChainState& state, const ViewSettings& view, const QElapsedTimer& clock,
               QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Looks at the state again (after a byte came): repaints what changed and sets the pace.
    void refresh();
    // Paint events since the window was made: tests read it to see an idle window rest.
    int repaintCount() const { return m_repaints; }

    // How the displays are drawn at the panel's size, in pixels: the LED pitch, a display's
    // box (its number below the LEDs included) and the number's font size.
    struct Layout
    {
        double pitch = 0;
        double cellW = 0;
        double cellH = 0;
        double boardGap = 0;
        double margin = 0;
        int numberPx = 0;
        bool everyNumber = true; // false: only the first display of each board is numbered
        QPointF origin;          // top left of the rows, so they sit centred
    };
    const Layout& layout() const { return m_layout; }
    // Where display d (1 = PIC1) is drawn, its number included.
    QRectF cellRect(int display) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void step();
    void relayout();
    int rows() const;
    QRect cellOnScreen(int display) const;

    const ChainState& m_state;
    ViewSettings m_view;
    const QElapsedTimer& m_clock;
    std::array<CellColumns, 128> m_shown{};
    QTimer m_tick;
    int m_repaints = 0;
    Layout m_layout;
};

// A label that shows the end of a long text (a path) when it has too little room.
class TailLabel : public QLabel
{
public:
    explicit TailLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    QString fullText() const { return m_full; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void fit();
    QString m_full;
};

class ChainWindow : public QWidget
{
public:
    // `clock` is the one the parser's times are taken on; `link` is the path Lumora opens.
    ChainWindow(const ChainState& state, const ViewSettings& view, const QElapsedTimer& clock,
                const QString& link);
    // Shows the latest state and fault.
    void refresh(const QString& lastFault);
    ChainPanel* panel() const { return m_panel; }

private:
    const ChainState& m_state;
    ChainPanel* m_panel;
    QLabel* m_status;
    QLabel* m_fault;
};
