/*
 * Both size hints go through oneLine, which measures the text once and then answers from a cache
 * keyed on text, font and eight layout numbers. When oneLine declines, each hint falls back to
 * QLabel's own. The cache sits in mutable members because the hints are const.
 */
#include "platform/Caption.h"

#include <QStyle>

#include <algorithm>

Caption::Caption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool Caption::oneLine(QSize* size) const
{
    // With a negative indent and a frame, QLabel works out an indent from the font, so those
    // labels are left to it.
    if (text().isEmpty() || wordWrap() || textFormat() != Qt::PlainText || buddy() ||
        !pixmap().isNull() || indent() > 0 || (indent() < 0 && frameWidth() > 0))
        return false;
    // Polishing may change the font, so it comes before the font is compared or measured.
    ensurePolished();
    const QMargins m = contentsMargins();
    const int key[8] = {m.left(), m.top(),          m.right(),      m.bottom(),
                        margin(), int(alignment()), minimumWidth(), minimumHeight()};
    // m_size starts invalid, so the first call measures.
    if (m_size.isValid() && m_text == text() && m_font == font() &&
        std::equal(key, key + 8, m_key)) {
        *size = m_size;
        return true;
    }
    // As the toolkit's label: the text's bounding box without centring (which would round),
    // the margin on every side, the contents margins, at least the minimum size.
    const int flags = (QStyle::visualAlignment(layoutDirection(), alignment()) &
                       ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                      Qt::TextExpandTabs;
    const QRect box = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text());
    const int extra = 2 * margin();
    m_size = (QSize(box.width() + extra, box.height() + extra) +
              QSize(m.left() + m.right(), m.top() + m.bottom()))
                 .expandedTo(minimumSize());
    m_text = text();
    m_font = font();
    std::copy(key, key + 8, m_key);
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
