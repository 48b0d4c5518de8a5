#include "send/SendProgress.h"

#include <QTest>

// What lumora-send writes on standard error while it sends, in each of its three styles.
class TestSendProgress : public QObject
{
    Q_OBJECT

    // One exchange of three answered bytes, the last without its answer, then an error.
    static QString played(SendProgress::Style style)
    {
        QString written;
        SendProgress p(style, [&](const QString& s) { written += s; });
        p.started(QStringLiteral("scroll-rate 30"), QStringLiteral("COM1 (/dev/ttyUSB0)"), 3, 3);
        p.advanced(1, 1);
        p.advanced(2, 2);
        p.advanced(3, 2);
        p.finished(3, 1, QStringLiteral("Moving scroll rate send"));
        p.error(QStringLiteral("the port failed"));
        return written;
    }

private slots:
    void lines()
    {
        QCOMPARE(played(SendProgress::Style::Lines),
                 QStringLiteral("scroll-rate 30: 3 of 3 bytes sent to COM1 (/dev/ttyUSB0), 2 "
                                "answered, 1 without an answer: Moving scroll rate send\n"
                                "lumora-send: the port failed\n"));
    }

    void quietKeepsOnlyErrors()
    {
        QCOMPARE(played(SendProgress::Style::Quiet),
                 QStringLiteral("lumora-send: the port failed\n"));
    }

    // The bar is drawn in place and ended by a line break; the last byte is always drawn,
    // the ones between only every so often.
    void bar()
    {
        const QString s = played(SendProgress::Style::Bar);
        QVERIFY2(s.startsWith(QStringLiteral("\rscroll-rate 30 [") + QString(30, u'-') +
                              QStringLiteral("] 0/3 sent, 0 answered\x1b[K")),
                 qPrintable(s));
        QVERIFY2(s.contains(QStringLiteral("\rscroll-rate 30 [") + QString(30, u'#') +
                            QStringLiteral("] 3/3 sent, 2 answered\x1b[K, 1 without an answer: "
                                           "Moving scroll rate send\nlumora-send: the port "
                                           "failed\n")),
                 qPrintable(s));
        QCOMPARE(s.count(QLatin1Char('\n')), 2);
    }

    // On a narrow terminal every redraw of the bar fits one row (a wrapped line would leave
    // a row behind at each redraw): the bar shrinks, then the label loses its start.
    void barFitsTheTerminal_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("80") << 80;
        QTest::newRow("60") << 60;
        QTest::newRow("30") << 30;
        QTest::newRow("5") << 5;
    }
    void barFitsTheTerminal()
    {
        QFETCH(int, columns);
        QString written;
        SendProgress p(
            SendProgress::Style::Bar, [&](const QString& s) { written += s; },
            [&] { return columns; });
        const QString label = QStringLiteral("static /home/shop/window/messages/Saturday.txt");
        p.started(label, QStringLiteral("/dev/ttyUSB0"), 131, 131);
        p.advanced(131, 131);
        p.finished(131, 0, QStringLiteral("Static message sent"));
        const QStringList draws = written.split(u'\r', Qt::SkipEmptyParts);
        QCOMPARE(draws.size(), 3); // started, the last byte, finished
        for (const QString& draw : draws) {
            const QString row = draw.left(draw.indexOf(QStringLiteral("\x1b[K")));
            QVERIFY2(row.size() < columns, qPrintable(row));
        }
        if (columns >= 60)
            QVERIFY2(draws.last().contains(QStringLiteral("131/131 sent, 131 answered")),
                     qPrintable(draws.last()));
        QVERIFY(written.endsWith(QStringLiteral(": Static message sent\n")));
    }

    // A command the chain does not answer tells no answers.
    void unansweredCommand()
    {
        QString written;
        SendProgress p(SendProgress::Style::Lines, [&](const QString& s) { written += s; });
        p.started(QStringLiteral("moving-mode"), QStringLiteral("/dev/ttyS0"), 1, 0);
        p.advanced(1, 0);
        p.finished(1, 0, QStringLiteral("Moving Message Mode sent"));
        QCOMPARE(written, QStringLiteral("moving-mode: 1 of 1 bytes sent to /dev/ttyS0: Moving "
                                         "Message Mode sent\n"));
    }

    // An error in the middle of a bar starts on a line of its own.
    void errorEndsTheBar()
    {
        QString written;
        SendProgress p(SendProgress::Style::Bar, [&](const QString& s) { written += s; });
        p.started(QStringLiteral("moving m.txt"), QStringLiteral("/dev/ttyS0"), 10, 10);
        p.advanced(4, 4);
        p.error(QStringLiteral("stopped"));
        QVERIFY2(written.endsWith(QStringLiteral("\x1b[K\nlumora-send: stopped\n")),
                 qPrintable(written));
    }
};

QTEST_GUILESS_MAIN(TestSendProgress)
#include "tst_sendprogress.moc"
