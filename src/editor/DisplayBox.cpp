/*
 * Draws one small text box, takes typing at its end and reports choices and arrow keys by signal
 * with the box's index. Typing and edits from assistive tools both end in setText(), which
 * repaints and announces the change; setMarked() does the same for the chosen display. The
 * accessible class keeps no state of its own and reads the box each time it is asked. Its factory
 * is installed when the first box is built.
 */
#include "editor/DisplayBox.h"

#include "platform/Twips.h"
#include "protocol/GridLayout.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Assistive tools see a box as the editable text it is: its text (the display's number, or
// the character the display is to show) as value and through the text interface, and the
// chosen display as the selected box.
class DisplayBoxAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    explicit DisplayBoxAccessible(DisplayBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    // The cast holds because the factory below creates this interface for DisplayBox objects only.
    DisplayBox* box() const { return static_cast<DisplayBox*>(object()); }

    // Each interface is a separate base with its own address inside the object, so the cast to
    // that base must happen before the pointer becomes void*.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectable = true;
        // Follows the mark, and setMarked() sends the matching state event when it changes.
        s.selected = box()->isMarked();
        return s;
    }

    // The text interface: no selection; the cursor stands after the text, where typing goes.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString t = box()->text();
        // The start is clamped first, so it can serve as the lower bound for the end. With "128"
        // and offsets 1 and 9 the result is "28".
        startOffset = std::clamp(startOffset, 0, int(t.size()));
        endOffset = std::clamp(endOffset, startOffset, int(t.size()));
        return t.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    // The box keeps no layout for single characters, so each is reported as filling the whole box.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // Editing through a tool changes the text as typing does.
    void deleteText(int startOffset, int endOffset) override
    {
        QString t = box()->text();
        t.remove(startOffset, endOffset - startOffset);
        box()->setText(t);
    }
    void insertText(int offset, const QString& text) override
    {
        QString t = box()->text();
        // QString::insert() pads with spaces when the position lies past the end; clamped, offset
        // 9 in "12" simply appends.
        t.insert(std::clamp(offset, 0, int(t.size())), text);
        box()->setText(t);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QString t = box()->text();
        t.replace(startOffset, endOffset - startOffset, text);
        box()->setText(t);
    }
};

QAccessibleInterface* displayBoxAccessible(const QString& className, QObject* object)
{
    // The string must match the class name: if the class were renamed alone, boxes would fall back
    // to Qt's plain widget interface. Returning nullptr leaves other objects to other factories.
    if (className == QLatin1String("DisplayBox") && object && object->isWidgetType())
        return new DisplayBoxAccessible(static_cast<DisplayBox*>(object));
    return nullptr;
}

} // namespace

DisplayBox::DisplayBox(int index, QWidget* parent) : QWidget(parent), m_index(index)
{
    // A static initialiser runs once per process, so the other boxes skip the installation.
    static const bool installed = [] {
        QAccessible::installFactory(displayBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(Controls::arrayName(QStringLiteral("Text1"), index));
    // The index counts from 0, the displays from 1: index 0 is "display 1".
    setAccessibleName(QStringLiteral("display %1").arg(index + 1));
    // A box takes focus from a click but not from Tab; the grid gives one box at a time the wider
    // policy.
    setFocusPolicy(Qt::ClickFocus);
    // Qt does not clear the background for this widget, so paintEvent() has to fill the whole
    // rectangle.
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
    // The new text is stored before the events go out, so a tool that reads the box in response
    // gets the new value. The change is reported as the whole old text replaced from position 0.
    const QString old = m_text;
    m_text = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, text);
        QAccessible::updateAccessibility(&changed);
        QAccessibleValueChangeEvent value(this, text);
        QAccessible::updateAccessibility(&value);
    }
}

void DisplayBox::setColour(const QColor& colour)
{
    m_colour = colour;
    Controls::markColour(this, colour);
    update();
}

void DisplayBox::setMarked(bool marked)
{
    // The colour is set even when the mark stays the same, which restores a box that setColour()
    // had painted otherwise. The event below goes out only on a real change.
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
    // These keys return without the base class, so the event stays accepted and the parent does
    // not act on it as well.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit doubleClicked(m_index);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit arrowPressed(m_index, Qt::Key(event->key()));
        return;
    default:
        break;
    }
    if (event->key() == Qt::Key_Backspace) {
        QString t = m_text;
        // On an empty text chop() does nothing, and setText() then returns early.
        t.chop(1);
        setText(t);
        return;
    }
    const QString typed = event->text();
    // Control combinations and keys without printable text, such as Escape, go on to the base
    // class, which leaves them to the parent. Typing has no length limit: "1" typed into "12"
    // gives "121".
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        setText(m_text + typed);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DisplayBox::focusInEvent(QFocusEvent* event)
{
    // The focus frame is drawn only while the box has focus, so gaining or losing it needs a
    // repaint.
    update();
    emit focused(m_index);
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
    // Black has lightness 0 and pure cyan 127, so they fall on opposite sides of the limit and get
    // white and black text.
    const bool dark = m_colour.lightness() < 96;
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
    // smaller size.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // Two pixels wide, in a colour that stands out on the cyan and the black box alike.
        p.setPen(QPen(dark ? QColor(Qt::yellow) : QColor(Qt::blue), 2));
        // The two-pixel pen is centred one pixel inside the edge, so it covers the outer two
        // pixels and the grey frame with them.
        p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    }
    p.setPen(dark ? Qt::white : Qt::black);
    p.drawText(r.adjusted(1, 0, -1, 0), int(m_alignment), m_text);
}
