/*
 * Measures a label's text once and answers the layouts from the kept result until something the
 * size depends on changes. Plain text on one line goes through oneLine(), which both size hints
 * and the painting ask first; wrapped text keeps its last height for one width. Whatever neither
 * path covers falls back to QLabel.
 */
#include "widgets/Caption.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Caption::Caption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

Caption::Measured Caption::measured() const
{
    // The key both kept measures are compared by: a property that affects the size but is absent
    // here would leave a stale size in use.
    const QMargins m = contentsMargins();
    return {text(),
            font(),
            {m.left(), m.top(), m.right(), m.bottom(), margin(), int(alignment()), minimumWidth(),
             minimumHeight(), int(textFormat()), int(wordWrap()), indent(), frameWidth()}};
}

bool Caption::oneLine(QSize* size) const
{
    // A negative indent with a frame makes QLabel add an indent of its own, which the sum below
    // does not include.
    if (text().isEmpty() || wordWrap() || textFormat() != Qt::PlainText || buddy() ||
        !pixmap().isNull() || indent() > 0 || (indent() < 0 && frameWidth() > 0))
        return false;
    // Polishing can change the font, so it must come before the key is taken.
    ensurePolished();
    Measured now = measured();
    if (m_size.isValid() && m_sizeOf == now) {
        *size = m_size;
        return true;
    }
    // As the toolkit's label: the text's bounding box without centring (which would round),
    // the margin on every side, the contents margins, at least the minimum size.
    const int flags = (QStyle::visualAlignment(layoutDirection(), alignment()) &
                       ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                      Qt::TextExpandTabs;
    QRect box;
    if (OneLineText::suits(text())) {
        m_line.set(text(), font());
        box = QRect(QPoint(0, 0), m_line.size());
    } else {
        box = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text());
    }
    // A box of 40 by 13 with a margin of 2 becomes 44 by 17, before the contents margins and the
    // minimum size.
    const int extra = 2 * margin();
    const QMargins m = contentsMargins();
    m_size = (QSize(box.width() + extra, box.height() + extra) +
              QSize(m.left() + m.right(), m.top() + m.bottom()))
                 .expandedTo(minimumSize());
    m_sizeOf = std::move(now);
    *size = m_size;
    return true;
}

QSize Caption::sizeHint() const
{
    QSize size;
    if (oneLine(&size))
        return size;
    return QLabel::sizeHint();
}

QSize Caption::minimumSizeHint() const
{
    QSize size;
    if (oneLine(&size))
        return size;
    return QLabel::minimumSizeHint();
}

int Caption::heightForWidth(int width) const
{
    if (!wordWrap() || buddy() || !pixmap().isNull())
        return QLabel::heightForWidth(width);
    Measured now = measured();
    // One width is kept, so layouts that alternate between two widths measure afresh each time.
    if (width == m_heightWidth && m_heightOf == now)
        return m_height;
    m_height = QLabel::heightForWidth(width);
    m_heightWidth = width;
    m_heightOf = std::move(now);
    return m_height;
}

void Caption::paintEvent(QPaintEvent* event)
{
    QSize size;
    // The size is not used here; oneLine() only tells whether the caption is of the simple kind.
    if (!oneLine(&size) || !OneLineText::suits(text()) ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QLabel::paintEvent(event);
        return;
    }
    // As the toolkit's label draws plain text under its own look: the frame, then the text
    // in the contents less the margin, in the foreground colour of the label's state.
    QPainter painter(this);
    drawFrame(&painter);
    QRect r = contentsRect();
    r.adjust(margin(), margin(), -margin(), -margin());
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    // Costs only a comparison when the measure already shaped this text and font.
    m_line.set(text(), font());
    m_line.draw(painter, r, int(QStyle::visualAlignment(layoutDirection(), alignment())));
}
