#pragma once

#include <QColor>

class QPainter;
class QRect;

// The program's own raised and sunken edges, drawn with plain one-pixel lines in shades of
// a control's colour: the command buttons' faces and the sliders' thumbs and tracks.
namespace Bevel {

// The colour a share of the way from one colour to another (share 0 to 256).
QColor blend(const QColor& from, const QColor& to, int share);

// A face in the colour, its light edges at the top and left, dark at the bottom and right.
// Returns what is left inside the edges.
QRect raised(QPainter& p, const QRect& r, const QColor& face);
// A button held down: a darker face in a dark outline, its top and left edges in shadow.
QRect pressed(QPainter& p, const QRect& r, const QColor& face);
// A channel cut into the surface (a slider's track): dark at the top and left, light at the
// bottom and right.
QRect sunken(QPainter& p, const QRect& r, const QColor& face);
// A dark one-pixel outline all round (the control with the keyboard focus).
QRect outline(QPainter& p, const QRect& r, const QColor& face);
// The dotted frame that shows where the keys go, in the given ink.
void focusFrame(QPainter& p, const QRect& r, const QColor& ink);

} // namespace Bevel
