#include "files/FileList.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The file list shows every name whole, however long, wherever it sorts in the list.
class TestFileList : public QObject
{
    Q_OBJECT

    // The list as the user sees it, with access to what it paints each row with.
    class ShownList : public FileList
    {
    public:
        // The width a row needs to show its name uncut.
        int neededWidth(int row)
        {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            return itemDelegate()->sizeHint(option, indexFromItem(item(row))).width();
        }
    };

private slots:
    // Which entries of a folder the list shows: files and links to files that match, in any
    // case; never hidden files, folders, pipes or links that lead nowhere.
    void listsOnlyMatchingFiles()
    {
        QTemporaryDir dir;
        const auto make = [&](const QString& name) {
            QFile f(dir.filePath(name));
            return f.open(QIODevice::WriteOnly);
        };
        QVERIFY(make("LEDGraphA.txt"));
        QVERIFY(make("ledgraphb.TXT"));
        QVERIFY(make(".LEDGraphHidden.txt"));
        QVERIFY(make("LEDAnimC.txt"));
        QVERIFY(make("LEDGraphD.txt.bak"));
        QVERIFY(QDir(dir.path()).mkdir("LEDGraphFolder.txt"));
        QVERIFY(QFile::link(dir.filePath("LEDGraphA.txt"), dir.filePath("LEDGraphLink.txt")));
        QVERIFY(QFile::link(dir.filePath("gone.txt"), dir.filePath("LEDGraphGone.txt")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("LEDGraphPipe.txt")).constData(), 0600),
                 0);
        FileList list;
        list.setFolder(dir.path());
        list.setPattern(QStringLiteral("LEDGraph*.TXT"));
        QVERIFY(list.refresh(nullptr));
        QCOMPARE(list.fileNames(),
                 (QStringList{"LEDGraphA.txt", "ledgraphb.TXT", "LEDGraphLink.txt"}));
        QCOMPARE(list.unreadableNames(), 0);
    }

    void everyNameShowsWhole_data()
    {
        QTest::addColumn<QStringList>("names");
        const QString longName = QStringLiteral("LEDGraph") + QString(120, u'W') + ".txt";
        QTest::newRow("the long name first") << QStringList{
            "LEDGraph" + QString(120, u'A') + ".txt", "LEDGraphB.txt", "LEDGraphC.txt"};
        QTest::newRow("in the middle") << QStringList{"LEDGraphA.txt", longName, "LEDGraphZ.txt"};
        QTest::newRow("last") << QStringList{"LEDGraph1.txt", "LEDGraph2.txt", longName};
        // More characters is not always wider: the widest name is found by its width.
        QTest::newRow("wide letters beside many narrow ones")
            << QStringList{"LEDGraph" + QString(60, u'i') + ".txt",
                           "LEDGraphM" + QString(30, u'W') + ".txt", "LEDGraphZ.txt"};
        QTest::newRow("one name") << QStringList{longName};
    }
    void everyNameShowsWhole()
    {
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ShownList list;
        list.setFolder(dir.path());
        list.setPattern(QStringLiteral("LEDGraph*.TXT"));
        list.resize(300, 200);
        list.show();
        QVERIFY(list.refresh(nullptr));
        QTRY_COMPARE(list.count(), int(names.size()));
        QCoreApplication::processEvents();
        bool wider = false;
        for (int row = 0; row < list.count(); ++row) {
            const QRect shown = list.visualRect(list.indexFromItem(list.item(row)));
            QVERIFY2(shown.width() >= list.neededWidth(row), qPrintable(list.item(row)->text()));
            wider = wider || list.neededWidth(row) > list.viewport()->width();
        }
        // A name wider than the list is reached by scrolling, not cut.
        if (wider)
            QVERIFY(list.horizontalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(TestFileList)
#include "tst_filelist.moc"
