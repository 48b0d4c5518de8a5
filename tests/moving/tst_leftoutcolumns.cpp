/*
 * Checks how lit columns outside the save block are picked out and put into words. leftOut keeps
 * the lit columns that fall outside first to last, both ends included, and describe turns that
 * list into text. The first test passes the result of one into the other. The second hands warning
 * a ready-made list, so a failure there points to the wording and not to the filtering.
 */
#include "moving/LeftOutColumns.h"

#include <QTest>

class TestLeftOutColumns : public QObject
{
    Q_OBJECT
private slots:
    void leftOut_data()
    {
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("leftOut");
        QTest::addColumn<QString>("described");
        QTest::newRow("all inside") << QList<int>{0, 4, 9} << 0 << 9 << QList<int>{} << "";
        QTest::newRow("one past the end") << QList<int>{2, 10} << 0 << 9 << QList<int>{10} << "10";
        // Column 6 lies inside 5 to 14 and drops out. Of the rest, 0, 1 and 2 join as a run, 20
        // stands alone, and 22 and 23 join even though they are only two.
        QTest::newRow("runs on both sides")
            << QList<int>{0, 1, 2, 6, 20, 22, 23} << 5 << 14 << QList<int>{0, 1, 2, 20, 22, 23}
            << "0 to 2, 20 and 22 to 23";
        QTest::newRow("two single columns")
            << QList<int>{3, 39} << 5 << 9 << QList<int>{3, 39} << "3 and 39";
        // With last below first the block is empty, so column 7 counts as left out.
        QTest::newRow("nothing written") << QList<int>{7} << 0 << -1 << QList<int>{7} << "7";
    }
    void leftOut()
    {
        QFETCH(QList<int>, lit);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, leftOut);
        QFETCH(QString, described);
        const QList<int> out = LeftOutColumns::leftOut(lit, first, last);
        QCOMPARE(out, leftOut);
        QCOMPARE(LeftOutColumns::describe(out), described);
    }

    void warningSaysWhatAndHow_data()
    {
        QTest::addColumn<QList<int>>("leftOut");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("text");
        QTest::newRow("none: no warning") << QList<int>{} << 0 << 9 << QString();
        QTest::newRow("one column right of the block")
            << QList<int>{12} << 0 << 9
            << "The file was saved, but grid column 12 holds lit cells that were not written: "
               "Save File writes only the save block, columns 0 to 9.\r\nTo include it, move "
               "Save End to column 12 or beyond, then save again.";
        // The advice names the outermost columns, 30 on the right and 1 on the left, so one move
        // of each end takes in the whole list.
        QTest::newRow("both sides")
            << QList<int>{1, 2, 30} << 5 << 14
            << "The file was saved, but grid columns 1 to 2 and 30 hold lit cells that were not "
               "written: Save File writes only the save block, columns 5 to 14.\r\nTo include "
               "them, move Save End to column 30 or beyond and move Save Start to column 1 or "
               "below, then save again.";
    }
    void warningSaysWhatAndHow()
    {
        QFETCH(QList<int>, leftOut);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, text);
        QCOMPARE(LeftOutColumns::warning(leftOut, first, last), text);
    }
};

QTEST_GUILESS_MAIN(TestLeftOutColumns)
#include "tst_leftoutcolumns.moc"
