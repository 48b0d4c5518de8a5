#pragma once

#include "app/AppState.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>

// The display boxes of the animation and static screens: 128 boxes, box k standing for
// display k + 1, laid out in whole rows of GridColumns that read right to left, the way the
// displays sit on their boards with PIC1 first.
namespace DisplayBoxes {

inline constexpr int Count = 128;
inline constexpr int MaxCount = MaxDisplays;
// The grid columns the column options offer, Option1(1) to Option1(5).
inline constexpr int ColumnChoices[5] = {8, 12, 16, 20, 24};
// The column option chosen when a screen is built.
inline constexpr int DesignColumns = 12;

// The design's geometry in twips: a box, the step from one box to the next in a row and
// from one row to the next, and the left edge of the leftmost box.
inline constexpr QSize BoxSize{255, 285};
inline constexpr int ColumnStep = 320;
inline constexpr int RowStep = 360;
inline constexpr int LeftEdge = 120;

// The first row's top edge on each screen.
inline constexpr int AnimationTop = 4080;
inline constexpr int StaticTop = 2280;

} // namespace DisplayBoxes

// Where LayoutGrid puts the boxes for one display-count text and column count.
struct GridPlan
{
    // The text the count box must hold: the text given, or "128" for a larger count.
    QString text;
    // The number of displays the text gives: its leading number cut to a whole number, at
    // most 128; a text that is not a number, or is negative, gives 0.
    int displayCount = 0;
    int columns = 0;
    int top = 0;
    int rows = 0;
    // Boxes 0 to shown - 1 are shown; the rest are hidden.
    int shown = 0;

    bool textChanged(QStringView given) const { return text != given; }
    // The top left corner of box k in twips, from the top left of the screen's client area.
    // Box 0 is the rightmost box of the top row, and numbers rise from right to left.
    QPoint boxAt(int k) const;
};

// The display count that a count box's text gives, as GridPlan::displayCount.
int DisplayCountOf(QStringView text);

// The layout for a count text and a column count, with the first row's top edge at `top`
// twips. Only whole rows are shown; a column count below 1 shows nothing.
GridPlan LayoutGrid(QStringView countText, int columns, int top);
