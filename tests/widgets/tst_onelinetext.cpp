/*
 * Checks OneLineText against the toolkit in three steps: which texts suits() accepts, whether
 * size() and draw() agree with QFontMetrics and QPainter::drawText for the same text and font, and
 * whether a later set() replaces what an earlier one left. A line has to be given its text and
 * font by set() before it is measured or drawn. The drawing test paints both versions on equal
 * white images and compares them whole, so a shift of one pixel fails.
 */
#include "widgets/Controls.h"
#include "widgets/OneLineText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

// A caption shaped once must take exactly the room, and leave exactly the pixels, that the
// toolkit's own measure and drawing of the same text give, or captions move or get cut.
class TestOneLineText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so QApplication::font() is read below only
    // after this call.
    void initTestCase() { Controls::useProgramFont(); }

    void whichTextsSuit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("suits");
        QTest::newRow("plain") << "Program Mode" << true;
        QTest::newRow("blanks") << "  Clear   Workings " << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("tab") << "Rate\t30" << false;
        QTest::newRow("line feed") << "Moving message stopped\nPower-cycle" << false;
        QTest::newRow("carriage return") << "a\rb" << false;
        // Where the toolkit shows mnemonics, && is drawn as a single &, so the text as written is
        // not the text as seen.
        QTest::newRow("ampersand") << "Save && Send" << false;
        QTest::newRow("right to left")
            << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") << false;
    }
    void whichTextsSuit()
    {
        QFETCH(QString, text);
        QFETCH(bool, suits);
        QCOMPARE(OneLineText::suits(text), suits);
    }

    void measuresAndDrawsAsTheToolkit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("font"); // 0 the program's, 1 bold, 2 small, 3 large
        // The texts hold no tab, line end or ampersand. Pairs such as AV, To and fi may be kerned
        // or joined by a font, so adding up the widths of single letters need not give the width
        // of the line.
        const QStringList texts{"File Loaded:",
                                " Insert/ Delete ",
                                "  Save   End",
                                "Send Text ",
                                "Stop",
                                " Setup  PIC IDs",
                                "No file selected yet",
                                "Blanks",
                                "0 Bytes",
                                "  Clear   Workings",
                                "Moving Message Mode sent",
                                "W",
                                "AV Ty To ff fi",
                                "Caf\u00e9 \u00a3 126"};
        // Four fonts by fourteen texts make 56 rows; the bold one for Stop is named 1 'Stop'.
        for (int font = 0; font < 4; ++font)
            for (const QString& t : texts)
                QTest::addRow("%d '%s'", font, qPrintable(t)) << t << font;
    }
    void measuresAndDrawsAsTheToolkit()
    {
        QFETCH(QString, text);
        QFETCH(int, font);
        QFont f = QApplication::font();
        if (font == 1)
            f.setBold(true);
        if (font == 2)
            f.setPointSize(7);
        if (font == 3)
            f.setPointSizeF(f.pointSizeF() * 1.7);
        OneLineText line;
        line.set(text, f);
        const QFontMetrics fm(f);
        // With no ampersand or tab in the texts, neither flag changes the measure, so both ways of
        // asking the toolkit must give the one size.
        QCOMPARE(line.size(), fm.size(Qt::TextShowMnemonic, text));
        QCOMPARE(
            line.size(),
            fm.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::TextExpandTabs, text).size());
        const int alignments[] = {
            int(Qt::AlignLeft | Qt::AlignVCenter),  int(Qt::AlignCenter),
            int(Qt::AlignRight | Qt::AlignVCenter), int(Qt::AlignLeft | Qt::AlignTop),
            int(Qt::AlignRight | Qt::AlignBottom),  int(Qt::AlignHCenter | Qt::AlignBottom)};
        // Roomy, tight, odd and too small (the toolkit then clips) boxes.
        const QSize sizes[] = {QSize(220, 31), line.size(), line.size() + QSize(3, 1),
                               QSize(77, 21), QSize(25, 9)};
        // Six alignments by five boxes make 30 pairs of images for each row.
        for (int alignment : alignments)
            for (QSize size : sizes) {
                // Larger than the roomy box, which covers columns 5 to 224 and rows 4 to 34, so
                // ink that strays outside it is compared as well.
                QImage expected(260, 60, QImage::Format_ARGB32_Premultiplied);
                expected.fill(Qt::white);
                // Copied while still white; painting on one image later detaches it from the
                // other.
                QImage drawn = expected;
                const QRect box(QPoint(5, 4), size);
                {
                    // Each painter has a block of its own, so it is finished with its image before
                    // the comparison.
                    QPainter p(&expected);
                    p.setFont(f);
                    p.setPen(Qt::darkBlue);
                    p.drawText(box, alignment, text);
                }
                {
                    QPainter p(&drawn);
                    p.setFont(f);
                    p.setPen(Qt::darkBlue);
                    line.draw(p, box, alignment);
                }
                // The alignment is printed in hexadecimal, as Qt's flags are written: AlignCenter
                // comes out as 84.
                QVERIFY2(drawn == expected, qPrintable(QStringLiteral("alignment %1, box %2 x %3")
                                                           .arg(alignment, 0, 16)
                                                           .arg(size.width())
                                                           .arg(size.height())));
            }
    }

    // A new text or font is shaped anew; the same ones are kept.
    void followsTheTextAndFont()
    {
        QFont f = QApplication::font();
        OneLineText line;
        QVERIFY(!line.isSet());
        line.set(QStringLiteral("Run Mode"), f);
        QCOMPARE(line.size(), QFontMetrics(f).size(0, QStringLiteral("Run Mode")));
        line.set(QStringLiteral("Run Mode Controls"), f);
        QCOMPARE(line.text(), QStringLiteral("Run Mode Controls"));
        QCOMPARE(line.size(), QFontMetrics(f).size(0, QStringLiteral("Run Mode Controls")));
        f.setBold(true);
        // Only the font differs from the last call, so a set() that compared the text alone would
        // keep the narrower shaping.
        line.set(QStringLiteral("Run Mode Controls"), f);
        QCOMPARE(line.size(), QFontMetrics(f).size(0, QStringLiteral("Run Mode Controls")));
        // An empty text must replace the old size too, not leave it standing.
        line.set(QString(), f);
        QCOMPARE(line.size(), QFontMetrics(f).size(0, QString()));
    }
};

// Also creates the QApplication that the fonts and the painting need.
QTEST_MAIN(TestOneLineText)
#include "tst_onelinetext.moc"
