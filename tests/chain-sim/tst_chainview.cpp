/*
 * Checks the simulator's drawing rules as plain functions, without a window or a serial line. A
 * list of bytes goes through a parser at one fixed time, and the resulting state is asked what a
 * display shows, or how long its picture stays the same, at a chosen later moment. Time is an
 * argument here, so scrolling and animation are tested without waiting. The column tests need no
 * parser state at all.
 */
#include "chain/ChainParser.h"
#include "ChainView.h"
#include "editor/font/Font5x7.h"

#include <QTest>

namespace {

// Stamps all bytes with the same time, 0 by default, so a mode started by them begins at 0 and a
// row's nowMs is the time since that start. The state is returned by value because the parser ends
// with this function.
ChainState fed(const QList<int>& bytes, qint64 atMs = 0)
{
    ChainParser parser;
    for (int b : bytes)
        parser.feed(quint8(b), atMs);
    return parser.state();
}

// Takes the expected picture from the font itself, using the first character only, so the static
// rows test placement and not the glyph's shape.
CellColumns cellOf(const char* text)
{
    return glyph(quint8(text[0]));
}

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system, and the macro has to
// stand at global scope.
Q_DECLARE_METATYPE(CellColumns)

class TestChainView : public QObject
{
    Q_OBJECT
private slots:
    void staticDisplayOf_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("display");
        // Display numbers run from right to left within a row, while text runs from left to right.
        // Index 0 of 12 columns is therefore display 12, and index 127 of 16 columns is row 7,
        // column 15: 8 * 16 - 15 = 113.
        QTest::newRow("first character, 12 columns") << 0 << 12 << 12;
        QTest::newRow("twelfth") << 11 << 12 << 1;
        QTest::newRow("thirteenth starts row 2 at its left") << 12 << 12 << 24;
        QTest::newRow("8 columns") << 0 << 8 << 8;
        QTest::newRow("last of 128 with 16 columns") << 127 << 16 << 113;
    }
    void staticDisplayOf()
    {
        QFETCH(int, index);
        QFETCH(int, columns);
        QFETCH(int, display);
        // The slot has the function's name, so without the leading :: the call would find the
        // slot.
        QCOMPARE(::staticDisplayOf(index, columns), display);
    }

    void graphicsColumns()
    {
        // The low seven bits are mirrored: 192 is 128 + 64, and its bit 6 becomes bit 0, the top
        // row, while bit 0 of 129 becomes bit 6, which is 64.
        QCOMPARE(graphicsColumn(192), quint8(1));  // top row
        QCOMPARE(graphicsColumn(129), quint8(64)); // bottom row
        QCOMPARE(graphicsColumn(128), quint8(0));
        QCOMPARE(graphicsColumn(255), quint8(127));
        const QByteArray strip = movingStrip(QByteArray("A\xC0", 2));
        QCOMPARE(strip.size(), 7); // glyph, blank column, one graphics column
        QCOMPARE(quint8(strip.at(5)), quint8(0));
        QCOMPARE(quint8(strip.at(6)), quint8(1));
    }

    void displayShows_data()
    {
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<int>("display");
        QTest::addColumn<qint64>("nowMs");
        QTest::addColumn<CellColumns>("cell");
        // The second byte counts itself, the rate and the text: 1 + 1 + 5 = 7 for HELLO.
        const QList<int> hello{3, 7, 30, 'H', 'E', 'L', 'L', 'O'};
        QTest::newRow("static: first character on display 12")
            << hello + QList<int>{15} << 12 << qint64(0) << cellOf("H");
        QTest::newRow("static: fifth on display 8")
            << hello + QList<int>{15} << 8 << qint64(0) << cellOf("O");
        QTest::newRow("static: display 1 blank")
            << hello + QList<int>{15} << 1 << qint64(0) << CellColumns{};
        QTest::newRow("static not started shows nothing")
            << hello << 12 << qint64(0) << CellColumns{};
        QTest::newRow("static stopped shows nothing")
            << hello + QList<int>{15, 19} << 12 << qint64(0) << CellColumns{};
        // Rate 5: one column every 20 ms. After 4 steps the first column of "I" has reached
        // PIC1's leftmost column.
        const QList<int> moving{4, 3, 5, 'I', 13};
        QTest::newRow("moving: entering PIC1 from the right")
            << moving << 1 << qint64(80) << (CellColumns{0, 0x41, 0x7F, 0x41, 0});
        QTest::newRow("moving: one step on, leading column in display 2")
            << moving << 2 << qint64(100) << (CellColumns{0, 0, 0, 0, 0});
        QTest::newRow("moving: one step on, PIC1 keeps the rest")
            << moving << 1 << qint64(100) << (CellColumns{0x41, 0x7F, 0x41, 0, 0});
        // 131 addresses display 3, as 128 + 3. Of the 35 column bytes the first five mirror to 1,
        // the next five to 64 and the others to 0; the rows expect the second five at 50 ms and
        // the first five at 150 ms.
        QList<int> anim{7, 131, 192, 192, 192, 192, 192};
        for (int j = 5; j < 35; ++j)
            anim << (j < 10 ? 129 : 128);
        anim << 138 << 9 << 14; // rate 10: 100 ms a frame
        QTest::newRow("animation: frame 1")
            << anim << 3 << qint64(50) << CellColumns{64, 64, 64, 64, 64};
        QTest::newRow("animation: frame 2")
            << anim << 3 << qint64(150) << CellColumns{1, 1, 1, 1, 1};
        QTest::newRow("animation: other display has none")
            << anim << 4 << qint64(50) << CellColumns{};
        // Display 3 would hold the tenth character, which HELLO lacks, so static mode would leave
        // it blank; the lit columns show that animation has taken over.
        QTest::newRow("the mode started last is shown")
            << anim + hello + QList<int>{15, 14} << 3 << qint64(50)
            << CellColumns{64, 64, 64, 64, 64};
        QTest::newRow("a stopped mode gives way to one still started")
            << anim + hello + QList<int>{15, 19} << 3 << qint64(50)
            << CellColumns{64, 64, 64, 64, 64};
    }
    void displayShows()
    {
        QFETCH(QList<int>, bytes);
        QFETCH(int, display);
        QFETCH(qint64, nowMs);
        QFETCH(CellColumns, cell);
        QCOMPARE(::displayShows(fed(bytes), display, ViewSettings{}, nowMs), cell);
    }

    // How often the window must look again: never while nothing moves.
    void changePeriod_data()
    {
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<int>("periodMs");
        QList<int> anim{7, 131};
        for (int j = 0; j < 35; ++j)
            anim << 129;
        anim << 138 << 9; // rate 10
        QTest::newRow("nothing came") << QList<int>{} << 0;
        QTest::newRow("static text") << QList<int>{3, 5, 30, 'H', 'I', 15} << 0;
        QTest::newRow("moving mode without a message") << QList<int>{13} << 0;
        QTest::newRow("moving message not started") << QList<int>{4, 3, 5, 'I'} << 0;
        // The two modes scale their rates differently: 5 gives 20 ms here, while 10 gives 100 ms
        // for the animation.
        QTest::newRow("moving at rate 5") << QList<int>{4, 3, 5, 'I', 13} << 20;
        QTest::newRow("moving stopped") << QList<int>{4, 3, 5, 'I', 13, 16} << 0;
        QTest::newRow("animation at rate 10") << anim + QList<int>{14} << 100;
        QTest::newRow("animation not started") << anim << 0;
    }
    void changePeriod()
    {
        QFETCH(QList<int>, bytes);
        QFETCH(int, periodMs);
        QCOMPARE(changePeriodMs(fed(bytes), ViewSettings{}), periodMs);
    }
};

QTEST_GUILESS_MAIN(TestChainView)
#include "tst_chainview.moc"
