/*
 * Checks the text file that stores a moving message and the bytes made from it. The file has a
 * header with total and rate, a text line, one line per graphics column and a closing text line.
 * write() produces it, parse() sorts its lines into text and columns, and planMovingSend() turns
 * them into a length byte, a rate byte and the content. The planner refuses a file whose total
 * does not match its content or whose numbers do not fit a byte. Together the rows fix which
 * oddities are read leniently and which stop a send.
 */
#include "protocol/LengthByte.h"
#include "protocol/MovingFile.h"
#include "protocol/MovingSendPlan.h"

#include "platform/TextIO.h"

#include <QTest>

using Codes = QList<std::uint8_t>;

class TestMovingFile : public QObject
{
    Q_OBJECT
private slots:
    void write_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("pre");
        QTest::addColumn<Codes>("columns");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QByteArray>("bytes");
        // Both text lines are written even when empty, so the reader finds five column lines
        // between two bare line ends. Codes(5, 128) with round brackets means five columns of 128;
        // braces would make a list of two values.
        QTest::newRow("two empty text lines, one block")
            << 5 << 30 << "" << Codes(5, 128) << ""
            << QByteArray("005,030\r\n\r\n"
                          "128\t; 10000000; 0\r\n128\t; 10000000; 1\r\n128\t; 10000000; 2\r\n"
                          "128\t; 10000000; 3\r\n128\t; 10000000; 4\r\n\r\n");
        // A column line holds the value, a tab, the same value in binary and its index from 0. The
        // pound sign is written as the single Latin-1 byte A3. The total of 9 is 2 + 5 + 2.
        QTest::newRow("texts and codes")
            << 9 << 7 << "Hi" << Codes{193, 255, 128, 129, 192} << QStringLiteral("\u00A3!")
            << QByteArray("009,007\r\nHi\r\n193\t; 11000001; 0\r\n255\t; 11111111; 1\r\n"
                          "128\t; 10000000; 2\r\n129\t; 10000001; 3\r\n192\t; 11000000; 4\r\n"
                          "\xA3!\r\n");
        // The total is written as given and not checked against the content: here it says 126 over
        // two characters.
        QTest::newRow("no columns")
            << 126 << 120 << "A" << Codes{} << "B" << QByteArray("126,120\r\nA\r\nB\r\n");
        // The header field is three digits wide and keeps the last three, so 1234 becomes 234.
        // Such a file can be written, but a send refuses it when the total does not match.
        QTest::newRow("four-digit total is cut")
            << 1234 << 5 << "" << Codes{} << "" << QByteArray("234,005\r\n\r\n\r\n");
    }
    void write()
    {
        QFETCH(int, total);
        QFETCH(int, rate);
        QFETCH(QString, pre);
        QFETCH(Codes, columns);
        QFETCH(QString, post);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MovingFile::write({total, rate, pre, columns, post}), bytes);
    }

    void unsavable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("bad");
        // A null QChar means that the whole text can be saved.
        QTest::newRow("plain") << "Hello, 5 x 7!" << QChar();
        QTest::newRow("Latin-1 letters and the pound")
            << QStringLiteral("\u00E9\u00A3\u00FF") << QChar();
        QTest::newRow("a tab is kept") << "a\tb" << QChar();
        // The euro sign has no Latin-1 byte. Line feeds and carriage returns do have one, but they
        // would split the text into extra lines when the file is read back.
        QTest::newRow("euro sign") << QStringLiteral("5 \u20AC") << QChar(0x20AC);
        QTest::newRow("pasted line feed") << "ab\ncd" << QChar(u'\n');
        QTest::newRow("pasted carriage return") << "ab\rcd" << QChar(u'\r');
    }
    void unsavable()
    {
        QFETCH(QString, text);
        QFETCH(QChar, bad);
        QCOMPARE(MovingFile::firstUnsavable(text), bad);
    }

    void rateForHeader_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rate");
        QTest::newRow("plain") << "30" << 30;
        QTest::newRow("one digit") << "7" << 7;
        // No usable number and 0 both give the default of 25, so a saved header does not get a
        // rate of 0 from this box.
        QTest::newRow("empty gives 25") << "" << 25;
        QTest::newRow("zero gives 25") << "0" << 25;
        QTest::newRow("no number gives 25") << "fast" << 25;
        QTest::newRow("number then text") << "12 slow" << 12;
        QTest::newRow("half to even") << "2.5" << 2;
        // The limit of a byte is not applied here; it is the send that refuses rates above 255.
        QTest::newRow("above a byte kept") << "300" << 300;
    }
    void rateForHeader()
    {
        QFETCH(QString, box);
        QFETCH(int, rate);
        QCOMPARE(MovingFile::rateForHeader(box), rate);
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("reloadHeader");
        QTest::addColumn<bool>("sendHeader");
        QTest::addColumn<QString>("kinds"); // c column, t text, per content line
        QTest::newRow("saved file")
            << QStringList{"012,030", "A", "193\t; 11000001; 0", "B"} << true << true << "tct";
        QTest::newRow("no header")
            << QStringList{"Hello", "200\t; 11001000; 0"} << false << false << "tc";
        QTest::newRow("negative first number")
            << QStringList{"-5 below", "x"} << true << false << "t";
        // Only the first three characters decide, and a number from 128 up makes the line a
        // column. So 200 balloons is a column, while 1000 fish reads as 100 and stays text.
        QTest::newRow("text beginning 200 is a column")
            << QStringList{"001,030", "200 balloons"} << true << true << "c";
        QTest::newRow("1000 reads as 100: text")
            << QStringList{"001,030", "1000 fish"} << true << true << "t";
        QTest::newRow("127 is text") << QStringList{"001,030", "127"} << true << true << "t";
        QTest::newRow("empty") << QStringList{} << false << false << "";
    }
    void parse()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, reloadHeader);
        QFETCH(bool, sendHeader);
        QFETCH(QString, kinds);
        const auto reload = MovingFile::parse(lines, MovingFile::HeaderRule::Reload);
        QCOMPARE(reload.hasHeader, reloadHeader);
        QCOMPARE(MovingFile::parse(lines, MovingFile::HeaderRule::Send).hasHeader, sendHeader);
        QString got;
        // One letter per content line makes the order and the number of lines checkable in a
        // single compare. The header, where there is one, is not among them.
        for (const auto& l : reload.lines)
            got += l.isColumn ? u'c' : u't';
        QCOMPARE(got, kinds);
    }

    void sendPlan_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("columns");
        const int ready = int(MovingSendPlan::Outcome::Ready);
        const int noHeader = int(MovingSendPlan::Outcome::NoHeader);
        const int refused = int(MovingSendPlan::Outcome::Unsendable);
        // 5 + 1 + 6 content bytes match the total of 12, and the first byte is 12 + 2 = 14 (0E),
        // as it counts itself and the rate byte. The expected bytes are split into several
        // literals because A to F after a hex escape would be read as more hex digits.
        QTest::newRow("total 12 rate 30")
            << QStringList{"012,030", "ABCDE", "193\t; 11000001; 0", "FGHIJK"} << ready
            << QByteArray("\x0E\x1E"
                          "ABCDE\xC1"
                          "FGHIJK")
            << 1;
        // The content is 2 + 1 + 2 = 5 bytes. A total that is too high is refused, and so is one
        // that is too low, as in the next row.
        QTest::newRow("total 12 over 5 bytes")
            << QStringList{"012,030", "AB", "193\t; 11000001; 0", "CD"} << refused << QByteArray()
            << 0;
        QTest::newRow("total 3 over 5 bytes")
            << QStringList{"003,030", "AB", "193\t; 11000001; 0", "CD"} << refused << QByteArray()
            << 0;
        // 1000 + 1 + 4 = 1005 bytes would be saved as 005, because the header keeps three digits.
        // The real content is counted, so the cut total does not pass.
        QTest::newRow("cut header: total 5 over 1,005 bytes")
            << QStringList{"005,030", QString(1000, u'A'), "193\t; 11000001; 0", "",
                           QString(4, u'B')}
            << refused << QByteArray() << 0;
        // The pound sign is A3 in the file but goes out as 126, the ASCII tilde.
        QTest::newRow("pound sign as 126")
            << QStringList{"002,030", QStringLiteral("A\u00A3"), ""} << ready
            << QByteArray("\x04\x1E"
                          "A~")
            << 0;
        // The line counts as a column, so its number goes out as the single byte C8 and the words
        // after it are dropped.
        QTest::newRow("text beginning 200 sends one byte")
            << QStringList{"001,030", "200 balloons"} << ready << QByteArray("\x03\x1E\xC8") << 1;
        QTest::newRow("empty text lines send nothing")
            << QStringList{"002,030", "", "AB", ""} << ready
            << QByteArray("\x04\x1E"
                          "AB")
            << 0;
        QTest::newRow("header total 0 counts as none")
            << QStringList{"0,030", "A"} << noHeader << QByteArray() << 0;
        QTest::newRow("no header") << QStringList{"Hello"} << noHeader << QByteArray() << 0;
        QTest::newRow("empty file") << QStringList{} << noHeader << QByteArray() << 0;
        // 253 is the largest total: with the two leading bytes the length is 255, the most a byte
        // can hold. 254 would need 256.
        QTest::newRow("total 253 fits") << QStringList{"253,030", QString(253, u'A')} << ready
                                        << QByteArray("\xFF\x1E") + QByteArray(253, 'A') << 0;
        QTest::newRow("total 254 does not")
            << QStringList{"254,030", QString(254, u'A')} << refused << QByteArray() << 0;
        QTest::newRow("total 253 over nothing")
            << QStringList{"253,030"} << refused << QByteArray() << 0;
        QTest::newRow("rate 255 fits") << QStringList{"001,255", "A"} << ready
                                       << QByteArray("\x03\xFF"
                                                     "A")
                                       << 0;
        QTest::newRow("rate 256 does not")
            << QStringList{"001,256", "A"} << refused << QByteArray() << 0;
        // The number 300 is above 127, so the line is a column, but no byte can hold it and the
        // whole file is refused.
        QTest::newRow("line beginning 300")
            << QStringList{"005,030", "A", "300 fish"} << refused << QByteArray() << 0;
        // The total is the number at the start, 2, and the rate comes from the end of the line,
        // 005, so the header need not be padded to seven characters.
        QTest::newRow("rate from the last three characters") << QStringList{"2,005", "AB"} << ready
                                                             << QByteArray("\x04\x05"
                                                                           "AB")
                                                             << 0;
    }
    void sendPlan()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, outcome);
        QFETCH(QByteArray, bytes);
        QFETCH(int, columns);
        const MovingSendPlan plan = planMovingSend(lines);
        QCOMPARE(int(plan.outcome), outcome);
        QCOMPARE(plan.bytes, bytes);
        QCOMPARE(int(plan.columns.size()), columns);
        // A problem text goes with a refusal only. A file without a header has its own outcome and
        // leaves the text empty.
        QCOMPARE(plan.problem.isEmpty(), outcome != int(MovingSendPlan::Outcome::Unsendable));
        if (plan.outcome == MovingSendPlan::Outcome::Ready)
            QVERIFY(LengthByte::announcesItsLength(plan.bytes));
    }

    // The sample that the run command puts in the demo folder must load and send as it says.
    void demoMessageIsSendable()
    {
        QStringList lines;
        AppError error;
        // LUMORA_SOURCE_DIR has to be a string literal set by the build, since it is joined to the
        // path at compile time. The test therefore reads the file from the source tree.
        QVERIFY(readFileLines(QStringLiteral(LUMORA_SOURCE_DIR "/docs/demo/LEDGraphHello.txt"),
                              &lines, &error));
        const MovingSendPlan plan = planMovingSend(lines);
        QCOMPARE(plan.outcome, MovingSendPlan::Outcome::Ready);
        // Length, rate, then "Hello ", ten graphics columns and " from Lumora".
        QCOMPARE(plan.bytes.size(), 2 + 28);
        // The cast to quint8 keeps a byte above 127 from turning negative where char is signed.
        // The content is 6 + 10 + 12 = 28 bytes.
        QCOMPARE(int(quint8(plan.bytes.at(0))), 28 + 2);
        QCOMPARE(int(quint8(plan.bytes.at(1))), 30);
        QCOMPARE(plan.bytes.mid(2, 6), QByteArray("Hello "));
        QCOMPARE(plan.bytes.right(12), QByteArray(" from Lumora"));
    }
};

QTEST_GUILESS_MAIN(TestMovingFile)
#include "tst_movingfile.moc"
