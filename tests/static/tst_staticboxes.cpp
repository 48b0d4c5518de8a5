#include "static/StaticBoxes.h"

#include <QTest>

// Box k's character after FillStaticBoxes over boxes that all showed `before`: the written
// boxes from the result, the others as they were.
static QString boxesAfter(const QString& before, const QString& text, int columns)
{
    QString boxes = before;
    const QString written = FillStaticBoxes(text, columns);
    for (qsizetype k = 0; k < written.size(); ++k)
        boxes[k] = written[k];
    return boxes;
}

// 128 characters that differ from their neighbours, so a misplaced one shows.
static QString sample(int n, char16_t first = u'!')
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(char16_t(first + i % 90));
    return s;
}

// The boxes read back in screen order: row after row, each row left to right, which is the
// text order of a static message.
static QString screenOrder(const QString& boxes, int columns, int rows)
{
    QString out;
    for (int r = 0; r < rows; ++r)
        for (int j = columns - 1; j >= 0; --j)
            out += boxes[r * columns + j];
    return out;
}

class TestStaticBoxes : public QObject
{
    Q_OBJECT
private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("before"); // all 128 boxes before the fill
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("after"); // all 128 boxes after it

        const QString dots(128, u'.');
        QTest::newRow("HELLO, 12 columns: boxes 11 to 7, 6 to 0 blank")
            << dots << "HELLO" << 12 << QStringLiteral("       OLLEH") + dots.mid(12);
        QTest::newRow("HELLO, 8 columns")
            << dots << "HELLO" << 8 << QStringLiteral("   OLLEH") + dots.mid(8);
        QTest::newRow("13 characters, 12 columns: the 13th shown by display 24")
            << dots << "ABCDEFGHIJKLM" << 12
            << QStringLiteral("LKJIHGFEDCBA           M") + dots.mid(24);
        QTest::newRow("a whole row needs no blanks")
            << dots << "ABCDEFGH" << 8 << QStringLiteral("HGFEDCBA") + dots.mid(8);
        QTest::newRow("empty text writes no box") << dots << "" << 12 << dots;
        QTest::newRow("tab and blanks are characters like any other")
            << dots << "a\tb c" << 8 << QStringLiteral("   c b\ta") + dots.mid(8);

        const QString full = sample(128);
        // 11 rows of 12 would need 132 boxes: 10 rows, the last 8 characters not shown.
        QString twelve = dots;
        for (int r = 0; r < 10; ++r)
            for (int j = 0; j < 12; ++j)
                twelve[r * 12 + 11 - j] = full[r * 12 + j];
        QTest::newRow("128 characters, 12 columns: 10 rows") << dots << full << 12 << twelve;
        for (int c : {8, 16}) {
            QString all(128, u' ');
            for (int r = 0; r < 128 / c; ++r)
                for (int j = 0; j < c; ++j)
                    all[r * c + c - 1 - j] = full[r * c + j];
            QTest::newRow(qPrintable(QStringLiteral("128 characters, %1 columns: all").arg(c)))
                << dots << full << c << all;
        }
        QString twenty = dots;
        for (int r = 0; r < 6; ++r)
            for (int j = 0; j < 20; ++j)
                twenty[r * 20 + 19 - j] = full[r * 20 + j];
        QTest::newRow("128 characters, 20 columns: 6 rows") << dots << full << 20 << twenty;

        // After 128 characters with 12 columns, 30 characters rewrite rows 1 to 3 (the third
        // padded) and rows 4 to 10 keep the earlier text; boxes 120 to 127 were never written.
        const QString thirty = sample(30, u'a');
        QString kept = twelve;
        for (int r = 0; r < 3; ++r)
            for (int j = 0; j < 12; ++j)
                kept[r * 12 + 11 - j] = r * 12 + j < 30 ? thirty[r * 12 + j] : u' ';
        QTest::newRow("30 characters after 128, 12 columns") << twelve << thirty << 12 << kept;
    }
    void fill()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, after);
        QCOMPARE(boxesAfter(before, text, columns), after);
    }

    // Read on screen, row after row and left to right, the boxes give the text back for every
    // column choice, padded with blanks to whole rows.
    void readsInTextOrder_data()
    {
        QTest::addColumn<int>("columns");
        for (int c : {8, 12, 16, 20, 24})
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void readsInTextOrder()
    {
        QFETCH(int, columns);
        const QString text = sample(100);
        const QString boxes = FillStaticBoxes(text, columns);
        const int rows = int(boxes.size()) / columns;
        QCOMPARE(rows, std::min((100 + columns - 1) / columns, 128 / columns));
        const QString shown = screenOrder(boxes, columns, rows);
        QCOMPARE(shown.left(std::min<qsizetype>(100, shown.size())), text.left(shown.size()));
        QCOMPARE(shown.mid(100).trimmed(), QString());
    }
};

QTEST_GUILESS_MAIN(TestStaticBoxes)
#include "tst_staticboxes.moc"
