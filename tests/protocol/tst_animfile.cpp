/*
 * Checks the animation file format in both directions, along with the bytes that are sent for it.
 * A frame is 35 columns of 7 dots; animFileBytes turns it into one text line per column, and
 * readAnimFile turns lines back into columns and bytes. The small helpers build columns from
 * strings of 0 and 1 and cut file bytes into lines, so that each test can state its expected
 * values as text. Files of other lengths or with malformed lines are read as well, to fix what the
 * reader makes of them.
 */
#include "platform/TextIO.h"
#include "protocol/AnimFile.h"

#include <QTest>

// Lets ColumnDots be a column type in the data tables, which store their values as meta types.
Q_DECLARE_METATYPE(ColumnDots)

static ColumnDots rows(const char* sevenRows)
{
    // The string must hold at least seven characters, the top row first. Any character but 1
    // leaves its dot unlit.
    ColumnDots d{};
    for (int r = 0; r < 7; ++r)
        d[static_cast<std::size_t>(r)] = sevenRows[r] == '1';
    return d;
}

static AnimColumns filled(const ColumnDots& dots)
{
    AnimColumns columns;
    columns.fill(dots);
    return columns;
}

// Line endings are dropped here, so a comparison through this helper cannot see them; wholeFile
// compares the raw bytes for that reason.
static QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    for (const QByteArray& line : splitLines(bytes))
        lines.append(QString::fromLatin1(line));
    return lines;
}

class TestAnimFile : public QObject
{
    Q_OBJECT
private slots:
    // One frame column as its file line (here on line 7) and as the byte Send Animate sends.
    void frameColumn_data()
    {
        QTest::addColumn<ColumnDots>("dots");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("animByte");
        QTest::newRow("all unlit") << rows("0000000") << "128\t; 10000000; 7" << 0;
        QTest::newRow("all lit") << rows("1111111") << "255\t; 11111111; 7" << 127;
        QTest::newRow("top and bottom") << rows("1000001") << "193\t; 11000001; 7" << 65;
        // The two codes run in opposite directions. In the file the top row is worth 64 on top of
        // a constant 128, giving 192; in the byte that is sent it is worth 1.
        QTest::newRow("top only") << rows("1000000") << "192\t; 11000000; 7" << 1;
        QTest::newRow("bottom only") << rows("0000001") << "129\t; 10000001; 7" << 64;
        // One row further down, the file value halves to 32, so 128 + 32 = 160, while the byte
        // value doubles to 2.
        QTest::newRow("second row") << rows("0100000") << "160\t; 10100000; 7" << 2;
    }
    void frameColumn()
    {
        QFETCH(ColumnDots, dots);
        QFETCH(QString, line);
        QFETCH(int, animByte);
        AnimColumns columns{};
        columns[7] = dots;
        QCOMPARE(linesOf(animFileBytes(columns)).at(7), line);
        QCOMPARE(int(animationByte(dots)), animByte);
        // What the reader makes of that line is the same column and the same byte.
        QStringList fileLines(8, QStringLiteral("128\t; 10000000; 0"));
        // The seven lines before it are blank columns, so the dots must come back at the index of
        // their line and nowhere else.
        fileLines[7] = line;
        const AnimFileRead read = readAnimFile(fileLines);
        QCOMPARE(read.columns.at(7), dots);
        QCOMPARE(int(read.bytes[7]), animByte);
    }

    // The whole file, byte for byte: 35 lines numbered 0 to 34, CR LF after each, the last too.
    void wholeFile_data()
    {
        QTest::addColumn<ColumnDots>("dots");
        QTest::addColumn<QByteArray>("codeAndBits");
        QTest::newRow("all unlit") << rows("0000000") << QByteArray("128\t; 10000000; ");
        QTest::newRow("all lit, as at start") << rows("1111111") << QByteArray("255\t; 11111111; ");
    }
    void wholeFile()
    {
        QFETCH(ColumnDots, dots);
        QFETCH(QByteArray, codeAndBits);
        QByteArray expected;
        for (int j = 0; j < 35; ++j)
            expected += codeAndBits + QByteArray::number(j) + "\r\n";
        QCOMPARE(animFileBytes(filled(dots)), expected);
    }

    void roundTrip()
    {
        AnimColumns columns{};
        // Since 7 leaves 1 when divided by 3, the pattern moves up a row with each column: column
        // 0 lights rows 0, 3 and 6, column 1 rows 2 and 5. Swapped neighbours or reversed rows
        // would therefore show in at least one column.
        for (int j = 0; j < 35; ++j)
            for (int r = 0; r < 7; ++r)
                columns[std::size_t(j)][std::size_t(r)] = (j * 7 + r) % 3 == 0;
        const AnimFileRead read = readAnimFile(linesOf(animFileBytes(columns)));
        QCOMPARE(read.columns.size(), 35);
        for (int j = 0; j < 35; ++j) {
            QCOMPARE(read.columns.at(j), columns[std::size_t(j)]);
            QCOMPARE(read.bytes[std::size_t(j)], animationByte(columns[std::size_t(j)]));
        }
        QCOMPARE(read.ignoredLines, 0);
    }

    // Files the program did not write: only the lines there are, at most 35, are read.
    void reader_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("columnsRead");
        QTest::addColumn<int>("ignored");
        QTest::addColumn<ColumnDots>("firstColumn");
        QTest::addColumn<int>("firstByte");
        const QString topOnly = QStringLiteral("192\t; 11000000; 0");
        QTest::newRow("empty file") << QStringList() << 0 << 0 << ColumnDots{} << 0;
        QTest::newRow("ten lines") << QStringList(10, topOnly) << 10 << 0 << rows("1000000") << 1;
        // Lines past the 35th are counted and not read: 40 - 35 = 5.
        QTest::newRow("forty lines") << QStringList(40, topOnly) << 35 << 5 << rows("1000000") << 1;
        // An empty line still takes up a column, an unlit one, so the lines after it would keep
        // their places.
        QTest::newRow("one empty line")
            << QStringList(1, QString()) << 1 << 0 << rows("0000000") << 0;
        // The code in front is not read; characters 8 to 14 alone give the rows.
        QTest::newRow("code disagrees")
            << QStringList{"255\t; 10000001; 0"} << 1 << 0 << rows("0000001") << 64;
        // Character 7 is the constant leading 1, so only characters 8 and 9 are left for dots.
        // They light the top two rows, 1 + 2 = 3, and the missing ones count as unlit.
        QTest::newRow("cut short") << QStringList{"255\t; 111"} << 1 << 0 << rows("1100000") << 3;
        // Characters 8 to 13 are x1y1z1 and the last row is missing, so rows 1, 3 and 5 are lit: 2
        // + 8 + 32 = 42.
        QTest::newRow("not 1 is unlit")
            << QStringList{"abcdefgx1y1z1"} << 1 << 0 << rows("0101010") << 42;
    }
    void reader()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, columnsRead);
        QFETCH(int, ignored);
        QFETCH(ColumnDots, firstColumn);
        QFETCH(int, firstByte);
        const AnimFileRead read = readAnimFile(lines);
        QCOMPARE(read.columns.size(), columnsRead);
        QCOMPARE(read.ignoredLines, ignored);
        // The list of columns is only as long as the file, and first() must not be called on an
        // empty one. The bytes have all 35 entries in any case, so they can be checked without a
        // guard.
        if (columnsRead > 0)
            QCOMPARE(read.columns.first(), firstColumn);
        QCOMPARE(int(read.bytes[0]), firstByte);
        // The frame columns the file does not have are sent blank.
        for (int j = columnsRead; j < 35; ++j)
            QCOMPARE(int(read.bytes[std::size_t(j)]), 0);
    }
};

QTEST_GUILESS_MAIN(TestAnimFile)
#include "tst_animfile.moc"
