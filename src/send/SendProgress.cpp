#include "send/SendProgress.h"

namespace {

constexpr int BarWidth = 30;
// The bar is redrawn at most this often, and always on the last byte: the terminal's time
// is not the chain's.
constexpr qint64 RedrawMs = 100;

} // namespace

SendProgress::SendProgress(Style style, Writer write) : m_style(style), m_write(std::move(write)) {}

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
    const int filled = m_total > 0 ? BarWidth * m_sent / m_total : BarWidth;
    // "\r" goes back to the line's start, "\x1b[K" clears what a longer line left.
    QString line = QStringLiteral("\r%1 [%2%3] %4/%5 sent")
                       .arg(m_label, QString(filled, QLatin1Char('#')),
                            QString(BarWidth - filled, QLatin1Char('-')))
                       .arg(m_sent)
                       .arg(m_total);
    if (m_answeredTotal > 0)
        line += QStringLiteral(", %1 answered").arg(m_answered);
    return line + QStringLiteral("\x1b[K");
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
