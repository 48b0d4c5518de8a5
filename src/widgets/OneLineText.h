#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;

// One line of plain text in one font, shaped once and then measured and drawn from that one
// shaping as often as asked: the toolkit's QFontMetrics::boundingRect / size and
// QPainter::drawText shape the text again at every call, and a caption is measured and then
// painted. The size and pixels are the toolkit's own (tests/platform/tst_onelinetext).
// Only texts without tabs, line breaks, mnemonic ampersands or length variants qualify.
class OneLineText
{
public:
    static bool suits(const QString& text);

    // Shapes the text again only when the text or font differs from the last ones; true
    // when it did.
    bool set(const QString& text, const QFont& font);
    bool isSet() const { return m_set; }
    const QString& text() const { return m_text; }

    // The text's box as QFontMetrics(font).size(flags, text) gives it.
    QSize size() const { return m_size; }
    // As QPainter::drawText(rect, alignment, text), in the painter's pen, with the painter's
    // font being the one set.
    void draw(QPainter& painter, const QRect& rect, int alignment) const;

private:
    QString m_text;
    QFont m_font;
    QTextLayout m_layout;
    qreal m_width = 0;
    qreal m_height = 0;
    QSize m_size;
    bool m_set = false;
};
