/*
 * Replaces QSlider's handling of presses on the track and its painting, and turns a left press
 * followed by a left release into two signals. The press is noted in m_pressed, then either
 * QSlider drags the thumb or the value is stepped here; the release emits the signals. Painting
 * and hit testing ask the style for the same thumb rectangle.
 */
#include "moving/ClickSlider.h"

#include "widgets/Bevel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

ClickSlider::ClickSlider(const QString& name, int pageStep, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setObjectName(name);
    setAccessibleName(name);
    setRange(0, 39);
    setSingleStep(1);
    setPageStep(pageStep);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    // Set before the two cases part, so a drag of the thumb and a click on the track both end in
    // clicked().
    m_pressed = true;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const QPoint at = event->position().toPoint();
    if (handle.contains(at)) {
        QSlider::mousePressEvent(event); // dragging the thumb
        return;
    }
    // Styles differ on what a track click does; here it is always one page step towards
    // the click, without repeating while the button is held.
    setFocus(Qt::MouseFocusReason);
    // The slider keeps the value in its range: with a page step of 10, a click right of a thumb at
    // 35 stops at 39.
    triggerAction(at.x() < handle.center().x() ? SliderPageStepSub : SliderPageStepAdd);
    event->accept();
}

void ClickSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // QSlider finishes its own release first, so listeners to the signals below find the drag
    // already ended.
    QSlider::mouseReleaseEvent(event);
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    emit mouseReleased();
    emit clicked();
}

void ClickSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const QPalette& pal = opt.palette;
    // The track: a channel four pixels deep through the middle of the groove.
    QRect track(groove.left(), groove.center().y() - 1, groove.width(), 4);
    Bevel::sunken(p, track, pal.color(QPalette::Base));
    QColor face = pal.color(QPalette::Button);
    if (!(opt.state & QStyle::State_Enabled))
        face = Bevel::blend(face, pal.color(QPalette::Window), 96);
    if (isSliderDown())
        Bevel::pressed(p, handle, face);
    else
        Bevel::raised(p, handle, face);
    // Both states are needed, so focus alone, such as a click gives, does not draw the frame.
    if ((opt.state & QStyle::State_HasFocus) && (opt.state & QStyle::State_KeyboardFocusChange))
        Bevel::focusFrame(p, rect(), pal.color(QPalette::WindowText));
}
