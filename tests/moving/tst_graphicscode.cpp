/*
 * Checks the arithmetic that turns a column of seven dots into a code byte and text line and back,
 * and that which turns a start and end column into five-column blocks and a marker. Both are plain
 * functions driven by data tables, so no window is needed.
 */
#include "moving/SaveBlockMath.h"
#include "protocol/ColumnCode.h"

#include <QTest>

Q_DECLARE_METATYPE(ColumnDots)

static ColumnDots rows(const char* sevenRows)
{
    // Character 0 is the top row. The string must hold at least seven characters, as the loop
    // doesn't look for its end.
    ColumnDots d{};
    for (int r = 0; r < 7; ++r)
        d[static_cast<std::size_t>(r)] = sevenRows[r] == '1';
    return d;
}

class TestGraphicsCode : public QObject
{
    Q_OBJECT
private slots:
    void codeAndBitText_data()
    {
        QTest::addColumn<ColumnDots>("dots");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("bits");
        QTest::newRow("all unlit") << rows("0000000") << 128 << "10000000";
        QTest::newRow("all lit") << rows("1111111") << 255 << "11111111";
        // The high bit is always set, the top row is worth 64 and the bottom row 1: 128 + 64 + 1 =
        // 193.
        QTest::newRow("top and bottom") << rows("1000001") << 193 << "11000001";
        QTest::newRow("top only") << rows("1000000") << 192 << "11000000";
        QTest::newRow("bottom only") << rows("0000001") << 129 << "10000001";
        QTest::newRow("middle row") << rows("0001000") << 136 << "10001000";
    }
    void codeAndBitText()
    {
        QFETCH(ColumnDots, dots);
        QFETCH(int, code);
        QFETCH(QString, bits);
        QCOMPARE(int(graphicsCode(dots)), code);
        QCOMPARE(columnBitText(std::uint8_t(code)), bits);
        QCOMPARE(dotsOfCode(std::uint8_t(code)), dots);
        // A column line carries the code in front and the same rows in characters 8 to 14.
        const QString line = columnLine(std::uint8_t(code), 3);
        // Codes run from 128 to 255, always three digits, which keeps the rows at fixed character
        // positions.
        QCOMPARE(line, QString::number(code) + "\t; " + bits + "; 3");
        QCOMPARE(dotsOfColumnLine(line), dots);
    }

    void rowsOfColumnLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<ColumnDots>("dots");
        QTest::newRow("written by the program") << "193\t; 11000001; 0" << rows("1000001");
        // Character 7 is the leading 1, so only three row characters remain; the missing rows read
        // as unlit.
        QTest::newRow("cut short") << "255\t; 1111" << rows("1110000");
        // The rows come from the bit text, not the number: 200 decoded as a code would light rows
        // 0 and 3.
        QTest::newRow("code alone") << "200" << rows("0000000");
        QTest::newRow("not 1 is unlit") << "200 abcd1x1y1z" << rows("0101010");
    }
    void rowsOfColumnLine()
    {
        QFETCH(QString, line);
        QFETCH(ColumnDots, dots);
        QCOMPARE(dotsOfColumnLine(line), dots);
    }

    void blockAndMarker_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        // Only the marker is hidden here; the count is still 1 and the width 5.
        QTest::newRow("both 0: hidden") << 0 << 0 << 1 << false << 0 << 5;
        QTest::newRow("0..4 one block") << 0 << 4 << 1 << true << 0 << 5;
        QTest::newRow("0..5 two blocks") << 0 << 5 << 2 << true << 0 << 10;
        QTest::newRow("0..7 two blocks") << 0 << 7 << 2 << true << 0 << 10;
        QTest::newRow("0..39 whole grid") << 0 << 39 << 8 << true << 0 << 40;
        // An end before the start still counts as one block.
        QTest::newRow("start 3, end 0") << 3 << 0 << 1 << true << 3 << 5;
        QTest::newRow("end equal start") << 12 << 12 << 1 << true << 12 << 5;
        // Columns 3 to 9 are seven columns, rounded up to two blocks, so the marker is 10 wide.
        QTest::newRow("3..9 two blocks") << 3 << 9 << 2 << true << 3 << 10;
        QTest::newRow("past the right edge") << 30 << 39 << 2 << true << 30 << 10;
    }
    void blockAndMarker()
    {
        QFETCH(int, s);
        QFETCH(int, e);
        QFETCH(int, k);
        QFETCH(bool, shown);
        QFETCH(int, left);
        QFETCH(int, width);
        QCOMPARE(SaveBlockMath::blockCount(s, e), k);
        const SaveBlockMath::Marker m = SaveBlockMath::marker(s, e);
        QCOMPARE(m.shown, shown);
        QCOMPARE(m.leftColumn, left);
        QCOMPARE(m.widthColumns, width);
    }
};

// Runs without a GUI application, so a test that creates widgets can't be added here as it stands.
QTEST_GUILESS_MAIN(TestGraphicsCode)
#include "tst_graphicscode.moc"
