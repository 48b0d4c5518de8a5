#pragma once

#include <array>
#include <vector>

// One 5 x 7 frame of the animation screen: cell index = 7 x column + row, as within a frame
// area of the screen's cells (frame f starts at cell 35 x f).
namespace Frame {
constexpr int Columns = 5;
constexpr int Rows = 7;
constexpr int Cells = Columns * Rows;
constexpr int cellIndex(int column, int row)
{
    return Rows * column + row;
}
} // namespace Frame

using FrameCells = std::array<bool, Frame::Cells>;

// What a frame tool does to one frame. Shifts move every dot by one place; what leaves the
// frame falls off and the row or column that comes in is unlit.
enum class FrameTool {
    Clear,
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight,
    Invert,
    MirrorLeftRight,
};

FrameCells applyFrameTool(FrameTool tool, const FrameCells& frame);

// Frame `frame` (from 0) read out of, or written into, the cells of all frames side by side
// (as a grid's cells() holds them).
FrameCells frameOf(const std::vector<bool>& cells, int frame);
void setFrame(std::vector<bool>& cells, int frame, const FrameCells& cellsOfFrame);
// Frame `to` takes the dots of frame `from`; every other frame stays as it is.
void copyFrame(std::vector<bool>& cells, int from, int to);
