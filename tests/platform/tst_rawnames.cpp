/*
 * Checks how RawNames treats file names whose bytes are not valid UTF-8: whether they decode, how
 * they are shown, and how many of them a folder holds. The first two are tested on byte strings
 * alone. The counts need real entries, which are made with open, mkdir and symlink so that the
 * invalid bytes reach the disk unchanged.
 */
#include "platform/RawNames.h"

#include <QDir>
#include <QFile>
#include "support/TempDir.h"
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Names made with the system's own calls, bytes as they are, in a temporary folder.
static bool makeFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    // A failed open gives -1, and the short circuit then skips the close.
    return fd >= 0 && ::close(fd) == 0;
}

class TestRawNames : public QObject
{
    Q_OBJECT
private slots:
    void shown_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("LEDGraphA.txt") << true << "LEDGraphA.txt";
        QTest::newRow("valid UTF-8")
            << QByteArray("caf\xC3\xA9") << true << QStringLiteral("caf\u00E9");
        QTest::newRow("a Latin-1 byte") << QByteArray("caf\xE9") << false << "caf\\xE9";
        // C3 needs a follower from 80 to BF and "(" is 28, so only C3 is escaped and the bracket
        // stays readable.
        QTest::newRow("lead byte without its follower")
            << QByteArray("a\xC3(b") << false << "a\\xC3(b";
        // C0 AF would decode to 2F, a slash, in two bytes where one is enough. UTF-8 forbids that,
        // so both bytes are escaped.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false << "\\xC0\\xAF";
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false << "\\xED\\xA0\\x80";
        QTest::newRow("cut at the end") << QByteArray("x\xE2\x82") << false << "x\\xE2\\x82";
        QTest::newRow("valid after invalid")
            << QByteArray("\xFF\xE2\x82\xAC") << false << QStringLiteral("\\xFF\u20AC");
    }
    void shown()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, decodes);
        QFETCH(QString, shown);
        QCOMPARE(RawNames::decodes(raw), decodes);
        QCOMPARE(RawNames::shown(raw), shown);
    }

    void undecodableFilesAreCounted()
    {
        TempDir dir;
        const QByteArray d = QFile::encodeName(dir.path()) + '/';
        QVERIFY(makeFile(d + "LEDGraphA.txt"));
        QVERIFY(makeFile(d + "LEDGraph\xFF.txt"));
        QVERIFY(makeFile(d + "LEDGraph\xC3(.TXT"));
        QVERIFY(makeFile(d + "other\xFF.txt"));
        QVERIFY(makeFile(d + ".LEDGraph\xFF.txt"));                       // hidden
        QCOMPARE(::mkdir((d + "LEDGraph\xFE.txt").constData(), 0755), 0); // a folder
        QCOMPARE(::symlink("LEDGraph\xFF.txt", (d + "LEDGraphLink\xFD.txt").constData()), 0);
        QCOMPARE(::symlink("nowhere", (d + "LEDGraphBroken\xFD.txt").constData()), 0);
        // The four are the two LEDGraph files with bad bytes, the "other" file and the link to a
        // file. Hidden, broken and folder entries are left out, as is the name that decodes. The
        // prefix filter below then drops "other", which leaves 3.
        QCOMPARE(RawNames::undecodableFiles(dir.path(), {}), 4);
        QCOMPARE(RawNames::undecodableFiles(
                     dir.path(),
                     [](const QString& n) { return n.startsWith(QStringLiteral("LEDGraph")); }),
                 3);
        QCOMPARE(RawNames::undecodableFiles(dir.filePath(QStringLiteral("gone")), {}), 0);
        QCOMPARE(RawNames::undecodableFolders(dir.path()), 1);
        QCOMPARE(::symlink("LEDGraph\xFE.txt", (d + "link\xFD").constData()), 0);
        QCOMPARE(::mkdir((d + ".hidden\xFD").constData(), 0755), 0);
        // The link to a folder raises the count from 1 to 2; the hidden folder adds nothing.
        QCOMPARE(RawNames::undecodableFolders(dir.path()), 2);
    }
};

QTEST_GUILESS_MAIN(TestRawNames)
#include "tst_rawnames.moc"
