#pragma once

#include "widgets/KeptColour.h"
#include "widgets/OneLineText.h"

#include <QPushButton>

// A command button that draws its own raised face in the colour of its palette's Button
// role: a flat fill with light and dark edges, sunken while pressed, an outline and a dotted
// frame while it has the keyboard focus (the outline alone on the button Enter presses), an
// engraved grey caption while disabled. Sizes, the
// caption's layout and the behaviour stay the toolkit's; only the face is simpler, so that
// the program's many coloured buttons paint in a fraction of the time of rounded, blended
// faces.
class QStyle;
class QStyleOptionButton;

class CommandButton : public QPushButton, public KeptColour
{
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    // The toolkit button's size; a caption of one line is measured from the shaping its
    // painting uses too.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // True when the caption is drawn and measured through m_caption.
    bool plainCaption() const;
    // The caption in the option's rectangle and button-text colour, as the toolkit's look
    // draws a button's label.
    void drawCaption(QPainter& painter, const QStyleOptionButton& option) const;

    mutable OneLineText m_caption;
    // The size last worked out, and what besides the caption it depends on.
    mutable QSize m_hint;
    mutable const QStyle* m_hintStyle = nullptr;
    mutable bool m_hintAutoDefault = false;
};
