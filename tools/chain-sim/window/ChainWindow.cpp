#include "ChainWindow.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A display's proportions, in LED pitches: the LEDs with a rim around them, the room above
// its number, the gap between boards of four and the margin around the rows.
constexpr double CellWidth = 5.8;
constexpr double LedTop = 0.6;
constexpr double AboveNumber = 7.6;
constexpr double BoardGap = 1.2;
constexpr double MarginPitches = 0.8;
constexpr double MinMargin = 3;
constexpr double FullPitch = 5;     // the size the window asks for
constexpr double SmallestPitch = 2; // below this the LEDs can no longer be told apart
constexpr double LargestPitch = 14;
// The numbers read at 8 pixels whatever the LEDs' size, and grow with them up to 13.
constexpr int SmallestNumberPx = 8;
constexpr int LargestNumberPx = 13;

const QColor Lit(0xFF, 0x80, 0x00);
const QColor Unlit(0x40, 0x28, 0x10);
const QColor Board(0x10, 0x30, 0x10);
const QColor Number(0xA0, 0xE0, 0xA0);

int numberPxFor(double pitch)
{
    return qBound(SmallestNumberPx, int(std::lround(1.8 * pitch)), LargestNumberPx);
}

double numberRowFor(int px)
{
    return std::ceil(px * 1.35);
}

} // namespace

std::optional<WindowGeometry> parseGeometry(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d+)x(\\d+))?(?:([+-])(\\d+)([+-])(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch() || text.trimmed().isEmpty())
        return std::nullopt;
    // Sizes and offsets beyond any screen are refused: a number too large for an int would
    // otherwise read as 0, and placing by one near the limit would overflow.
    const auto number = [&](int i, int* value) {
        bool ok = false;
        *value = m.captured(i).toInt(&ok);
        return ok && *value >= 0 && *value <= MostGeometry;
    };
    WindowGeometry g;
    if (m.hasCaptured(1)) {
        if (!number(1, &g.width) || !number(2, &g.height) || g.width == 0 || g.height == 0)
            return std::nullopt;
    }
    if (m.hasCaptured(3)) {
        g.hasPosition = true;
        g.fromRight = m.captured(3) == QLatin1String("-");
        g.fromBottom = m.captured(5) == QLatin1String("-");
        if (!number(4, &g.x) || !number(6, &g.y))
            return std::nullopt;
    }
    return g;
}

QPoint placeFrame(const WindowGeometry& g, const QSize& frameSize, const QRect& screen)
{
    const int x = g.fromRight ? screen.left() + screen.width() - frameSize.width() - g.x
                              : screen.left() + g.x;
    const int y = g.fromBottom ? screen.top() + screen.height() - frameSize.height() - g.y
                               : screen.top() + g.y;
    return {x, y};
}

ChainPanel::ChainPanel(const ChainState& state, const ViewSettings& view,
                       const QElapsedTimer& clock, QWidget* parent)
    : QWidget(parent), m_state(state), m_view(view), m_clock(clock)
{
    setObjectName(QStringLiteral("ChainPanel"));
    setAccessibleName(QStringLiteral("display chain"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view.displays = qBound(1, m_view.displays, int(m_shown.size()));
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, [this] { step(); });
    refresh();
}

int ChainPanel::rows() const
{
    const int cols = qMax(1, m_view.columns);
    return (m_view.displays + cols - 1) / cols;
}

namespace {

// The panel's width and height at LED pitch p for `cols` columns and `rows` rows.
QSizeF extentAt(double p, int cols, int rows)
{
    const double margin = qMax(MinMargin, MarginPitches * p);
    const double w = 2 * margin + cols * CellWidth * p + ((cols - 1) / 4) * BoardGap * p;
    const double h = 2 * margin + rows * (AboveNumber * p + numberRowFor(numberPxFor(p)));
    return {w, h};
}

} // namespace

QSize ChainPanel::sizeHint() const
{
    return extentAt(FullPitch, qMax(1, m_view.columns), rows()).toSize();
}

QSize ChainPanel::minimumSizeHint() const
{
    const QSizeF s = extentAt(SmallestPitch, qMax(1, m_view.columns), rows());
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void ChainPanel::relayout()
{
    const int cols = qMax(1, m_view.columns);
    const int rowCount = rows();
    // The largest pitch at which the rows fit both ways; the extent grows with the pitch, so
    // halving finds it to a hundredth of a pixel.
    double lo = 0.5, hi = LargestPitch;
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        const QSizeF e = extentAt(mid, cols, rowCount);
        (e.width() <= width() && e.height() <= height() ? lo : hi) = mid;
    }
    Layout l;
    l.pitch = lo;
    l.cellW = CellWidth * lo;
    l.numberPx = numberPxFor(lo);
    l.cellH = AboveNumber * lo + numberRowFor(l.numberPx);
    l.boardGap = BoardGap * lo;
    l.margin = qMax(MinMargin, MarginPitches * lo);
    const QSizeF e = extentAt(lo, cols, rowCount);
    // Centred across; at the top, so the status below stays close to the displays.
    l.origin = QPointF(l.margin + (width() - e.width()) / 2, l.margin);
    QFont f = font();
    f.setPixelSize(l.numberPx);
    const int widest = QFontMetrics(f).horizontalAdvance(QString::number(m_view.displays));
    // Numbers that would run into each other are given to the first display of each board.
    l.everyNumber = widest + 3 <= l.cellW;
    m_layout = l;
}

QRectF ChainPanel::cellRect(int display) const
{
    const Layout& l = m_layout;
    const int cols = qMax(1, m_view.columns);
    const int row = (display - 1) / cols;
    const int fromRight = (display - 1) % cols;
    // Boards hold displays 1-4, 5-8, ...: a gap where one board ends within the row.
    int gaps = 0;
    for (int k = 1; k <= fromRight; ++k)
        if ((display - k) % 4 == 0)
            ++gaps;
    const double rowWidth = cols * l.cellW + ((cols - 1) / 4) * l.boardGap;
    const double x = l.origin.x() + rowWidth - (fromRight + 1) * l.cellW - gaps * l.boardGap;
    return {x, l.origin.y() + row * l.cellH, l.cellW, l.cellH};
}

QRect ChainPanel::cellOnScreen(int display) const
{
    return cellRect(display).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void ChainPanel::refresh()
{
    step();
    const int period = changePeriodMs(m_state, m_view);
    if (period <= 0) {
        m_tick.stop();
    } else if (!m_tick.isActive() || m_tick.interval() != period) {
        m_tick.start(period);
    }
}

void ChainPanel::step()
{
    const qint64 now = m_clock.elapsed();
    for (int d = 1; d <= m_view.displays; ++d) {
        const CellColumns cell = displayShows(m_state, d, m_view, now);
        if (cell != m_shown[size_t(d - 1)]) {
            m_shown[size_t(d - 1)] = cell;
            update(cellOnScreen(d));
        }
    }
}

void ChainPanel::resizeEvent(QResizeEvent*)
{
    relayout();
    update();
}

void ChainPanel::paintEvent(QPaintEvent* event)
{
    ++m_repaints;
    const Layout& l = m_layout;
    QPainter p(this);
    // Small LEDs read best as crisp squares; from 4 pixels on they are drawn round.
    const bool round = l.pitch >= 4;
    p.setRenderHint(QPainter::Antialiasing, round);
    QFont f = font();
    f.setPixelSize(l.numberPx);
    p.setFont(f);
    const double rim = qMax(1.0, 0.15 * l.pitch);
    const double led = qMax(1.0, 0.8 * l.pitch);
    for (int d = 1; d <= m_view.displays; ++d) {
        if (!event->rect().intersects(cellOnScreen(d)))
            continue;
        const QRectF cell = cellRect(d);
        const QPointF o = cell.topLeft();
        p.fillRect(
            QRectF(o.x() + rim, o.y() + rim, cell.width() - 2 * rim, AboveNumber * l.pitch - rim),
            Board);
        const CellColumns& shown = m_shown[size_t(d - 1)];
        p.setPen(Qt::NoPen);
        const double left = o.x() + (cell.width() - 5 * l.pitch) / 2;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 7; ++r) {
                const QRectF dot(left + c * l.pitch + (l.pitch - led) / 2,
                                 o.y() + LedTop * l.pitch + r * l.pitch, led, led);
                const QColor colour = (shown[size_t(c)] >> r) & 1 ? Lit : Unlit;
                if (round) {
                    p.setBrush(colour);
                    p.drawEllipse(dot);
                } else {
                    p.fillRect(dot, colour);
                }
            }
        if (l.everyNumber || (d - 1) % 4 == 0) {
            p.setPen(Number);
            p.drawText(QRectF(o.x() - l.boardGap, o.y() + AboveNumber * l.pitch,
                              cell.width() + 2 * l.boardGap, cell.height() - AboveNumber * l.pitch),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(d));
        }
    }
}

TailLabel::TailLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TailLabel::setFullText(const QString& text)
{
    m_full = text;
    setToolTip(text);
    fit();
}

QSize TailLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("...")),
            QLabel::minimumSizeHint().height()};
}

void TailLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void TailLabel::fit()
{
    setText(fontMetrics().elidedText(m_full, Qt::ElideLeft, qMax(0, contentsRect().width())));
}

namespace {

// A rate or sync byte that has not come yet is shown as such, not as a number.
QString received(int value, const QString& text)
{
    return value < 0 ? QStringLiteral("not received yet") : text;
}

} // namespace

ChainWindow::ChainWindow(const ChainState& state, const ViewSettings& view,
                         const QElapsedTimer& clock, const QString& link)
    : m_state(state)
{
    setObjectName(QStringLiteral("ChainWindow"));
    // The title keeps to the link's name: a window manager cuts a long title in the middle,
    // so the whole path goes into the window, where its end always shows.
    setWindowTitle(QStringLiteral("Display chain - %1").arg(QFileInfo(link).fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* linkLabel = new TailLabel(this);
    linkLabel->setObjectName(QStringLiteral("ChainLink"));
    linkLabel->setFullText(QStringLiteral("Link: %1").arg(link));
    m_panel = new ChainPanel(state, view, clock, this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ChainStatus"));
    m_status->setWordWrap(true);
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("ChainFault"));
    m_fault->setWordWrap(true);
    layout->addWidget(linkLabel);
    layout->addWidget(m_panel, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_fault);
    refresh({});
}

void ChainWindow::refresh(const QString& lastFault)
{
    const ChainState& s = m_state;
    m_panel->refresh();
    const QString sync = s.syncByte == 9   ? QStringLiteral("on")
                         : s.syncByte == 8 ? QStringLiteral("off")
                                           : QStringLiteral("not received yet");
    // QLabel repaints only when its text really changes.
    m_status->setText(
        QStringLiteral("Line %1, mode bytes (20): %2\nMoving %3, animation %4, static %5\n"
                       "Scroll rate %6, animation rate %7, sync %8\nAnswers %9, dropped %10")
            .arg(s.lineOpen ? QStringLiteral("open") : QStringLiteral("closed"))
            .arg(s.modeCommands)
            .arg(modeStateName(s.moving), modeStateName(s.animation), modeStateName(s.statics))
            .arg(received(s.scrollRate, QString::number(s.scrollRate)))
            .arg(received(playedAnimationRate(s), QString::number(playedAnimationRate(s))))
            .arg(sync)
            .arg(s.answersSent)
            .arg(s.answersDropped));
    m_fault->setText(
        s.faults == 0
            ? QStringLiteral("No protocol faults")
            : QStringLiteral("Protocol faults: %1, last: %2").arg(s.faults).arg(lastFault));
}
