#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// How a picture becomes the lit and unlit cells of some columns of 7 rows (cell index =
// 7 x column + row, as on every grid). Pure: a picture in, cells out.
//
// The picture is first scaled to a size in cells, as the fit says; each cell then takes the
// lightness of the pixels it covers (their average, transparent pixels counting as dark) and
// is lit when that lightness is above the threshold, or the other way round with invert.
// Cells the picture does not reach stay unlit, inverted or not: Invert turns a dark logo on
// white into a lit one, not the rest of the grid on.
namespace PictureCells {

constexpr int Rows = 7;

enum class Fit {
    Height,  // the picture's height on the 7 rows, its width in proportion
    Width,   // the picture's width on the target's columns, its height in proportion
    Stretch, // the picture over the target's columns and rows, out of proportion
};

// The picture scaled to its cells: one lightness (0 dark to 255 light) per cell, row by row.
struct Lightness
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values; // width x height, index = width x y + x

    std::uint8_t at(int x, int y) const { return values[static_cast<std::size_t>(width * y + x)]; }
};

// Where the picture stands and how it is cut.
struct Placing
{
    int offsetRight = 0; // cells to the right (negative: to the left)
    int offsetDown = 0;  // cells down (negative: up)
    int threshold = 127; // lit when the lightness is above it: 0 to 255
    bool invert = false;
};

// The most cells the scaled picture spans each way: a picture of one pixel's height fitted
// to 7 rows would otherwise ask for a million columns.
constexpr int MostCells = 4096;

// The size in cells of a picture of `size` pixels fitted to `columns` columns of 7 rows: at
// least one cell each way, at most MostCells.
QSize cellSize(QSize size, int columns, Fit fit);

// The picture's lightness per cell at that size. A null or empty picture gives no cells.
Lightness sample(const QImage& picture, int columns, Fit fit);

// The lightness of a colour as the threshold reads it, transparency counting as dark: the
// mean of the largest and smallest channel of the colour laid on black.
std::uint8_t lightnessOf(QRgb colour);

// The `columns` x 7 cells of the sampled picture. Unmoved, a picture no wider than the
// columns starts at the first column, a wider one is centred (so a frame shows the middle of
// a wide picture), and it is centred on the 7 rows.
std::vector<bool> place(const Lightness& cells, int columns, const Placing& placing);

// Both steps at once.
std::vector<bool> convert(const QImage& picture, int columns, Fit fit, const Placing& placing);

} // namespace PictureCells
