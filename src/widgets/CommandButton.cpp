#include "widgets/CommandButton.h"

#include "widgets/Bevel.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, as Space does, in every window: the
    // toolkit does so only in dialogs, and elsewhere let the key reach the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool CommandButton::plainCaption() const
{
    return !text().isEmpty() && icon().isNull() && !menu() && OneLineText::suits(text());
}

QSize CommandButton::sizeHint() const
{
    if (!plainCaption())
        return QPushButton::sizeHint();
    // As the toolkit's button: the caption's box, grown by the look to a button.
    ensurePolished();
    const bool shaped = m_caption.set(text(), font());
    if (!shaped && m_hint.isValid() && m_hintStyle == style() && m_hintAutoDefault == autoDefault())
        return m_hint;
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.setSize(m_caption.size());
    m_hint = style()->sizeFromContents(QStyle::CT_PushButton, &option, m_caption.size(), this);
    m_hintStyle = style();
    m_hintAutoDefault = autoDefault();
    return m_hint;
}

QSize CommandButton::minimumSizeHint() const
{
    return sizeHint();
}

void CommandButton::drawCaption(QPainter& painter, const QStyleOptionButton& option) const
{
    if (!plainCaption() ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
        return;
    }
    const QPen saved = painter.pen();
    painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), saved.widthF()));
    m_caption.set(text(), font());
    m_caption.draw(painter, option.rect, Qt::AlignCenter);
    painter.setPen(saved);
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

    if (down) {
        Bevel::pressed(p, rect(), face);
    } else if (focused || (option.features & QStyleOptionButton::DefaultButton)) {
        // The keyboard's button, and the one Enter presses, stand in a dark outline.
        p.fillRect(rect(), face);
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
        engraving.rect.translate(1, 1);
        engraving.palette.setColor(QPalette::ButtonText, Bevel::blend(face, Qt::white, 176));
        drawCaption(p, engraving);
        option.palette.setColor(QPalette::ButtonText, Bevel::blend(face, Qt::black, 128));
    }
    drawCaption(p, option);
}
