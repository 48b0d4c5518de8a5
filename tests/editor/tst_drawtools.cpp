/*
 * Checks the drawing helpers without a window: the letter shapes, the turning of text into column
 * bytes, and the tools that change a frame's cells. Expected text is written as lists of codes,
 * while frames are written as small pictures that frame() reads and drawn() writes back, so a
 * failure can be read as a drawing. The last test places frames in one long row of cells and
 * checks that their neighbours keep their dots.
 */
#include "editor/FrameTools.h"
#include "editor/TextColumns.h"
#include "editor/font/Font5x7.h"

#include <QSet>
#include <QTest>

#include <vector>

// QTest can carry a type in a data column only if the meta-type system knows it.
Q_DECLARE_METATYPE(FrameTool)

namespace {

using Codes = std::vector<int>;

Codes codesOf(const TextColumns& t)
{
    return Codes(t.codes.begin(), t.codes.end());
}

// A frame drawn as seven rows of five, top row first, "#" lit, rows separated by blanks.
FrameCells frame(const char* rows)
{
    // Row r starts at character r * 6, five cells and a blank, so the text must be at least 41
    // characters long. Anything but "#" is unlit.
    FrameCells f{};
    for (int r = 0; r < Frame::Rows; ++r)
        for (int c = 0; c < Frame::Columns; ++c)
            f[static_cast<std::size_t>(Frame::cellIndex(c, r))] = rows[r * 6 + c] == '#';
    return f;
}

// Gives the same layout that frame() reads, with no blank at the end, so results compare directly
// with the pictures in the table.
QString drawn(const FrameCells& f)
{
    QStringList rows;
    for (int r = 0; r < Frame::Rows; ++r) {
        QString row;
        for (int c = 0; c < Frame::Columns; ++c)
            row += f[static_cast<std::size_t>(Frame::cellIndex(c, r))] ? '#' : '.';
        rows << row;
    }
    return rows.join(' ');
}

// An "F" off the centre, so that every shift and the mirror give a different picture.
const char* const Ef = "####. #.... #.... ###.. #.... #.... #....";

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, and
// before the class that uses Codes as a column type.
Q_DECLARE_METATYPE(Codes)

class TestDrawTools : public QObject
{
    Q_OBJECT
private slots:
    void glyphsAreDistinctAndFitTheCell()
    {
        QSet<QByteArray> seen;
        for (int code = 33; code <= 126; ++code) {
            const CellColumns g = glyph(code);
            // The five column bytes together are the key: two letters with the same picture would
            // meet in the set.
            const QByteArray key(reinterpret_cast<const char*>(g.data()), 5);
            QVERIFY2(!seen.contains(key), qPrintable(QString::number(code)));
            QVERIFY2(key != QByteArray(5, '\0'), qPrintable(QString::number(code)));
            seen.insert(key);
            // A column has seven rows, so a value of 128 or more would hold a dot outside the
            // cell.
            for (std::uint8_t c : g)
                QVERIFY(c < 128);
        }
        // Codes without a letter, like the space, give an empty cell instead of failing.
        QCOMPARE(glyph(' '), CellColumns{});
        QCOMPARE(glyph(9), CellColumns{});
        QCOMPARE(glyph(200), CellColumns{});
        // "I": a bar down the middle, serifs top and bottom.
        QCOMPARE(glyph('I'), (CellColumns{0, 0x41, 0x7F, 0x41, 0}));
    }

    void textToColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("wholeLetters");
        QTest::addColumn<int>("blankLetters");
        // H: two full bars joined in the middle row; i: dot, stem and foot; one blank between.
        const Codes hi{255, 136, 136, 136, 255, 128, 128, 145, 223, 129, 128};
        QTest::newRow("Hi at column 0") << "Hi" << 0 << hi << false << 2 << 0;
        // Two letters and the gap take 5 + 1 + 5 = 11 columns; from 29 they end on 39, the last of
        // 40.
        QTest::newRow("Hi ending on the last column") << "Hi" << 29 << hi << false << 2 << 0;
        QTest::newRow("Hi one column too far: i loses its last column")
            << "Hi" << 30 << Codes(hi.begin(), hi.end() - 1) << true << 1 << 0;
        // H fills columns 35 to 39. The gap would be column 40, so nothing of it is written, but
        // the text still counts as cut.
        QTest::newRow("only the gap fits: the gap is not written")
            << "Hi" << 35 << Codes{255, 136, 136, 136, 255} << true << 1 << 0;
        QTest::newRow("a space is a blank letter")
            << " I" << 0 << Codes{128, 128, 128, 128, 128, 128, 128, 193, 255, 193, 128} << false
            << 2 << 0;
        QTest::newRow("pound sign shows as the chain shows 126")
            << QString(QChar(0xA3)) << 0 << Codes{137, 190, 201, 193, 162} << false << 1 << 0;
        // The letter still takes its five columns and counts as whole. blankLetters is what tells
        // it from a space, which is not counted there.
        QTest::newRow("a character without a letter is blank and counted")
            << QString(QChar(0xE9)) << 0 << Codes(5, 128) << false << 1 << 1;
        QTest::newRow("empty text writes nothing") << "" << 0 << Codes{} << false << 0 << 0;
        QTest::newRow("start past the grid writes nothing and is cut")
            << "A" << 40 << Codes{} << true << 0 << 0;
        QTest::newRow("negative start writes nothing") << "A" << -1 << Codes{} << true << 0 << 0;
    }
    void textToColumns()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(Codes, codes);
        QFETCH(bool, cut);
        QFETCH(int, wholeLetters);
        QFETCH(int, blankLetters);
        const TextColumns t = ::textToColumns(text, start, 40);
        QCOMPARE(codesOf(t), codes);
        QCOMPARE(t.cut, cut);
        QCOMPARE(t.wholeLetters, wholeLetters);
        QCOMPARE(t.blankLetters, blankLetters);
    }

    void longTextIsCutAtTheRightEdge()
    {
        // Seven letters need 41 columns: the last one loses its right column at column 39.
        const TextColumns t = ::textToColumns(u"ABCDEFG", 0, 40);
        QCOMPARE(int(t.codes.size()), 40);
        QVERIFY(t.cut);
        QCOMPARE(t.wholeLetters, 6);
        const Codes g = codesOf(::textToColumns(u"G", 0, 40));
        // G begins at column 6 * 6 = 36, so columns 36 to 39 hold its first four.
        QCOMPARE(Codes(t.codes.begin() + 36, t.codes.end()), Codes(g.begin(), g.end() - 1));
        QVERIFY(g.back() != 128); // what was cut held dots
    }

    void frameTool_data()
    {
        QTest::addColumn<FrameTool>("tool");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("clear") << FrameTool::Clear << Ef
                               << "..... ..... ..... ..... ..... ..... .....";
        QTest::newRow("shift up: the top row falls off")
            << FrameTool::ShiftUp << Ef << "#.... #.... ###.. #.... #.... #.... .....";
        QTest::newRow("shift down: the bottom row falls off")
            << FrameTool::ShiftDown << Ef << "..... ####. #.... #.... ###.. #.... #....";
        QTest::newRow("shift left: the left column falls off")
            << FrameTool::ShiftLeft << Ef << "###.. ..... ..... ##... ..... ..... .....";
        QTest::newRow("shift right")
            << FrameTool::ShiftRight << Ef << ".#### .#... .#... .###. .#... .#... .#...";
        // The "F" has nothing in its right column, so it cannot show that dots are dropped there
        // and do not come round to the left.
        QTest::newRow("shift right: the right column falls off")
            << FrameTool::ShiftRight << "....# ....# ....# ....# ....# ....# ....#"
            << "..... ..... ..... ..... ..... ..... .....";
        QTest::newRow("invert") << FrameTool::Invert << Ef
                                << "....# .#### .#### ...## .#### .#### .####";
        QTest::newRow("mirror left to right")
            << FrameTool::MirrorLeftRight << Ef << ".#### ....# ....# ..### ....# ....# ....#";
    }
    void frameTool()
    {
        QFETCH(FrameTool, tool);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The picture is turned into cells, changed, and drawn again, so the comparison is between
        // two texts.
        QCOMPARE(drawn(applyFrameTool(tool, frame(qPrintable(before)))), after);
    }

    void framesOfTheScreenCells()
    {
        // Eight frame areas side by side: seven frames and the Test Frame, each different.
        std::vector<bool> plain(8 * Frame::Cells);
        // An uneven pattern with lit and unlit cells, so a write that strays into another frame is
        // likely to show.
        for (std::size_t i = 0; i < plain.size(); ++i)
            plain[i] = (i * 7 + i / 3) % 5 == 0;
        auto cells = plain;

        const FrameCells ef = frame(Ef);
        setFrame(cells, 2, ef);
        copyFrame(cells, 2, 5);
        QCOMPARE(drawn(frameOf(cells, 2)), drawn(ef));
        QCOMPARE(drawn(frameOf(cells, 5)), drawn(ef));
        // The untouched copy is the measure: frames 2 and 5 were written, the other six must match
        // it.
        for (int f : {0, 1, 3, 4, 6, 7})
            QCOMPARE(drawn(frameOf(cells, f)), drawn(frameOf(plain, f)));
    }
};

QTEST_GUILESS_MAIN(TestDrawTools)
#include "tst_drawtools.moc"
