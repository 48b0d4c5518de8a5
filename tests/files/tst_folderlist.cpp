/*
 * Checks that the folder list shows only entries that lead to a folder, and that a link to a
 * folder opens under the link's own path. Each test fills a temporary folder with real entries,
 * hands it to the list by setPath, then reads the items or the signal back. It needs a system with
 * symbolic links, named pipes and /dev/null.
 */
#include "files/FolderList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What the folder list offers below the current folder: only what a double-click can open.
class TestFolderList : public QObject
{
    Q_OBJECT
private slots:
    void onlyFoldersAreListed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("a folder") << "plain" << true;
        QTest::newRow("a link to a folder") << "toFolder" << true;
        QTest::newRow("a link to a device (a simulator's pseudo-terminal)") << "toDevice" << false;
        QTest::newRow("a link to a file") << "toFile" << false;
        QTest::newRow("a dangling link") << "dangling" << false;
        QTest::newRow("a named pipe") << "pipe" << false;
        QTest::newRow("a file") << "LEDGraphA.txt" << false;
    }
    void onlyFoldersAreListed()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        QVERIFY(d.mkdir(QStringLiteral("plain")));
        QVERIFY(d.mkdir(QStringLiteral("elsewhere")));
        QFile f(d.filePath(QStringLiteral("LEDGraphA.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QFile::link(d.filePath(QStringLiteral("elsewhere")),
                            d.filePath(QStringLiteral("toFolder"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), d.filePath(QStringLiteral("toDevice"))));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("LEDGraphA.txt")),
                            d.filePath(QStringLiteral("toFile"))));
        // "gone" is never made, so this link points at nothing.
        QVERIFY(QFile::link(d.filePath(QStringLiteral("gone")),
                            d.filePath(QStringLiteral("dangling"))));
        QCOMPARE(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("pipe"))).constData(), 0600),
                 0);

        FolderList list;
        list.setPath(tmp.path());
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text().trimmed();
        QCOMPARE(names.contains(name), listed);
        // A folder that must show in every row; without it, an empty list would pass all the rows
        // that expect "not listed".
        QVERIFY(names.contains(QStringLiteral("elsewhere")));
    }

    // A link to a folder opens as the folder it is, under its own name.
    void linkToFolderOpens()
    {
        QTemporaryDir tmp;
        const QDir d(tmp.path());
        QVERIFY(d.mkdir(QStringLiteral("elsewhere")));
        QVERIFY(QFile::link(d.filePath(QStringLiteral("elsewhere")),
                            d.filePath(QStringLiteral("toFolder"))));
        FolderList list;
        list.setPath(tmp.path());
        QString chosen;
        connect(&list, &FolderList::folderChosen, this, [&](const QString& f) { chosen = f; });
        const QList<QListWidgetItem*> items =
            list.findItems(QStringLiteral("toFolder"), Qt::MatchEndsWith);
        // Checked before first() is called, which must not be used on an empty list.
        QCOMPARE(items.size(), 1);
        // Emitting the signal stands in for the mouse, so the list need not be shown.
        emit list.itemDoubleClicked(items.first());
        // The path ends in "toFolder", not in the "elsewhere" it points to.
        QCOMPARE(chosen, QDir::toNativeSeparators(d.filePath(QStringLiteral("toFolder"))));
    }
};

QTEST_MAIN(TestFolderList)
#include "tst_folderlist.moc"
