#include "ChainWindow.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int Pitch = 5;              // pixels from one LED to the next
constexpr int CellW = 5 * Pitch + 6;  // a display with its margin
constexpr int CellH = 7 * Pitch + 18; // room for the display number below
constexpr int BoardGap = 8;           // between boards of four
constexpr int Margin = 10;

const QColor Lit(0xFF, 0x80, 0x00);
const QColor Unlit(0x40, 0x28, 0x10);
const QColor Board(0x10, 0x30, 0x10);

} // namespace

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

void ChainPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    const qint64 now = m_clock.elapsed();
    for (int d = 1; d <= m_view.displays; ++d) {
        const QPoint o = cellOrigin(d);
        p.fillRect(QRect(o, QSize(CellW - 2, CellH - 4)), Board);
        const CellColumns cell = displayShows(m_state, d, m_view, now);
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

ChainWindow::ChainWindow(const ChainState& state, const ViewSettings& view,
                         const QElapsedTimer& clock, const QString& device)
    : m_state(state)
{
    setObjectName(QStringLiteral("ChainWindow"));
    setWindowTitle(QStringLiteral("Display chain on %1").arg(device));
    auto* layout = new QVBoxLayout(this);
    m_panel = new ChainPanel(state, view, clock, this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ChainStatus"));
    m_status->setWordWrap(true);
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("ChainFault"));
    layout->addWidget(m_panel);
    layout->addWidget(m_status);
    layout->addWidget(m_fault);
    m_tick.setInterval(20);
    connect(&m_tick, &QTimer::timeout, m_panel, qOverload<>(&QWidget::update));
    m_tick.start();
    refresh({});
}

void ChainWindow::refresh(const QString& lastFault)
{
    const ChainState& s = m_state;
    m_status->setText(
        QStringLiteral("Line %1 | mode bytes (20): %2 | moving %3, animation %4, static %5 | "
                       "scroll rate %6, animation rate %7, sync %8 | answers %9, dropped %10")
            .arg(s.lineOpen ? QStringLiteral("open") : QStringLiteral("closed"))
            .arg(s.modeCommands)
            .arg(modeStateName(s.moving), modeStateName(s.animation), modeStateName(s.statics))
            .arg(s.scrollRate)
            .arg(s.animationRate)
            .arg(s.syncByte == 9   ? QStringLiteral("on")
                 : s.syncByte == 8 ? QStringLiteral("off")
                                   : QStringLiteral("-"))
            .arg(s.answersSent)
            .arg(s.answersDropped));
    m_fault->setText(
        s.faults == 0
            ? QStringLiteral("No protocol faults")
            : QStringLiteral("Protocol faults: %1, last: %2").arg(s.faults).arg(lastFault));
}
