#pragma once

#include <QFont>
#include <QLabel>

// A label of one line of plain text. The toolkit's label measures such a text three times
// before its first layout (at three trial widths that cannot change a line that never
// wraps); this one measures it once and keeps the size until the text, font, margins or
// alignment change. A caption that is empty, wraps, shows a picture or has a buddy is measured as
// any label is. The sizes are the toolkit label's, to the pixel.
class Caption : public QLabel
{
    Q_OBJECT
public:
    explicit Caption(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // True when the quick measure applies; then *size is the label's size.
    bool oneLine(QSize* size) const;

    mutable QString m_text;
    mutable QFont m_font;
    mutable int m_key[8] = {};
    mutable QSize m_size;
};
