// A picture brought in (any bytes, through the toolkit's readers) and the cells it gives.
// The whole input is the picture; the last bytes also choose the columns, fit and placing.
#include "FuzzCheck.h"

#include "editor/PictureCells.h"
#include "editor/PictureFile.h"

#include <QBuffer>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::size_t tail = std::min<std::size_t>(size, 8);
    FuzzInput in(data + size - tail, tail);
    const int columns = 1 + in.number(40);
    const auto fit = PictureCells::Fit(in.number(3));
    PictureCells::Placing placing;
    placing.offsetRight = in.number(101) - 50;
    placing.offsetDown = in.number(21) - 10;
    placing.invert = in.byte() % 2 != 0;

    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const PictureRead r = PictureFile::read(device, QStringLiteral("picture"));
    // Read, or told why not; never both.
    FUZZ_CHECK(r.ok() == r.problem.isEmpty());
    FUZZ_CHECK(r.frames.size() <= PictureFile::MostFrames);
    FUZZ_CHECK(r.frameCount >= r.frames.size());
    for (const QImage& frame : r.frames) {
        FUZZ_CHECK(!frame.isNull());
        FUZZ_CHECK(frame.width() <= PictureFile::KeptSide &&
                   frame.height() <= PictureFile::KeptSide);
        const PictureCells::Lightness sampled = PictureCells::sample(frame, columns, fit);
        FUZZ_CHECK(sampled.values.size() ==
                   std::size_t(sampled.width) * std::size_t(sampled.height));
        FUZZ_CHECK(QSize(sampled.width, sampled.height) ==
                   PictureCells::cellSize(frame.size(), columns, fit));
        placing.threshold = 255;
        const std::vector<bool> none = PictureCells::place(sampled, columns, placing);
        FUZZ_CHECK(none.size() == std::size_t(PictureCells::Rows * columns));
        // Nothing is lighter than 255: only Invert lights, and only the picture's own cells,
        // which are at most all of them.
        const auto lit = std::count(none.begin(), none.end(), true);
        FUZZ_CHECK(placing.invert || lit == 0);
        FUZZ_CHECK(lit <= qsizetype(sampled.values.size()));
        // Threshold -1 lights every cell the picture covers; inverting that lights none.
        placing.threshold = -1;
        const std::vector<bool> all = PictureCells::place(sampled, columns, placing);
        FUZZ_CHECK(!placing.invert || std::count(all.begin(), all.end(), true) == 0);
    }
    return 0;
}
