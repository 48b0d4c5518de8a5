#pragma once

// The animation screen's cells: seven frames of 5 x 7 and the Test Frame at the right, cell
// index = 35 x frame + 7 x column + row. Frames 1 to 7 are frame columns 0 to 34.
namespace Frames {
constexpr int Count = 7;         // Frame 1 to Frame 7
constexpr int Areas = Count + 1; // and the Test Frame
constexpr int TestFrame = Count; // the area index of the Test Frame
constexpr int Width = 5;         // columns of one frame
constexpr int Rows = 7;
constexpr int CellsPerFrame = Width * Rows;
constexpr int FrameColumns = Count * Width; // what a file holds and a download sends
constexpr int Cells = Areas * CellsPerFrame;
constexpr int TestFirstCell = TestFrame * CellsPerFrame;

constexpr int cellIndex(int frame, int column, int row)
{
    return CellsPerFrame * frame + Rows * column + row;
}
// Frame column j (0 to 34) is cells 7j to 7j + 6, top to bottom.
constexpr int cellOfFrameColumn(int frameColumn, int row)
{
    return Rows * frameColumn + row;
}
} // namespace Frames
