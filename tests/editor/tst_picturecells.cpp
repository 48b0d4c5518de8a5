/*
 * Checks how a QImage becomes columns of lit and unlit cells. cellSize gives the number of cells
 * the whole picture takes, sample reduces the picture to lightness values, and place shifts, cuts,
 * thresholds and inverts those onto seven rows; convert does both steps in one call. Pictures and
 * expected cells are written as rows of characters, which drawn and shown translate to and from.
 * The cells themselves are stored column by column, so shown has to turn them round.
 */
#include "editor/PictureCells.h"

#include <QTest>

using namespace PictureCells;

// Lets the test data tables hold a Fit and QFETCH read it back.
Q_DECLARE_METATYPE(PictureCells::Fit)

namespace {

// A picture drawn as rows separated by blanks: "#" white, "." black, "t" white but fully
// transparent, "h" white half transparent, "g" grey 128, "d" grey 127, "r" pure red.
QImage drawn(const char* rows)
{
    // The first row sets the width; each other row must be at least as long, or lines[y][x] runs
    // past its end.
    const QStringList lines = QString::fromLatin1(rows).split(u' ', Qt::SkipEmptyParts);
    // ARGB32 keeps the colour apart from alpha, so "t" stays white at alpha 0, where a
    // premultiplied format would lose the white. A new QImage has uninitialised pixels, so the
    // loop has to write each one.
    QImage image(lines.isEmpty() ? 0 : int(lines.first().size()), int(lines.size()),
                 QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Opaque black serves for "." and for a character the switch does not list.
            QRgb c = qRgba(0, 0, 0, 255);
            switch (lines[y][x].toLatin1()) {
            case '#':
                c = qRgba(255, 255, 255, 255);
                break;
            case 't':
                c = qRgba(255, 255, 255, 0);
                break;
            case 'h':
                c = qRgba(255, 255, 255, 128);
                break;
            case 'g':
                c = qRgba(128, 128, 128, 255);
                break;
            case 'd':
                c = qRgba(127, 127, 127, 255);
                break;
            case 'r':
                c = qRgba(255, 0, 0, 255);
                break;
            default:
                break;
            }
            image.setPixel(x, y, c);
        }
    return image;
}

// Cells as seven rows of `columns`, "#" lit, "." unlit, rows separated by blanks.
QString shown(const std::vector<bool>& cells, int columns)
{
    // Row 6 of column 2 is cell 7 * 2 + 6 = 20. There is no bounds check, so cells must hold Rows
    // * columns values.
    QStringList rows;
    for (int r = 0; r < Rows; ++r) {
        QString row;
        for (int c = 0; c < columns; ++c)
            row += cells[std::size_t(Rows * c + r)] ? u'#' : u'.';
        rows << row;
    }
    return rows.join(u' ');
}

// An "L" of 3 x 7 that shows every shift and cut.
const char* const Ell = "#.. #.. #.. #.. #.. #.. ###";

} // namespace

class TestPictureCells : public QObject
{
    Q_OBJECT
private slots:
    // Height takes 7 rows and scales the width to match, Width takes the given columns and scales
    // the height, and Stretch takes both and ignores the picture's shape. The result is the size
    // of the whole picture before any cut, so it can be larger than the grid.
    void cellSizeFollowsTheFit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("columns");
        QTest::addColumn<Fit>("fit");
        QTest::addColumn<QSize>("cells");
        QTest::newRow("7 rows high, height") << QSize(10, 7) << 40 << Fit::Height << QSize(10, 7);
        // 100 * 7 / 20 = 35 columns.
        QTest::newRow("wide logo, height") << QSize(100, 20) << 40 << Fit::Height << QSize(35, 7);
        QTest::newRow("wider than the grid, height")
            << QSize(400, 20) << 40 << Fit::Height << QSize(140, 7);
        // 20 * 7 / 200 is 0.7 of a column; a side of 0 would make the picture vanish.
        QTest::newRow("tall, height, at least one column")
            << QSize(20, 200) << 40 << Fit::Height << QSize(1, 7);
        QTest::newRow("tall, width") << QSize(40, 70) << 40 << Fit::Width << QSize(40, 70);
        QTest::newRow("wide, width, at least one row")
            << QSize(4000, 3) << 5 << Fit::Width << QSize(5, 1);
        // 5 * 3000 / 4000 is 3.75 and gives 4 rows, so the size is rounded, not cut down.
        QTest::newRow("photograph into a frame, width")
            << QSize(4000, 3000) << 5 << Fit::Width << QSize(5, 4);
        QTest::newRow("stretch") << QSize(4000, 3000) << 40 << Fit::Stretch << QSize(40, 7);
        // In proportion this would be 20000 * 7 = 140000 columns; MostCells caps it.
        QTest::newRow("one pixel high, height, bounded")
            << QSize(20000, 1) << 40 << Fit::Height << QSize(MostCells, 7);
        // QSize() is the invalid size, -1 x -1, so a result of 0 x 0 would not pass.
        QTest::newRow("no picture") << QSize(0, 7) << 40 << Fit::Height << QSize();
        QTest::newRow("no columns") << QSize(5, 7) << 0 << Fit::Stretch << QSize();
    }
    void cellSizeFollowsTheFit()
    {
        QFETCH(QSize, picture);
        QFETCH(int, columns);
        QFETCH(Fit, fit);
        QFETCH(QSize, cells);
        QCOMPARE(cellSize(picture, columns, fit), cells);
    }

    // The rows fix the order of the rules. A picture narrower than the grid starts at column 0 and
    // a wider one is centred; the offsets then move it, and what falls outside is cut. A cell is
    // lit when its lightness is over the threshold, and invert swaps only the cells the picture
    // covers.
    void pictureBecomesCells_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("columns");
        QTest::addColumn<Fit>("fit");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<QString>("cells");
        const QImage ell = drawn(Ell);
        QTest::newRow("one pixel a cell, from the first column")
            << ell << 5 << Fit::Height << 0 << 0 << 127 << false
            << "#.... #.... #.... #.... #.... #.... ###..";
        QTest::newRow("right 2") << ell << 5 << Fit::Height << 2 << 0 << 127 << false
                                 << "..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ..###";
        QTest::newRow("right 4, cut at the edge")
            << ell << 5 << Fit::Height << 4 << 0 << 127 << false
            << "....# ....# ....# ....# ....# ....# ....#";
        QTest::newRow("left 1") << ell << 5 << Fit::Height << -1 << 0 << 127 << false
                                << "..... ..... ..... ..... ..... ..... ##...";
        QTest::newRow("down 2") << ell << 5 << Fit::Height << 0 << 2 << 127 << false
                                << "..... ..... #.... #.... #.... #.... #....";
        // Picture rows 3 to 6 move to rows 0 to 3, so the foot of the L shows on row 3 and nothing
        // wraps round below it.
        QTest::newRow("up 3") << ell << 5 << Fit::Height << 0 << -3 << 127 << false
                              << "#.... #.... #.... ###.. ..... ..... .....";
        QTest::newRow("invert: the picture, not the room beside it")
            << ell << 5 << Fit::Height << 0 << 0 << 127 << true
            << ".##.. .##.. .##.. .##.. .##.. .##.. .....";
        // Picture row 0 lands on row 5 and column 0 on column 1, so the inverted ".##" fills
        // columns 1 to 3.
        QTest::newRow("invert, moved down: the rows above stay unlit")
            << ell << 5 << Fit::Height << 1 << 5 << 127 << true
            << "..... ..... ..... ..... ..... ..##. ..##.";
        // 9 cells on 5 columns start at (5 - 9) / 2 = -2, so picture columns 2 to 6 show and the
        // second "#" lands on column 1.
        QTest::newRow("wider than the columns: centred")
            << drawn("#..#..... #..#..... #..#..... #..#..... #..#..... #..#..... #..#.....") << 5
            << Fit::Height << 0 << 0 << 127 << false << ".#... .#... .#... .#... .#... .#... .#...";
        QTest::newRow("grey 128 over threshold 127") << drawn("g g g g g g g") << 1 << Fit::Height
                                                     << 0 << 0 << 127 << false << "# # # # # # #";
        QTest::newRow("grey 128 not over threshold 128")
            << drawn("g g g g g g g") << 1 << Fit::Height << 0 << 0 << 128 << false
            << ". . . . . . .";
        QTest::newRow("grey 127 not over threshold 127")
            << drawn("d d d d d d d") << 1 << Fit::Height << 0 << 0 << 127 << false
            << ". . . . . . .";
        QTest::newRow("threshold 0 lights all but black")
            << drawn("d . g . # . r") << 1 << Fit::Height << 0 << 0 << 0 << false
            << "# . # . # . #";
        // White is 255 itself, and equal to the threshold is not over it.
        QTest::newRow("threshold 255 lights nothing") << drawn("# # # # # # #") << 1 << Fit::Height
                                                      << 0 << 0 << 255 << false << ". . . . . . .";
        QTest::newRow("transparent white is dark")
            << drawn("#t #t #t #t #t #t #t") << 2 << Fit::Height << 0 << 0 << 127 << false
            << "#. #. #. #. #. #. #.";
        // Transparent pixels still belong to the picture, so invert lights them, unlike the room
        // beside it.
        QTest::newRow("transparent white, inverted, lit")
            << drawn("#t #t #t #t #t #t #t") << 2 << Fit::Height << 0 << 0 << 127 << true
            << ".# .# .# .# .# .# .#";
        // White at alpha 128 counts as 128: over 100 here, not over 200 in the next case.
        QTest::newRow("half transparent white is mid grey")
            << drawn("h h h h h h h") << 1 << Fit::Height << 0 << 0 << 100 << false
            << "# # # # # # #";
        QTest::newRow("half transparent white, threshold 200")
            << drawn("h h h h h h h") << 1 << Fit::Height << 0 << 0 << 200 << false
            << ". . . . . . .";
        // Each cell is the average of the 2 x 2 pixels it covers: 3 white of 4 is light
        // (191), 1 of 4 dark (63).
        QTest::newRow("averaged, 3 of 4 white")
            << drawn("## #. ## #. ## #. ## #. ## #. ## #. ## #.") << 1 << Fit::Height << 0 << 0
            << 127 << false << "# # # # # # #";
        QTest::newRow("averaged, 3 of 4 white, threshold 200")
            << drawn("## #. ## #. ## #. ## #. ## #. ## #. ## #.") << 1 << Fit::Height << 0 << 0
            << 200 << false << ". . . . . . .";
        // 255 / 4 gives 63, which is over 50, so one white pixel in four is enough here.
        QTest::newRow("averaged, 1 of 4 white")
            << drawn("#. .. #. .. #. .. #. .. #. .. #. .. #. ..") << 1 << Fit::Height << 0 << 0
            << 50 << false << "# # # # # # #";
        QTest::newRow("stretch: one white pixel over 3 x 7")
            << drawn("#") << 3 << Fit::Stretch << 0 << 0 << 127 << false
            << "### ### ### ### ### ### ###";
        // 1 x 1 fitted to 7 rows is 7 x 7 cells, and the middle 3 columns of those fill the grid.
        QTest::newRow("height: one white pixel is one cell")
            << drawn("#") << 3 << Fit::Height << 0 << 0 << 127 << false
            << "### ### ### ### ### ### ###";
        // 2 x 4 fitted to 2 columns is 2 x 4 cells, centred on the rows: rows 1 to 4.
        QTest::newRow("width: centred on the rows") << drawn("## ## .. ##") << 2 << Fit::Width << 0
                                                    << 0 << 127 << false << ".. ## ## .. ## .. ..";
        // 1 x 14 fitted to 1 column is 1 x 14 cells: the middle rows 3 to 9 show.
        QTest::newRow("width: taller than the rows, the middle shows")
            << drawn("# # # # . . . . . . # # # #") << 1 << Fit::Width << 0 << 0 << 127 << false
            << "# . . . . . . ";
        QTest::newRow("no picture: dark")
            << QImage() << 2 << Fit::Height << 0 << 0 << 127 << false << ".. .. .. .. .. .. ..";
        // The picture lands wholly outside the grid: the result keeps its full size and stays
        // dark.
        QTest::newRow("offset far beyond the cells")
            << ell << 5 << Fit::Height << 1000000 << -1000000 << 127 << false
            << "..... ..... ..... ..... ..... ..... .....";
    }
    void pictureBecomesCells()
    {
        QFETCH(QImage, picture);
        QFETCH(int, columns);
        QFETCH(Fit, fit);
        QFETCH(int, right);
        QFETCH(int, down);
        QFETCH(int, threshold);
        QFETCH(bool, invert);
        QFETCH(QString, cells);
        Placing placing;
        placing.offsetRight = right;
        placing.offsetDown = down;
        placing.threshold = threshold;
        placing.invert = invert;
        const std::vector<bool> out = convert(picture, columns, fit, placing);
        // The size comes first because shown indexes without a check, and a failed QCOMPARE leaves
        // the function. It holds for a null picture too.
        QCOMPARE(int(out.size()), Rows * columns);
        // Trimmed because a row of the table may end in a blank, which shown never writes.
        QCOMPARE(shown(out, columns), cells.trimmed());
    }

    // The two steps give what both at once give, so a preview that keeps the sampled
    // picture and places it again shows what Apply writes.
    void placingASampleAgainMatchesConverting()
    {
        const QImage picture = drawn("#.#.# .#.#. ##### ..... #...# .###. ##.##");
        // Sampled once, outside the loops. place takes no Fit, as the sample already has its size
        // in cells.
        const Lightness sampled = sample(picture, 7, Fit::Stretch);
        for (int right = -3; right <= 3; ++right)
            for (int threshold : {0, 100, 200}) {
                Placing p;
                p.offsetRight = right;
                p.threshold = threshold;
                // -3 % 2 is -1 in C++, so odd offsets are found by comparing with 0, not with 1.
                p.invert = right % 2 != 0;
                QCOMPARE(place(sampled, 7, p), convert(picture, 7, Fit::Stretch, p));
            }
    }

    void lightnessOfColours_data()
    {
        // QRgb is an unsigned int, so the colours travel as uint and are cast back for the call.
        QTest::addColumn<uint>("colour");
        QTest::addColumn<int>("lightness");
        QTest::newRow("white") << uint(qRgba(255, 255, 255, 255)) << 255;
        QTest::newRow("black") << uint(qRgba(0, 0, 0, 255)) << 0;
        // Red and yellow both give 127, which fits half the sum of the largest and smallest
        // channel, (255 + 0) / 2. A brightness weighted by channel would tell them apart.
        QTest::newRow("red") << uint(qRgba(255, 0, 0, 255)) << 127;
        QTest::newRow("yellow") << uint(qRgba(255, 255, 0, 255)) << 127;
        QTest::newRow("transparent white") << uint(qRgba(255, 255, 255, 0)) << 0;
        // Alpha scales the lightness: 255 * 128 / 255 = 128.
        QTest::newRow("half transparent white") << uint(qRgba(255, 255, 255, 128)) << 128;
    }
    void lightnessOfColours()
    {
        QFETCH(uint, colour);
        QFETCH(int, lightness);
        QCOMPARE(int(lightnessOf(QRgb(colour))), lightness);
    }
};

// QImage works without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(TestPictureCells)
#include "tst_picturecells.moc"
