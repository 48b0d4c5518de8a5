#include "platform/Paths.h"

#include <QDir>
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
        const QString folder = QDir::tempPath() + QStringLiteral("/lumora-no-such-folder");
        QCOMPARE(Paths::driveShortName(folder), Paths::driveOf(folder));
        QVERIFY(Paths::driveShortName(folder) != Paths::native(folder));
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
