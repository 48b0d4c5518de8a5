#include "widgets/Bevel.h"

#include <QPainter>
#include <QRect>

namespace Bevel {

QColor blend(const QColor& from, const QColor& to, int share)
{
    auto mix = [share](int a, int b) { return a + (b - a) * share / 256; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// Edges from the face itself, so that every design colour keeps its look, light or dark, on
// the dark editor background as on a light one.
static QColor light(const QColor& face)
{
    return blend(face, Qt::white, 176);
}
static QColor dark(const QColor& face)
{
    return blend(face, Qt::black, 96);
}
static QColor shadow(const QColor& face)
{
    return blend(face, Qt::black, 200);
}

// A one-pixel frame: top and left edges in one colour, bottom and right in the other.
static void edges(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

QRect raised(QPainter& p, const QRect& r, const QColor& face)
{
    p.fillRect(r, face);
    edges(p, r, light(face), shadow(face));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    edges(p, inner, face, dark(face));
    return inner.adjusted(1, 1, -1, -1);
}

QRect outline(QPainter& p, const QRect& r, const QColor& face)
{
    edges(p, r, shadow(face), shadow(face));
    return r.adjusted(1, 1, -1, -1);
}

QRect pressed(QPainter& p, const QRect& r, const QColor& face)
{
    p.fillRect(r, blend(face, Qt::black, 20));
    const QRect inner = outline(p, r, face);
    edges(p, inner, dark(face), face);
    return inner.adjusted(1, 1, -1, -1);
}

QRect sunken(QPainter& p, const QRect& r, const QColor& face)
{
    p.fillRect(r, face);
    edges(p, r, dark(face), light(face));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    edges(p, inner, shadow(face), face);
    return inner.adjusted(1, 1, -1, -1);
}

void focusFrame(QPainter& p, const QRect& r, const QColor& ink)
{
    p.save();
    p.setPen(QPen(ink, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace Bevel
