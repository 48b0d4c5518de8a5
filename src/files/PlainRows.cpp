/*
 * Draws a plain one-line list row directly through the style and painter, in the order background,
 * text, focus frame. Rows with wrapping, a check box, an icon, a line break or right-to-left text
 * go to QStyledItemDelegate instead. That choice is made before the painter is touched, so the
 * save and restore stay paired.
 */
#include "files/PlainRows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void PlainRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyleOptionViewItem::ViewItemFeatures more = QStyleOptionViewItem::WrapText |
                                                        QStyleOptionViewItem::HasCheckIndicator |
                                                        QStyleOptionViewItem::HasDecoration;
    if ((opt.features & more) || opt.text.contains(u'\n') || opt.text.isRightToLeft()) {
        // The base class gets the caller's option, not opt, as it fills in its own copy from the
        // index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    // Disabled is tested first, so a disabled row in an inactive window takes the disabled
    // colours.
    QPalette::ColorGroup group = QPalette::Normal;
    if (!(opt.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (!(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(
        group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    // The same margins as the toolkit's item text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // With a focus margin of 2 the text keeps 3 pixels free on each side: a row 100 wide leaves
    // 94.
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics metrics(opt.font);
    QString text = opt.text;
    if (metrics.horizontalAdvance(text) > textRect.width())
        text = metrics.elidedText(text, opt.textElideMode, textRect.width());
    painter->drawText(textRect, int(opt.displayAlignment) | Qt::TextSingleLine, text);

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the base part is copied, such as state and palette; the background colour belongs
        // to the focus option and is set below.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        // As the toolkit's: the inactive window's colours are not asked for here.
        const QPalette::ColorGroup enabled =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            enabled, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
