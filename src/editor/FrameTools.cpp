/*
 * Computes changed 5 x 7 frames and copies frames in and out of the flat vector holding all of
 * them. Each tool builds its result apart from its input, so loop order cannot mix old and new
 * dots. The frame number is not checked: its 35 cells must lie inside the vector.
 */
#include "editor/FrameTools.h"

namespace {

bool litAt(const FrameCells& f, int column, int row)
{
    // Column and row are tested before they become an index: column 0, row 7 would give index 7,
    // which is column 1, row 0.
    if (column < 0 || column >= Frame::Columns || row < 0 || row >= Frame::Rows)
        return false;
    return f[static_cast<std::size_t>(Frame::cellIndex(column, row))];
}

// Each cell takes the state of the cell at (column + dc, row + dr) of the old frame, unlit
// where that lies outside.
FrameCells moved(const FrameCells& f, int dc, int dr)
{
    FrameCells out{};
    for (int c = 0; c < Frame::Columns; ++c)
        for (int r = 0; r < Frame::Rows; ++r)
            out[static_cast<std::size_t>(Frame::cellIndex(c, r))] = litAt(f, c + dc, r + dr);
    return out;
}

} // namespace

FrameCells applyFrameTool(FrameTool tool, const FrameCells& frame)
{
    switch (tool) {
    case FrameTool::Clear:
        return FrameCells{};
    case FrameTool::ShiftUp:
        // Row 0 is the top, so moving up reads from the row below; row 6 reads row 7, outside, and
        // goes dark.
        return moved(frame, 0, 1);
    case FrameTool::ShiftDown:
        return moved(frame, 0, -1);
    case FrameTool::ShiftLeft:
        return moved(frame, 1, 0);
    case FrameTool::ShiftRight:
        return moved(frame, -1, 0);
    case FrameTool::Invert: {
        FrameCells out{};
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = !frame[i];
        return out;
    }
    // Column 0 reads column 4 and column 1 reads column 3; column 2 stays.
    case FrameTool::MirrorLeftRight: {
        FrameCells out{};
        for (int c = 0; c < Frame::Columns; ++c)
            for (int r = 0; r < Frame::Rows; ++r)
                out[static_cast<std::size_t>(Frame::cellIndex(c, r))] =
                    litAt(frame, Frame::Columns - 1 - c, r);
        return out;
    }
    }
    return frame;
}

FrameCells frameOf(const std::vector<bool>& cells, int frame)
{
    FrameCells out{};
    // Frame 2 starts at cell 70 and ends at 104.
    const auto first = static_cast<std::size_t>(frame * Frame::Cells);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = cells[first + i];
    return out;
}

void setFrame(std::vector<bool>& cells, int frame, const FrameCells& cellsOfFrame)
{
    const auto first = static_cast<std::size_t>(frame * Frame::Cells);
    for (std::size_t i = 0; i < cellsOfFrame.size(); ++i)
        cells[first + i] = cellsOfFrame[i];
}

void copyFrame(std::vector<bool>& cells, int from, int to)
{
    setFrame(cells, to, frameOf(cells, from));
}
