/*
 * Turns a picture into cells in two steps: sample() scales it to one lightness per cell, and
 * place() shifts, cuts and thresholds those values. As place() needs only the sampled values,
 * another threshold or offset can be applied without scaling again. Samples run row by row, the
 * resulting cells column by column.
 */
#include "editor/PictureCells.h"

#include <algorithm>
#include <cmath>

namespace PictureCells {

namespace {

int proportional(qint64 along, qint64 to, qint64 of)
{
    // along x to / of, rounded to the nearest cell.
    const double cells = std::round(double(along) * double(to) / double(of));
    // Clamped while still a double, as a value too large for an int must not be converted.
    return int(std::clamp(cells, 1.0, double(MostCells)));
}

// The mean of the largest and smallest channel of a premultiplied pixel.
std::uint8_t lightOfPremultiplied(QRgb p)
{
    const int r = qRed(p);
    const int g = qGreen(p);
    const int b = qBlue(p);
    // Pure orange (255, 128, 0) gives (255 + 0) / 2 = 127, which is not above the default
    // threshold of 127.
    return std::uint8_t((std::max({r, g, b}) + std::min({r, g, b})) / 2);
}

} // namespace

QSize cellSize(QSize size, int columns, Fit fit)
{
    if (size.isEmpty() || columns <= 0)
        return {};
    columns = std::min(columns, MostCells);
    switch (fit) {
    case Fit::Height:
        // A picture of 300 x 100 pixels becomes 300 x 7 / 100 = 21 columns wide.
        return {proportional(size.width(), Rows, size.height()), Rows};
    case Fit::Width:
        return {columns, proportional(size.height(), columns, size.width())};
    case Fit::Stretch:
        break;
    }
    return {columns, Rows};
}

std::uint8_t lightnessOf(QRgb colour)
{
    // Premultiplied: a transparent pixel is black, a half transparent white one mid grey.
    return lightOfPremultiplied(qPremultiply(colour));
}

Lightness sample(const QImage& picture, int columns, Fit fit)
{
    Lightness out;
    const QSize cells = cellSize(picture.size(), columns, fit);
    if (cells.isEmpty())
        return out;
    // Averaging is done by the toolkit's smooth scaling, on premultiplied pixels, so a
    // transparent pixel adds darkness and never its hidden colour.
    const QImage scaled = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaling that fails gives an image of another size; no cells are returned then, rather than
    // reading past its lines.
    if (scaled.size() != cells)
        return out;
    out.width = cells.width();
    out.height = cells.height();
    out.values.resize(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            out.values[std::size_t(out.width) * std::size_t(y) + std::size_t(x)] =
                lightOfPremultiplied(line[x]);
    }
    return out;
}

std::vector<bool> place(const Lightness& cells, int columns, const Placing& placing)
{
    columns = std::max(columns, 0);
    std::vector<bool> out(std::size_t(columns) * Rows, false);
    // 50 cells over 40 columns give left = -5, so the first column shows cell column 5. Clamping
    // the offset keeps the sum from overflowing.
    const int left = (cells.width <= columns ? 0 : (columns - cells.width) / 2) +
                     std::clamp(placing.offsetRight, -MostCells, MostCells);
    // A picture 3 cells high starts at row 2; one 21 high starts at -7, so its rows 7 to 13 show.
    const int top =
        (Rows - cells.height) / 2 + std::clamp(placing.offsetDown, -MostCells, MostCells);
    for (int c = 0; c < columns; ++c) {
        const int x = c - left;
        if (x < 0 || x >= cells.width)
            continue;
        for (int r = 0; r < Rows; ++r) {
            const int y = r - top;
            if (y < 0 || y >= cells.height)
                continue;
            const bool light = cells.at(x, y) > placing.threshold;
            // The comparison flips the result when invert is set. Cells outside the picture were
            // skipped above and stay unlit.
            out[std::size_t(Rows * c + r)] = light != placing.invert;
        }
    }
    return out;
}

std::vector<bool> convert(const QImage& picture, int columns, Fit fit, const Placing& placing)
{
    return place(sample(picture, columns, fit), columns, placing);
}

} // namespace PictureCells
