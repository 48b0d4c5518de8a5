// The chain simulator's --geometry: any text; what it takes places a window without overflow.
#include "FuzzCheck.h"

#include "ChainWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString text = QString::fromUtf8(in.bytes(64));
    const std::optional<WindowGeometry> g = parseGeometry(text);
    if (!g)
        return 0;
    FUZZ_CHECK(!text.trimmed().isEmpty());
    FUZZ_CHECK(g->width >= 0 && g->width <= MostGeometry);
    FUZZ_CHECK(g->height >= 0 && g->height <= MostGeometry);
    FUZZ_CHECK((g->width == 0) == (g->height == 0));
    FUZZ_CHECK(g->x >= 0 && g->x <= MostGeometry && g->y >= 0 && g->y <= MostGeometry);
    FUZZ_CHECK(g->hasPosition || (g->x == 0 && g->y == 0));
    // Written back in the same form, it reads the same.
    QString again;
    if (g->width > 0)
        again += QStringLiteral("%1x%2").arg(g->width).arg(g->height);
    if (g->hasPosition)
        again += QStringLiteral("%1%2%3%4")
                     .arg(QChar(g->fromRight ? u'-' : u'+'))
                     .arg(g->x)
                     .arg(QChar(g->fromBottom ? u'-' : u'+'))
                     .arg(g->y);
    const std::optional<WindowGeometry> back = parseGeometry(again);
    FUZZ_CHECK(back && back->width == g->width && back->height == g->height && back->x == g->x &&
               back->y == g->y && back->fromRight == g->fromRight &&
               back->fromBottom == g->fromBottom && back->hasPosition == g->hasPosition);
    // Placed on a screen of any size and place (within what screens have), the frame's
    // corner is an ordinary number: UBSan sees any overflow.
    const QRect screen(in.number(20001) - 10000, in.number(20001) - 10000, in.number(20001),
                       in.number(20001));
    const QSize frame(in.number(20001), in.number(20001));
    const QPoint corner = placeFrame(*g, frame, screen);
    FUZZ_CHECK(std::abs(corner.x()) <= 4 * MostGeometry &&
               std::abs(corner.y()) <= 4 * MostGeometry);
    return 0;
}
