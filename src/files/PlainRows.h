#pragma once

#include <QStyledItemDelegate>

// Paints a row of the directory screen's lists, a plain one-line name, as the toolkit's own
// item painting does (the style's row background and focus frame, the name in the palette's
// text colours, cut with an ellipsis where the row is too narrow) without laying the name out
// as a paragraph first. Rows with anything more than a name are painted by the toolkit.
class PlainRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
