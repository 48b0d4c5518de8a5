#pragma once

#include "widgets/KeptColour.h"
#include "widgets/OneLineText.h"

#include <QFont>
#include <QLabel>

#include <array>

// A label that measures its text no more often than the text, font, margins or alignment
// change. The toolkit's label measures one line of plain text three times before its first
// layout (at three trial widths that cannot change a line that never wraps), and a wrapped
// text again at every height the layouts ask for, most of them at one and the same width.
// A caption of one line is measured once; a wrapped one once per width asked for in a row;
// an empty one, or one with a picture or a buddy, as any label. The sizes are the toolkit
// label's, to the pixel.
class Caption : public QLabel, public KeptColour
{
    Q_OBJECT
public:
    explicit Caption(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    // A caption of one line is drawn from the shaping its measure made.
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything a measure depends on.
    struct Measured
    {
        QString text;
        QFont font;
        std::array<int, 12> numbers{};
        bool operator==(const Measured& o) const
        {
            return numbers == o.numbers && text == o.text && font == o.font;
        }
    };
    Measured measured() const;
    // True when the quick measure applies; then *size is the label's size.
    bool oneLine(QSize* size) const;

    mutable OneLineText m_line;
    mutable Measured m_sizeOf;
    mutable QSize m_size;
    mutable Measured m_heightOf;
    mutable int m_heightWidth = -1;
    mutable int m_height = -1;
};
