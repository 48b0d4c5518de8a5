/*
 * Works out which LED columns a display shows from the chain's state and a moment in time.
 * displayShows() lets shownMode() choose the mode and hands over to the cell function for it;
 * changePeriodMs() makes the same choice to tell how soon the picture can change. Nothing is kept
 * between calls, so the same state, settings and time give the same picture.
 */
#include "ChainView.h"

// With 12 columns, index 0 gives display 12, index 11 gives 1 and index 12 starts the next row at
// 24. columns must not be 0.
int staticDisplayOf(int index, int columns)
{
    const int row = index / columns;
    return (row + 1) * columns - index % columns;
}

// Mirrors the low seven bits and drops bit 7: code 129 has bit 0 set, which is row 6, and gives
// 64.
quint8 graphicsColumn(quint8 code)
{
    quint8 col = 0;
    for (int r = 0; r < 7; ++r)
        if (code & (1u << (6 - r)))
            col |= quint8(1u << r);
    return col;
}

QByteArray movingStrip(const QByteArray& message)
{
    QByteArray strip;
    for (char ch : message) {
        const quint8 code = quint8(ch);
        if (code >= 128) {
            strip.append(char(graphicsColumn(code)));
            continue;
        }
        for (quint8 c : glyph(code))
            strip.append(char(c));
        strip.append('\0');
    }
    return strip;
}

// Rate 5 gives 20 ms and 120 gives 480 ms. Rates below 1 count as 1, which keeps the result fit to
// divide by.
int scrollStepMs(int rate)
{
    return 4 * qMax(1, rate);
}

int frameMs(int rate)
{
    return 10 * qMax(1, rate);
}

namespace {

bool started(const ChainState& s, int cmd)
{
    switch (cmd) {
    case 13:
        return s.moving == ModeState::Started;
    case 14:
        return s.animation == ModeState::Started;
    case 15:
        return s.statics == ModeState::Started;
    default:
        return false;
    }
}

// If the mode started last has been stopped, the first of 13, 14 and 15 still started takes its
// place; 0 means that none is.
int shownMode(const ChainState& s)
{
    if (started(s, s.lastStarted))
        return s.lastStarted;
    for (int cmd : {13, 14, 15})
        if (started(s, cmd))
            return cmd;
    return 0;
}

CellColumns movingCell(const ChainState& s, int display, const ViewSettings& v, qint64 nowMs)
{
    CellColumns cell{};
    const QByteArray strip = movingStrip(s.movingMessage);
    if (strip.isEmpty())
        return cell;
    // The message enters at PIC1's right edge, its first column leading, and moves towards the
    // last display; position 0 is the rightmost column of PIC1.
    const qint64 width = qint64(v.displays) * 5;
    // The strip leaves the last display completely before it enters again: 128 displays are 640
    // columns, so a strip of 12 repeats every 652 steps.
    const qint64 period = width + strip.size();
    const qint64 step = qMax<qint64>(0, nowMs - s.movingStartedMs) / scrollStepMs(s.scrollRate);
    for (int c = 0; c < 5; ++c) {
        const qint64 pos = qint64(display - 1) * 5 + (4 - c);
        // m is the strip column now at this position. At step 3, position 3 shows column 0 and
        // position 0 shows column 3; a negative m has not been reached yet, and one past the
        // strip's end has been passed.
        const qint64 m = (step % period) - pos;
        if (m >= 0 && m < strip.size())
            cell[size_t(c)] = quint8(strip.at(int(m)));
    }
    return cell;
}

// A display's own animation goes before the one sent to all. The pointer leads into s, so use it
// only while s is unchanged.
const Animation* animationOf(const ChainState& s, int display)
{
    const auto own = s.animations.constFind(display);
    if (own != s.animations.cend())
        return &own.value();
    return s.hasAllAnimation ? &s.allAnimation : nullptr;
}

// A rate command sent after the download overrides the rate byte that came with it.
int animationRateOf(const ChainState& s, const Animation& a)
{
    return s.animationRate >= 0 && s.animationRateMs > a.receivedMs ? s.animationRate
                                                                    : (a.rateByte & 127);
}

CellColumns animationCell(const ChainState& s, int display, qint64 nowMs)
{
    const Animation* a = animationOf(s, display);
    CellColumns cell{};
    if (!a)
        return cell;
    const int rate = animationRateOf(s, *a);
    // With sync on, all displays step together from the start of animation mode.
    const qint64 since = a->syncByte == 9 ? s.animationStartedMs : a->receivedMs;
    // At rate 10 a frame lasts 100 ms, so 450 ms after the start frame 4 shows, from columns 20 to
    // 24; after seven frames it begins again.
    const qint64 frame = (qMax<qint64>(0, nowMs - since) / frameMs(rate)) % 7;
    for (int c = 0; c < 5; ++c)
        cell[size_t(c)] = a->columns[size_t(frame * 5 + c)];
    return cell;
}

CellColumns staticCell(const ChainState& s, int display, const ViewSettings& v)
{
    if (v.columns <= 0)
        return {};
    // Searches for the character that falls on this display; a display beyond the text stays
    // blank.
    for (int i = 0; i < s.staticText.size(); ++i)
        if (staticDisplayOf(i, v.columns) == display)
            return glyph(quint8(s.staticText.at(i)));
    return {};
}

} // namespace

int playedAnimationRate(const ChainState& s)
{
    const Animation* last = s.hasAllAnimation ? &s.allAnimation : nullptr;
    // On equal times an animation sent to one display wins over the one for all.
    for (const Animation& a : s.animations)
        if (!last || a.receivedMs >= last->receivedMs)
            last = &a;
    return last ? animationRateOf(s, *last) : s.animationRate;
}

CellColumns displayShows(const ChainState& s, int display, const ViewSettings& v, qint64 nowMs)
{
    switch (shownMode(s)) {
    case 13:
        return movingCell(s, display, v, nowMs);
    case 14:
        return animationCell(s, display, nowMs);
    case 15:
        return staticCell(s, display, v);
    default:
        return {};
    }
}

int changePeriodMs(const ChainState& s, const ViewSettings& v)
{
    switch (shownMode(s)) {
    case 13:
        return movingStrip(s.movingMessage).isEmpty() ? 0 : scrollStepMs(s.scrollRate);
    case 14: {
        int period = 0;
        for (int d = 1; d <= v.displays; ++d)
            if (const Animation* a = animationOf(s, d)) {
                const int ms = frameMs(animationRateOf(s, *a));
                // frameMs() gives at least 10, so 0 can stand for "none found yet". The shortest
                // frame sets the pace, so displays at 50 and 80 ms give 50.
                period = period == 0 ? ms : qMin(period, ms);
            }
        return period;
    }
    default:
        return 0;
    }
}
