#pragma once

#include "chain/ChainState.h"
#include "editor/font/Font5x7.h"

#include <QByteArray>

// How the chain's displays are arranged and how fast they play.
struct ViewSettings
{
    int displays = 128; // displays in the chain
    int columns = 12;   // displays per row, as the PC's static screen lays them out
};

// The display that shows character `index` (from 0) of a static text: the text fills rows of
// `columns` displays from the top row's leftmost (display `columns`) to the right.
int staticDisplayOf(int index, int columns);

// A graphics code (bit 7 set, row r at bit 6 - r) as a cell column (row r at bit r).
quint8 graphicsColumn(quint8 code);

// The moving message as the strip of LED columns it scrolls: a text code as its glyph and one
// blank column, a graphics code as its one column.
QByteArray movingStrip(const QByteArray& message);

// Time for the moving message to move one column: the scroll rate runs from fastest at 5 to
// slowest at 120.
int scrollStepMs(int rate);
// Time each animation frame shows: the rate in tens of milliseconds.
int frameMs(int rate);

// The animation rate the chain plays at now: that of the animation downloaded last (its rate
// byte, or a rate command sent after it), the rate command's alone before any download, -1
// before either.
int playedAnimationRate(const ChainState& s);

// What display d (1 = PIC1) shows at nowMs: the mode started last that is still started.
CellColumns displayShows(const ChainState& s, int display, const ViewSettings& v, qint64 nowMs);

// How often what the displays show can change: the scroll step of a moving message that is
// shown, the shortest frame time of the animations being played, or 0 when nothing moves
// (no mode started, static text, a moving mode without a message), so a window need not
// look again until the next byte comes.
int changePeriodMs(const ChainState& s, const ViewSettings& v);
