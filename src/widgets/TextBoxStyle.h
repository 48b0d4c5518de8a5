#pragma once

#include <QProxyStyle>

// The look of the program's text boxes: the toolkit's own in every measure and behaviour,
// but a plain sunken frame of one-pixel edges around the box (a highlight outline while it
// has the focus) instead of rounded, blended ones, which cost a tenth of a millisecond or
// more per box at every first paint.
class TextBoxStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // The one instance the text boxes share; it lives as long as the application.
    static TextBoxStyle* instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    TextBoxStyle();
};
