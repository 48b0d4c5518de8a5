#include "platform/CommandButton.h"

#include <QPainter>
#include <QStyleOptionButton>

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{}

// The colour a share of the way from one colour to another (share 0 to 256).
static QColor blend(const QColor& from, const QColor& to, int share)
{
    auto mix = [share](int a, int b) { return a + (b - a) * share / 256; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// A one-pixel frame: top and left edges in one colour, bottom and right in the other.
static void edges(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const bool focused = (option.state & QStyle::State_HasFocus) &&
                         (option.state & QStyle::State_KeyboardFocusChange);
    QColor face = option.palette.color(QPalette::Button);
    if (enabled && !down && (option.state & QStyle::State_MouseOver))
        face = face.lighter(108);
    // Edges from the face itself, so that every design colour keeps a raised look, light
    // or dark, on the dark editor background as on a light one.
    const QColor light = blend(face, Qt::white, 176);
    const QColor dark = blend(face, Qt::black, 96);
    const QColor shadow = blend(face, Qt::black, 200);

    QRect r = rect();
    p.fillRect(r, down ? blend(face, Qt::black, 20) : face);
    if (focused || down) {
        edges(p, r, shadow, shadow);
        r.adjust(1, 1, -1, -1);
    }
    if (down) {
        edges(p, r, dark, face);
    } else {
        edges(p, r, light, shadow);
        r.adjust(1, 1, -1, -1);
        edges(p, r, face, dark);
    }

    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (focused) {
        QPen dots(shadow, 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    // The caption moves with the face when pressed.
    if (down)
        option.rect.translate(1, 1);
    if (!enabled) {
        // Engraved: a light copy one pixel down and right under the grey caption.
        QStyleOptionButton engraving = option;
        engraving.rect.translate(1, 1);
        engraving.palette.setColor(QPalette::ButtonText, light);
        style()->drawControl(QStyle::CE_PushButtonLabel, &engraving, &p, this);
        option.palette.setColor(QPalette::ButtonText, blend(face, Qt::black, 128));
    }
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &p, this);
}
