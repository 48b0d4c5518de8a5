/*
 * Checks the text helpers of TextIO: splitting bytes into lines, reading a number at the start of
 * a text, rounding, shortening a quote, and reading and writing whole files. The pure functions
 * are mostly driven by data tables, while the file tests work in a temporary folder and look at
 * both the content left on disk and the AppError filled on failure. One test lowers a limit of the
 * whole process and must put it back before it checks anything.
 */
#include "platform/TextIO.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <QTemporaryDir>
#include <QTest>

class TestTextIO : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::newRow("lone lf") << QByteArray("a\nb\n") << L{"a", "b"};
        QTest::newRow("lone cr") << QByteArray("a\rb\r") << L{"a", "b"};
        QTest::newRow("no ending") << QByteArray("a\r\nb") << L{"a", "b"};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << L{"", "", "x"};
        // No bytes give no lines at all, not one empty line.
        QTest::newRow("empty file") << QByteArray() << L{};
        // CR LF counts as one ending, so the LF after it closes an empty line; b then ends at a
        // lone CR and c at the end of the bytes.
        QTest::newRow("mixed") << QByteArray("a\r\n\nb\rc") << L{"a", "", "b", "c"};
    }
    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        // The slot has the same name as the function under test and hides it inside the class, so
        // the leading :: is needed to reach the free function.
        QCOMPARE(::splitLines(bytes), lines);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "30" << 30.0;
        QTest::newRow("blanks around") << " 16 " << 16.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("trailing text") << "200 abc" << 200.0;
        QTest::newRow("three digits of header") << "012" << 12.0;
        QTest::newRow("none") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("non latin") << QString::fromUtf8("\u20ac12") << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(::leadingNumber(text), value);
        // The byte overload must agree with the text one. The euro sign has no Latin-1 byte, but
        // whatever stands in for it is no digit, so 0 is still expected.
        QCOMPARE(::leadingNumber(text.toLatin1()), value);
    }

    void roundingAndThreeDigits()
    {
        QCOMPARE(roundHalfEven(2.5), 2LL);
        // A tie goes to the even neighbour, so 2.5 goes down to 2 while 3.5 goes up to 4.
        QCOMPARE(roundHalfEven(3.5), 4LL);
        QCOMPARE(roundHalfEven(0.4), 0LL);
        // 1e300 does not fit a 64-bit integer, and converting it directly would be undefined, so
        // the result stops at a bound that does fit.
        QCOMPARE(roundHalfEven(1e300), 9'000'000'000'000'000'000LL);
        QCOMPARE(threeDigitForm(5), QStringLiteral("005"));
        QCOMPARE(threeDigitForm(126), QStringLiteral("126"));
        // Only the last three digits are kept, so 1234 and 234 give the same form.
        QCOMPARE(threeDigitForm(1234), QStringLiteral("234"));
        QCOMPARE(threeDigitForm(0), QStringLiteral("000"));
    }

    void shortQuote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short stays") << "COM1=/dev/ttyUSB0" << 300 << "COM1=/dev/ttyUSB0";
        QTest::newRow("exactly the most") << "abcdef" << 6 << "abcdef";
        QTest::newRow("cut in the middle") << "abcdefghij" << 7 << QString::fromUtf8("abc…hij");
        // The ellipsis takes one of the 6 places. Of the 5 left, the odd one goes to the tail: 2
        // in front, 3 behind.
        QTest::newRow("even most") << "abcdefghij" << 6 << QString::fromUtf8("ab…hij");
        // Sizes count UTF-16 units, and each emoji takes two. A head of 2 units would split the
        // first pair, so it shrinks to "a"; the tail of 3 holds the second pair and h. The result
        // is 5 units long, one below the limit.
        QTest::newRow("a pair kept whole") << QString::fromUtf8("a\U0001F600bcdefg\U0001F600h") << 6
                                           << QString::fromUtf8("a…\U0001F600h");
    }
    void shortQuote()
    {
        QFETCH(QString, text);
        QFETCH(int, most);
        QFETCH(QString, shown);
        QCOMPARE(::shortQuote(text, most), shown);
        QVERIFY(::shortQuote(text, most).size() <= most);
    }

    void atomicWriteReplacesWholeOrReports()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        AppError e;
        QVERIFY(writeFileAtomic(path, "one\r\n", &e));
        QVERIFY(writeFileAtomic(path, "two\r\n", &e));
        QStringList lines;
        QVERIFY(readFileLines(path, &lines, &e));
        QCOMPARE(lines, QStringList{QStringLiteral("two")});

        const QString missing = dir.filePath(QStringLiteral("gone/f.txt"));
        QVERIFY(!writeFileAtomic(missing, "x", &e));
        QVERIFY(e.number != 0);
        QVERIFY(!e.description.isEmpty());
        QVERIFY(!readFileLines(dir.filePath(QStringLiteral("nope.txt")), &lines, &e));
        // The number tells the two failures apart: 53 when the folder is there but the file is
        // not, 76 when the folder itself is missing.
        QCOMPARE(e.number, 53);
        QVERIFY(!readFileLines(missing, &lines, &e));
        QCOMPARE(e.number, 76);
    }

    // The system takes only part of the bytes (here: a limit on how large a file may grow,
    // as a full disk does): the write is reported and the old file stays whole. Qt's
    // buffered save file took the short write at its commit for a success, and the cut
    // file replaced the old one.
    void aWriteCutShortKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LEDGraphBig.txt"));
        AppError e;
        QVERIFY(writeFileAtomic(path, "old\r\n", &e));
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write fail with an error that can be reported.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again. At 1024 bytes, the 5000 to be written cannot all fit.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = writeFileAtomic(path, QByteArray(5000, 'x'), &e);
        // Limit and handler are restored before the first check, because a failing QVERIFY returns
        // at once and would leave both in force for the rest of the run.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!written);
        QVERIFY(e.isSet());
        QVERIFY(!e.description.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old\r\n"));
        // Hidden files are listed too, so that a temporary file left behind under a dotted name
        // would also show up.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("LEDGraphBig.txt")});
    }
};

QTEST_GUILESS_MAIN(TestTextIO)
#include "tst_textio.moc"
