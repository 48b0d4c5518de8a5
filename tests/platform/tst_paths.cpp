/*
 * Checks the helpers in Paths against fixed strings and against what the running system reports
 * through QStorageInfo. The join and typed-name tests run once for each row of the _data slot that
 * bears their name. The drive tests use the real file system instead: the root, a temporary folder
 * and, if it is a volume of its own, /dev/shm. The expected values are those of a system whose
 * drive root is a single slash.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

class TestPaths : public QObject
{
    Q_OBJECT
private slots:
    void join_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // The folder already ends in the separator, so adding one blindly would give
        // //LEDGraphA.txt; the row with /home/x/ checks the same below the root.
        QTest::newRow("root") << "/"
                              << "LEDGraphA.txt"
                              << "/LEDGraphA.txt";
        QTest::newRow("folder") << "/home/x"
                                << "a.txt"
                                << "/home/x/a.txt";
        QTest::newRow("folder with separator") << "/home/x/"
                                               << "a.txt"
                                               << "/home/x/a.txt";
    }
    void join()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(Paths::join(folder, name), path);
    }

    void driveRoots()
    {
        QVERIFY(Paths::isDriveRoot(QStringLiteral("/")));
        QVERIFY(!Paths::isDriveRoot(QStringLiteral("/no/such/folder")));
        QVERIFY(!Paths::isDriveRoot(QString()));
        QCOMPARE(Paths::systemDriveRoot(), QStringLiteral("/"));
        QVERIFY(!Paths::driveOf(QStringLiteral("/no/such/folder")).isEmpty());
        // "Hard Drive = " names a drive, also when the hard drive is a folder.
        QCOMPARE(Paths::driveShortName(QStringLiteral("/")), QStringLiteral("/"));
        // This folder does not exist, so its drive must be found from a folder above it. The
        // inequality at the end is needed because two calls that merely echoed the folder would
        // still compare equal.
        const QString folder = QDir::tempPath() + QStringLiteral("/lumora-no-such-folder");
        QCOMPARE(Paths::driveShortName(folder), Paths::driveOf(folder));
        QVERIFY(Paths::driveShortName(folder) != Paths::native(folder));
    }

    // The volume of a folder is the one the system reports, asked again and again, also
    // through a symbolic link that is pointed elsewhere between two calls.
    void driveOfFollowsTheSystem()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString shm = QStringLiteral("/dev/shm");
        const QString other = QStorageInfo(dir.path()).rootPath();
        const QStringList paths{QStringLiteral("/"),          dir.path(),
                                dir.path() + "/gone/deeper",  QDir::homePath(),
                                QStringLiteral("/proc/self"), shm};
        for (int round = 0; round < 2; ++round)
            for (const QString& path : paths) {
                // QStorageInfo has no valid volume for a path that does not exist, so gone/deeper
                // is compared with the volume of the temporary folder it would lie in.
                const QString probe = QFileInfo::exists(path) ? path : dir.path();
                QCOMPARE(Paths::driveOf(path), Paths::native(QStorageInfo(probe).rootPath()));
            }
        if (!QFileInfo(shm).isDir() || QStorageInfo(shm).rootPath() == other)
            QSKIP("no second volume to point a link at");
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(shm, link));
        QCOMPARE(Paths::driveOf(link), Paths::native(QStorageInfo(shm).rootPath()));
        // QFile::link does not overwrite an existing name, so the old link has to go first. The
        // same path then leads to another volume, and an answer remembered for that path would be
        // wrong.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(dir.path(), link));
        QCOMPARE(Paths::driveOf(link), Paths::native(other));
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "clock" << true;
        QTest::newRow("blanks inside") << "my clock.txt" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("slash") << "../evil" << false;
        QTest::newRow("backslash") << "a\\b" << false;
    }
    void typedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QString reason;
        QCOMPARE(Paths::isPlainFileName(name, &reason), plain);
        // The reason is filled exactly when the name is refused: "clock" leaves it empty, ".."
        // must set it.
        QCOMPARE(reason.isEmpty(), plain);
    }

    void caseFollowsTheFileSystem()
    {
        // Linux file systems keep case, so a chosen path must keep it too or it would not open.
        QCOMPARE(Paths::storedCase(QStringLiteral("/home/Ann/LEDGraphA.txt")),
                 QStringLiteral("/home/Ann/LEDGraphA.txt"));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
