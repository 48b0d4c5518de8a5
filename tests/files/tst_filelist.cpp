#include "files/FileList.h"
#include "files/FolderList.h"
#include "widgets/Controls.h"

#include <QAbstractItemDelegate>
#include <QApplication>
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
        QTest::addColumn<bool>("programFont");
        const QString longName = QStringLiteral("LEDGraph") + QString(120, u'W') + ".txt";
        // The program's font places plain names at their glyphs' advances, and the list
        // measures only the widest of them by those advances: every name must still show.
        for (const bool program : {false, true}) {
            const auto row = [&](const char* what, const QStringList& names) {
                const QString name = QString::fromLatin1(what) +
                                     (program ? QStringLiteral(", program font") : QString());
                QTest::newRow(qPrintable(name)) << names << program;
            };
            row("the long name first", QStringList{"LEDGraph" + QString(120, u'A') + ".txt",
                                                   "LEDGraphB.txt", "LEDGraphC.txt"});
            row("in the middle", QStringList{"LEDGraphA.txt", longName, "LEDGraphZ.txt"});
            row("last", QStringList{"LEDGraph1.txt", "LEDGraph2.txt", longName});
            // More characters is not always wider: the widest name is found by its width.
            row("wide letters beside many narrow ones",
                QStringList{"LEDGraph" + QString(60, u'i') + ".txt",
                            "LEDGraphM" + QString(30, u'W') + ".txt", "LEDGraphZ.txt"});
            row("one name", QStringList{longName});
            // Pairs that a shaping font would kern closer, beside plain letters of one width.
            row("kerning pairs",
                QStringList{"LEDGraph" + QString(40, u'n') + ".txt",
                            "LEDGraph" + QString::fromLatin1("AVAVAVAVAV").repeated(4) + ".txt",
                            "LEDGraphToToTo.txt"});
            // Names in scripts that are shaped, and marks that join the letter before them,
            // are measured whole, beside names that are not.
            row("a shaped script widest",
                QStringList{"LEDGraphA.txt",
                            "LEDGraph" +
                                QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627").repeated(12) +
                                ".txt",
                            "LEDGraphZ.txt"});
            row("a plain name widest beside a shaped one",
                QStringList{"LEDGraph" + QString::fromUtf8("\u0644\u0627") + ".txt",
                            "LEDGraph" + QString(50, u'M') + ".txt"});
            row("combining marks",
                QStringList{"LEDGraph" + QString::fromUtf8("e\u0301").repeated(30) + ".txt",
                            "LEDGraph" + QString::fromUtf8("\u00e9").repeated(29) + ".txt"});
        }
    }
    void everyNameShowsWhole()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, programFont);
        QTemporaryDir dir;
        for (const QString& name : names) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ShownList list;
        if (programFont)
            list.setFont(Controls::programFont(QApplication::font()));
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

    // The lists paint their rows themselves: pixel for pixel as the toolkit's own item
    // painting, the selected row and the keyboard's focus frame included.
    void rowsPaintAsTheToolkitDoes_data()
    {
        QTest::addColumn<bool>("programFont");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("rowWidth"); // 0: as wide as the widest name
        QTest::newRow("toolkit font") << false << 220 << false << 0;
        QTest::newRow("program font") << true << 220 << false << 0;
        QTest::newRow("focus on the list") << true << 220 << true << 0;
        QTest::newRow("list narrower than the names") << true << 70 << false << 0;
        // Rows narrower than their names: cut with an ellipsis as the toolkit cuts them.
        QTest::newRow("rows narrower than the names") << true << 220 << true << 60;
    }
    void rowsPaintAsTheToolkitDoes()
    {
        QFETCH(bool, programFont);
        QFETCH(int, width);
        QFETCH(bool, focused);
        QFETCH(int, rowWidth);
        const QStringList names{"LEDGraphA.txt", "ledgraphClock12.TXT",
                                "LEDGraph" + QString(30, u'W') + ".txt", "LEDGraphToVA.txt"};
        const auto shown = [&](QListWidget& list) {
            if (programFont)
                list.setFont(Controls::programFont(QApplication::font()));
            list.setUniformItemSizes(true);
            list.addItems(names);
            if (rowWidth > 0)
                list.item(0)->setSizeHint(QSize(rowWidth, list.fontMetrics().height() + 2));
            list.resize(width, 120);
            list.setCurrentRow(1);
            // Each list is its own window: the one being compared alone has the focus.
            if (!focused)
                list.setFocusPolicy(Qt::NoFocus);
            list.show();
            if (focused) {
                QApplication::setActiveWindow(&list);
                list.setFocus(Qt::TabFocusReason);
            }
            QCoreApplication::processEvents();
            [&] { QCOMPARE(list.hasFocus(), focused); }();
            return list.viewport()->grab().toImage();
        };
        FileList files;
        FolderList folders;
        QListWidget toolkit;
        const QImage expected = shown(toolkit);
        // The two lists' own contents are replaced by the same rows for the comparison.
        for (QListWidget* list : std::initializer_list<QListWidget*>{&files, &folders}) {
            list->clear();
            QCOMPARE(shown(*list), expected);
        }
    }
};

QTEST_MAIN(TestFileList)
#include "tst_filelist.moc"
