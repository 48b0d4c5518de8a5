/*
 * Checks how StaticFile turns the bytes of a file into a single text of at most 128 characters,
 * and how it reads such a file from disk. The text rows call textOf directly and need no file. The
 * disk rows go through read, each in a temporary folder of its own, which gives either a text with
 * an empty flag or an AppError whose number tells the cause.
 */
#include "protocol/StaticFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStaticFile : public QObject
{
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString pound(QChar(163));
        QTest::newRow("HELLO CR LF WORLD") << QByteArray("HELLO\r\nWORLD") << "HELLOWORLD";
        QTest::newRow("HELLO CR LF WORLD CR LF")
            << QByteArray("HELLO\r\nWORLD\r\n") << "HELLOWORLD";
        QTest::newRow("LF line ends") << QByteArray("HELLO\nWORLD\n") << "HELLOWORLD";
        QTest::newRow("lone CR line ends") << QByteArray("HELLO\rWORLD\r") << "HELLOWORLD";
        // CR and LF are dropped wherever they stand, alone, doubled or mixed, so only A and B
        // remain.
        QTest::newRow("empty lines add nothing") << QByteArray("\r\n\nA\r\rB\n\r\n") << "AB";
        QTest::newRow("a tab is kept") << QByteArray("A\tB\r\n") << "A\tB";
        QTest::newRow("blanks are kept") << QByteArray("  A B  \r\n") << "  A B  ";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("only line ends") << QByteArray("\r\n\n") << "";
        QTest::newRow("200 characters: the first 128")
            << QByteArray(100, 'a') + QByteArray(100, 'b')
            << QString(100, u'a') + QString(28, u'b');
        // Line ends are removed before the cut. If CR LF were counted, 100 + 2 would leave room
        // for only 26 of the b characters instead of 28.
        QTest::newRow("line ends do not count toward 128")
            << QByteArray(100, 'a') + "\r\n" + QByteArray(100, 'b') + "\r\n"
            << QString(100, u'a') + QString(28, u'b');
        // The literal is split because a hex escape takes in every hex digit after it: B written
        // straight after \xA3 would become part of the escape.
        QTest::newRow("UTF-8 pound sign") << QByteArray("A\xC2\xA3"
                                                        "B")
                                          << "A" + pound + "B";
        QTest::newRow("Latin-1 pound sign") << QByteArray("A\xA3"
                                                          "B")
                                            << "A" + pound + "B";
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF\xC2\xA3"
                                                                    "5")
                                                      << pound + "5";
        QTest::newRow("Latin-1 accents") << QByteArray("caf\xE9 \xFC") << "caf\u00E9 \u00FC";
        // The first two bytes alone would be a UTF-8 pound sign, but the lone A3 after them is not
        // valid UTF-8. All three bytes then become characters of their own.
        QTest::newRow("one byte that is not UTF-8 makes the whole file Latin-1")
            << QByteArray("\xC2\xA3\xA3") << QString::fromLatin1("\xC2\xA3\xA3");
        // The limit counts characters, not bytes: 128 pound signs take up 256 of the 400 bytes.
        QTest::newRow("128 UTF-8 pound signs of 200")
            << QByteArray("\xC2\xA3").repeated(200) << pound.repeated(128);
        QTest::newRow("a character beyond Latin-1 is read as it is (Send Text refuses it)")
            << QByteArray("\xE2\x82\xAC"
                          "5")
            << QStringLiteral("\u20AC5");
        // These four bytes are one character that fills two QChars. After 127 letters only one of
        // the two would fit within 128, so both are left out and the text ends at 127.
        QTest::newRow("half of a character is never kept at the cut")
            << QByteArray(127, 'a') + QByteArray("\xF0\x9F\x98\x80") << QString(127, u'a');
    }
    void text()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(StaticFile::textOf(bytes), text);
    }

    void readFromDisk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // This flag speaks of the file's length, not of its text: a lone CR LF gives no text
        // either, yet the file is not empty.
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("text");
        QTest::newRow("two lines") << QByteArray("HELLO\r\nWORLD\r\n") << false << "HELLOWORLD";
        QTest::newRow("length 0 is empty") << QByteArray() << true << "";
        QTest::newRow("a line end alone is not empty") << QByteArray("\r\n") << false << "";
    }
    void readFromDisk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, empty);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LEDStaticA.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        StaticFile::Read read;
        // Text left from an earlier read must be replaced, which matters most in the row of length
        // 0, where the expected text is empty.
        read.text = QStringLiteral("old");
        AppError error;
        QVERIFY(StaticFile::read(path, &read, &error));
        QCOMPARE(read.empty, empty);
        QCOMPARE(read.text, text);
        QVERIFY(!error.isSet());
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "LEDStaticGone.txt" << ErrorNumber::FileNotFound;
        // Here the folder itself is absent, which has a number of its own, apart from a file
        // missing in a folder that exists.
        QTest::newRow("missing folder") << "nofolder/LEDStatic.txt" << ErrorNumber::PathNotFound;
        QTest::newRow("a folder, not a file") << "LEDStaticDir.txt" << ErrorNumber::BadFileName;
    }
    void readFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QTemporaryDir dir;
        // Made for every row, though only the last one names it: a path that exists but cannot be
        // read as a file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LEDStaticDir.txt")));
        StaticFile::Read read;
        AppError error;
        QVERIFY(!StaticFile::read(dir.filePath(name), &read, &error));
        QCOMPARE(error.number, number);
        QVERIFY(!error.description.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStaticFile)
#include "tst_staticfile.moc"
