#include "send/SendProgress.h"

#include <algorithm>

namespace {

constexpr int BarWidth = 30, LeastBarWidth = 10;
// The bar is redrawn at most this often, and always on the last byte: the terminal's time
// is not the chain's.
constexpr qint64 RedrawMs = 100;

} // namespace

SendProgress::SendProgress(Style style, Writer write, std::function<int()> columns)
    : m_style(style), m_write(std::move(write)), m_columns(std::move(columns))
{}

void SendProgress::started(const QString& label, const QString& port, int total, int answeredTotal)
{
    m_label = label;
    m_port = port;
    m_total = total;
    m_answeredTotal = answeredTotal;
    m_sent = 0;
    m_answered = 0;
    m_barShown = false;
    if (m_style == Style::Bar) {
        m_write(barLine());
        m_barShown = true;
        m_drawn.start();
    }
}

void SendProgress::advanced(int sent, int answered)
{
    m_sent = sent;
    m_answered = answered;
    if (m_style != Style::Bar)
        return;
    if (sent < m_total && m_drawn.isValid() && m_drawn.elapsed() < RedrawMs)
        return;
    m_write(barLine());
    m_barShown = true;
    m_drawn.start();
}

QString SendProgress::barLine() const
{
    QString counts = QStringLiteral(" %1/%2 sent").arg(m_sent).arg(m_total);
    if (m_answeredTotal > 0)
        counts += QStringLiteral(", %1 answered").arg(m_answered);
    QString label = m_label;
    int width = BarWidth;
    const int columns = m_columns ? m_columns() : 0;
    // The bar keeps to one row of the terminal: a longer line wraps, and "\r" goes back only
    // to the start of its last row, so every redraw would leave a line behind. The bar
    // shrinks first, then the label loses its start.
    const int room = columns - 1;
    if (columns > 0) {
        // Measured at the widest counts, so the bar and label keep their size as they grow.
        QString widest = QStringLiteral(" %1/%1 sent").arg(m_total);
        if (m_answeredTotal > 0)
            widest += QStringLiteral(", %1 answered").arg(m_total);
        const int fixed = int(widest.size()) + 3; // " [" and "]"
        width = std::clamp(room - fixed - int(label.size()), LeastBarWidth, BarWidth);
        if (label.size() + fixed + width > room)
            label = QStringLiteral("...") + label.right(std::max(0, room - fixed - width - 3));
    }
    const int filled = m_total > 0 ? width * m_sent / m_total : width;
    QString line = label + QStringLiteral(" [") + QString(filled, QLatin1Char('#')) +
                   QString(width - filled, QLatin1Char('-')) + QLatin1Char(']') + counts;
    if (columns > 0 && line.size() > room)
        line.truncate(std::max(0, room));
    // "\r" goes back to the line's start, "\x1b[K" clears what a longer line left.
    return QLatin1Char('\r') + line + QStringLiteral("\x1b[K");
}

void SendProgress::endBar()
{
    if (m_barShown)
        m_write(QStringLiteral("\n"));
    m_barShown = false;
}

void SendProgress::finished(int sent, int unanswered, const QString& confirmation)
{
    m_sent = sent;
    if (m_style == Style::Quiet)
        return;
    QString tail;
    if (unanswered > 0)
        tail = QStringLiteral(", %1 without an answer").arg(unanswered);
    if (sent == m_total && !confirmation.isEmpty())
        tail += QStringLiteral(": ") + confirmation;
    if (m_style == Style::Bar) {
        m_write(barLine() + tail);
        endBar();
        return;
    }
    const QString answered =
        m_answeredTotal > 0 ? QStringLiteral(", %1 answered").arg(m_answered) : QString();
    m_write(QStringLiteral("%1: %2 of %3 bytes sent to %4%5%6\n")
                .arg(m_label)
                .arg(sent)
                .arg(m_total)
                .arg(m_port, answered, tail));
}

void SendProgress::error(const QString& text)
{
    endBar();
    m_write(QStringLiteral("lumora-send: ") + text + QLatin1Char('\n'));
}

void SendProgress::note(const QString& text)
{
    if (m_style == Style::Quiet)
        return;
    endBar();
    m_write(text + QLatin1Char('\n'));
}
