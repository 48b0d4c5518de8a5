#include "ChainWindow.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int Pitch = 5;              // pixels from one LED to the next, at full size
constexpr int CellW = 5 * Pitch + 6;  // a display with its margin
constexpr int CellH = 7 * Pitch + 18; // room for the display number below
constexpr int BoardGap = 8;           // between boards of four
constexpr int Margin = 10;
constexpr double SmallestScale = 0.4; // below this the LEDs can no longer be told apart

const QColor Lit(0xFF, 0x80, 0x00);
const QColor Unlit(0x40, 0x28, 0x10);
const QColor Board(0x10, 0x30, 0x10);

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

QPoint ChainPanel::cellOrigin(int display) const
{
    const int cols = qMax(1, m_view.columns);
    const int row = (display - 1) / cols;
    const int fromRight = (display - 1) % cols;
    // Boards hold displays 1-4, 5-8, ...: a gap where one board ends within the row.
    int gaps = 0;
    for (int k = 1; k <= fromRight; ++k)
        if ((display - k) % 4 == 0)
            ++gaps;
    const int rowWidth = cols * CellW + ((cols - 1) / 4) * BoardGap;
    const int x = Margin + rowWidth - (fromRight + 1) * CellW - gaps * BoardGap;
    return {x, Margin + row * CellH};
}

QSize ChainPanel::sizeHint() const
{
    const int cols = qMax(1, m_view.columns);
    const int rows = (m_view.displays + cols - 1) / cols;
    return {2 * Margin + cols * CellW + ((cols - 1) / 4) * BoardGap, 2 * Margin + rows * CellH};
}

QSize ChainPanel::minimumSizeHint() const
{
    const QSize full = sizeHint();
    return {int(std::ceil(full.width() * SmallestScale)),
            int(std::ceil(full.height() * SmallestScale))};
}

double ChainPanel::scale() const
{
    const QSize full = sizeHint();
    return qMin(double(width()) / full.width(), double(height()) / full.height());
}

QPointF ChainPanel::offset() const
{
    const QSize full = sizeHint();
    const double s = scale();
    return {(width() - full.width() * s) / 2, (height() - full.height() * s) / 2};
}

QRect ChainPanel::cellOnScreen(int display) const
{
    const double s = scale();
    const QPointF o = offset();
    const QRectF r(o + QPointF(cellOrigin(display)) * s, QSizeF(CellW, CellH) * s);
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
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
    update();
}

void ChainPanel::paintEvent(QPaintEvent* event)
{
    ++m_repaints;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(offset());
    const double s = scale();
    p.scale(s, s);
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    for (int d = 1; d <= m_view.displays; ++d) {
        if (!event->rect().intersects(cellOnScreen(d)))
            continue;
        const QPoint o = cellOrigin(d);
        p.fillRect(QRect(o, QSize(CellW - 2, CellH - 4)), Board);
        const CellColumns& cell = m_shown[size_t(d - 1)];
        p.setPen(Qt::NoPen);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 7; ++r) {
                p.setBrush((cell[size_t(c)] >> r) & 1 ? Lit : Unlit);
                p.drawEllipse(
                    QRect(o.x() + 3 + c * Pitch, o.y() + 3 + r * Pitch, Pitch - 1, Pitch - 1));
            }
        p.setPen(QColor(0x80, 0xC0, 0x80));
        p.drawText(QRect(o.x(), o.y() + 7 * Pitch + 3, CellW - 2, 12), Qt::AlignCenter,
                   QString::number(d));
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
            .arg(received(s.animationRate, QString::number(s.animationRate)))
            .arg(sync)
            .arg(s.answersSent)
            .arg(s.answersDropped));
    m_fault->setText(
        s.faults == 0
            ? QStringLiteral("No protocol faults")
            : QStringLiteral("Protocol faults: %1, last: %2").arg(s.faults).arg(lastFault));
}
