#pragma once

// The save block: Save Start s and Save End e (0 to 39) choose it, rounded up to whole
// blocks of five grid columns.
namespace SaveBlockMath {

constexpr int BlockWidth = 5;

// k: (e - s) div 5 + 1 when e > s, else 1.
int blockCount(int saveStart, int saveEnd);

// The marker under the grid, in grid columns: its left edge under column s, k blocks wide;
// shown exactly when s or e is not 0. The last block may reach past column 39.
struct Marker
{
    bool shown = false;
    int leftColumn = 0;
    int widthColumns = BlockWidth;
    bool operator==(const Marker&) const = default;
};
Marker marker(int saveStart, int saveEnd);

// The running estimate shown while typing: e - s + 1 plus both text lengths, not rounded
// up to whole blocks.
int runningEstimate(int saveStart, int saveEnd, int preLength, int postLength);

} // namespace SaveBlockMath
