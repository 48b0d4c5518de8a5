/*
 * Paints the whole button by hand except its caption. The style option supplies the state, Bevel
 * draws the face and edges, and the style then draws the caption over them. The face colour is
 * settled first because the edges, focus frame and disabled caption are all derived from it.
 */
#include "platform/CommandButton.h"

#include "platform/Bevel.h"

#include <QPainter>
#include <QStyleOptionButton>

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    // Focus shows only while the window is in its keyboard navigation state, not merely because a
    // click gave the button focus.
    const bool focused = (option.state & QStyle::State_HasFocus) &&
                         (option.state & QStyle::State_KeyboardFocusChange);
    QColor face = option.palette.color(QPalette::Button);
    if (enabled && !down && (option.state & QStyle::State_MouseOver))
        face = face.lighter(108);

    if (down) {
        Bevel::pressed(p, rect(), face);
    } else if (focused || (option.features & QStyleOptionButton::DefaultButton)) {
        // The keyboard's button, and the one Enter presses, stand in a dark outline.
        p.fillRect(rect(), face);
        // The outline is an argument here, so it is drawn before the raised face, which fills the
        // rectangle it returns.
        Bevel::raised(p, Bevel::outline(p, rect(), face), face);
    } else {
        Bevel::raised(p, rect(), face);
    }

    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (focused)
        Bevel::focusFrame(p, option.rect.adjusted(1, 1, -1, -1),
                          Bevel::blend(face, Qt::black, 200));
    // The caption moves with the face when pressed.
    if (down)
        option.rect.translate(1, 1);
    if (!enabled) {
        // Engraved: a light copy one pixel down and right under the grey caption.
        QStyleOptionButton engraving = option;
        // The copy was taken after any pressed shift, so the engraving stays one pixel from the
        // caption in either state.
        engraving.rect.translate(1, 1);
        engraving.palette.setColor(QPalette::ButtonText, Bevel::blend(face, Qt::white, 176));
        style()->drawControl(QStyle::CE_PushButtonLabel, &engraving, &p, this);
        option.palette.setColor(QPalette::ButtonText, Bevel::blend(face, Qt::black, 128));
    }
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &p, this);
}
