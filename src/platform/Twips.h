#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

// Positions and sizes in the screens' design are in twips, 1440 to the inch. At the 96
// logical dots per inch that Qt lays out in, 15 twips make one pixel; the toolkit scales
// pixels for high-density screens itself.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}
constexpr QPoint toPixels(QPoint twips)
{
    return {toPixels(twips.x()), toPixels(twips.y())};
}
constexpr QSize toPixels(QSize twips)
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}

} // namespace Twips
