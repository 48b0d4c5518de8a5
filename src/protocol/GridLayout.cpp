#include "protocol/GridLayout.h"

#include "platform/TextIO.h"

#include <cmath>

int DisplayCountOf(QStringView text)
{
    const double v = leadingNumber(text);
    // A count is of whole displays: a fraction is dropped, so the rows shown and the count
    // saved always agree. NaN fails every comparison and ends as 0 like any non-number.
    if (!(v >= 1))
        return 0;
    if (v >= DisplayBoxes::MaxCount)
        return DisplayBoxes::MaxCount;
    return int(std::trunc(v));
}

QPoint GridPlan::boxAt(int k) const
{
    if (columns < 1)
        return {DisplayBoxes::LeftEdge, top};
    const int row = k / columns;
    const int place = k % columns;
    const int first = DisplayBoxes::LeftEdge + DisplayBoxes::ColumnStep * (columns - 1);
    return {first - DisplayBoxes::ColumnStep * place, top + DisplayBoxes::RowStep * row};
}

GridPlan LayoutGrid(QStringView countText, int columns, int top)
{
    GridPlan plan;
    plan.columns = columns;
    plan.top = top;
    plan.displayCount = DisplayCountOf(countText);
    plan.text = leadingNumber(countText) > DisplayBoxes::MaxCount
                    ? QString::number(DisplayBoxes::MaxCount)
                    : countText.toString();
    if (columns >= 1) {
        plan.rows = plan.displayCount / columns;
        plan.shown = plan.rows * columns;
    }
    return plan;
}
