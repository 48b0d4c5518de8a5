/*
 * Shapes one line of text once, then measures and draws it from the same kept layout. Callers
 * check suits() first, then call set() before reading the size or drawing; draw() paints nothing
 * until a text is set.
 */
#include "widgets/OneLineText.h"

#include <QPainter>

bool OneLineText::suits(const QString& text)
{
    // Tabs, line breaks and the ampersand, which marks a shortcut letter in captions, need more
    // than one plain run of glyphs.
    for (QChar c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'&' || c == QChar(0x9c) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c.isNonCharacter())
            return false;
    return !text.isRightToLeft();
}

bool OneLineText::set(const QString& text, const QFont& font)
{
    // False tells the caller that sizes worked out from the earlier shaping still hold.
    if (m_set && text == m_text && font == m_font)
        return false;
    m_text = text;
    m_font = font;
    m_layout.setText(text);
    m_layout.setFont(font);
    // The line keeps its glyphs between drawings.
    m_layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Without this flag, spaces at the end would not count in the width.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    m_layout.endLayout();
    m_width = line.isValid() ? line.naturalTextWidth() : 0;
    m_height = line.isValid() ? line.ascent() + line.descent() : 0;
    // Rounds outwards to whole pixels: 40.2 by 12.5 gives 41 by 13.
    m_size = QRectF(0, 0, m_width, m_height).toAlignedRect().size();
    m_set = true;
    return true;
}

void OneLineText::draw(QPainter& painter, const QRect& rect, int alignment) const
{
    if (!m_set || m_text.isEmpty() || m_layout.lineCount() == 0)
        return;
    // The offset turns negative when the text is taller than the rectangle: height 10 with text of
    // 13 centres at -1.5, and the clip below cuts the overhang.
    qreal y = 0;
    if (alignment & Qt::AlignBottom)
        y = rect.height() - m_height;
    else if (alignment & Qt::AlignVCenter)
        y = (rect.height() - m_height) / 2;
    qreal x = 0;
    if (alignment & Qt::AlignRight)
        x = rect.width() - m_width;
    else if (alignment & Qt::AlignHCenter)
        x = (rect.width() - m_width) / 2;
    // Clipped to the rectangle only where the text would leave it.
    const bool clip = !QRectF(rect).contains(QRectF(rect.x() + x, rect.y() + y, m_width, m_height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    const QTextLine line = m_layout.lineAt(0);
    // The clip test used the natural width; the glyphs themselves are placed by the line's
    // advance, which can differ from it.
    x = 0;
    if (alignment & Qt::AlignRight)
        x = rect.width() - line.horizontalAdvance();
    else if (alignment & Qt::AlignHCenter)
        x = (rect.width() - line.horizontalAdvance()) / 2;
    line.draw(&painter, QPointF(rect.x() + x, rect.y() + y));
    if (clip)
        painter.restore();
}
