/*
 * Integer arithmetic on two slider columns, where the marker's width builds on blockCount: columns
 * 3 and 9 give 6 / 5 + 1 = 2 blocks, 10 columns.
 */
#include "moving/SaveBlockMath.h"

namespace SaveBlockMath {

int blockCount(int saveStart, int saveEnd)
{
    return saveEnd > saveStart ? (saveEnd - saveStart) / BlockWidth + 1 : 1;
}

Marker marker(int saveStart, int saveEnd)
{
    return {saveStart != 0 || saveEnd != 0, saveStart, BlockWidth * blockCount(saveStart, saveEnd)};
}

int runningEstimate(int saveStart, int saveEnd, int preLength, int postLength)
{
    return saveEnd - saveStart + 1 + preLength + postLength;
}

} // namespace SaveBlockMath
