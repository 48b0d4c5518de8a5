#pragma once

#include <QRect>
#include <QWidget>

class QAccessibleInterface;
class QLabel;

// The fixed legend beside the main grid: the caption "Blanks" (Label17) over four unlit
// columns, crossed by lines in the window's colour where the grid has its gaps between rows,
// so they look like blank columns of the grid. It never changes. The columns are painted by
// the legend itself; assistive tools see them as four children after the caption, named
// "blank column 1" to "blank column 4".
class BlanksLegend : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Columns = 4;
    // Room above the columns for the caption.
    static constexpr int Top = 18;

    explicit BlanksLegend(QWidget* parent = nullptr);

    QLabel* caption() const { return m_caption; }
    // Blank column i, from 1 (left) to Columns: its place in the legend and its name.
    static QRect columnRect(int i);
    static QString columnName(int i);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_caption;
};

// The interface an assistive tool gets for blank column i (1 to Columns) of the legend, made
// when first asked for.
QAccessibleInterface* blankColumnAccessible(BlanksLegend* legend, int i);
