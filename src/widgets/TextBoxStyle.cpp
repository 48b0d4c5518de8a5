/*
 * Draws line edit panels with hard one-pixel edges and passes the other primitives on to a base
 * style of the same name as the application's. The single instance is made at the first request
 * and belongs to the application object, so it must be asked for after that object exists.
 */
#include "widgets/TextBoxStyle.h"

#include "widgets/Bevel.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

// A second style object is created by name because QProxyStyle takes ownership of its base; given
// the application's own style, it would take that over.
TextBoxStyle::TextBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(qApp);
}

TextBoxStyle* TextBoxStyle::instance()
{
    // Becomes null when the application deletes the style, so a later request makes a new one.
    static QPointer<TextBoxStyle> style;
    if (!style)
        style = new TextBoxStyle;
    return style;
}

void TextBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element != PE_PanelLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QColor base = option->palette.color(QPalette::Base);
    if (!frame || frame->lineWidth <= 0) {
        painter->fillRect(option->rect, base);
        return;
    }
    Bevel::sunken(*painter, option->rect, base);
    if (option->state & State_HasFocus) {
        // Where the keys go: the box's outline in the highlight colour.
        const QColor ink = option->palette.color(QPalette::Highlight);
        painter->fillRect(option->rect.left(), option->rect.top(), option->rect.width(), 1, ink);
        painter->fillRect(option->rect.left(), option->rect.bottom(), option->rect.width(), 1, ink);
        painter->fillRect(option->rect.left(), option->rect.top(), 1, option->rect.height(), ink);
        painter->fillRect(option->rect.right(), option->rect.top(), 1, option->rect.height(), ink);
    }
}
