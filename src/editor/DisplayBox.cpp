#include "editor/DisplayBox.h"

#include "protocol/GridLayout.h"
#include "widgets/Controls.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Assistive tools see a box as the editable text it is, with its text as value.
class DisplayBoxAccessible : public QAccessibleWidget
{
public:
    explicit DisplayBoxAccessible(DisplayBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const DisplayBox*>(object())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = static_cast<const DisplayBox*>(object())->isMarked();
        return s;
    }
};

QAccessibleInterface* displayBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("DisplayBox") && object && object->isWidgetType())
        return new DisplayBoxAccessible(static_cast<DisplayBox*>(object));
    return nullptr;
}

} // namespace

DisplayBox::DisplayBox(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    static const bool installed = [] {
        QAccessible::installFactory(displayBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(Controls::arrayName(QStringLiteral("Text1"), index));
    setAccessibleName(QStringLiteral("display %1").arg(index + 1));
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
    setColour(Rgb::Cyan);
}

QSize DisplayBox::sizeHint() const
{
    return Twips::toPixels(DisplayBoxes::BoxSize);
}

void DisplayBox::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void DisplayBox::setColour(const QColor& colour)
{
    m_colour = colour;
    Controls::markColour(this, colour);
    update();
}

void DisplayBox::setMarked(bool marked)
{
    setColour(marked ? Rgb::Black : Rgb::Cyan);
    if (marked == m_marked)
        return;
    m_marked = marked;
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void DisplayBox::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void DisplayBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked(m_index);
}

void DisplayBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace) {
        QString t = m_text;
        t.chop(1);
        setText(t);
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        setText(m_text + typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DisplayBox::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void DisplayBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void DisplayBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_colour);
    const bool dark = m_colour.lightness() < 96;
    p.setPen(hasFocus() ? QColor(Qt::blue) : QColor(0x80, 0x80, 0x80));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(dark ? Qt::white : Qt::black);
    p.drawText(r.adjusted(1, 0, -1, 0), int(m_alignment), m_text);
}
