/*
 * Checks planStaticSend, which turns a text, a display count and a column count into the bytes of
 * a static download, or refuses the text and names the first character it cannot send. Expected
 * bytes are mostly built by download from texts made by sample, independently of the planner. The
 * first table holds plans that go out, the second mostly texts with a character beyond Latin-1.
 */
#include "protocol/StaticSendPlan.h"

#include "protocol/LengthByte.h"

#include <QTest>

// Gives n characters running from '!' (33) to 'z' (122) and starting over after 90. Neighbours
// differ, so a shifted text shows up, and '~' is never reached, the code that a pound sign shares.
static QString sample(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(char16_t(u'!' + i % 90));
    return s;
}

// Builds 0x03, a length byte, 0x1E and the characters. The length counts itself, the 0x1E and the
// characters: 7 for HELLO, and 130 for 128 characters, which still fits in one byte.
static QByteArray download(const QString& chars)
{
    return QByteArray("\x03") + char(chars.size() + 2) + "\x1E" + chars.toLatin1();
}

class TestStaticSendPlan : public QObject
{
    Q_OBJECT
private slots:
    void bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QByteArray>("bytes");
        const QString full = sample(128);
        // Only whole rows go out: 128 / 12 gives 10 full rows, so 10 * 12 = 120 characters.
        QTest::newRow("128 characters, 128 displays, 12 columns: the first 120")
            << full << 128.0 << 12 << download(full.left(120));
        QTest::newRow("128 characters, 128 displays, 16 columns: all")
            << full << 128.0 << 16 << download(full);
        QTest::newRow("128 characters, 128 displays, 8 columns: all")
            << full << 128.0 << 8 << download(full);
        QTest::newRow("128 characters, 128 displays, 24 columns: 120")
            << full << 128.0 << 24 << download(full.left(120));
        QTest::newRow("128 characters, 40 displays, 12 columns: 36")
            << full << 40.0 << 12 << download(full.left(36));
        QTest::newRow("a shorter text goes whole") << "HELLO" << 128.0 << 12 << download("HELLO");
        QTest::newRow("empty text") << "" << 128.0 << 12 << QByteArray("\x03\x02\x1E");
        // 11 displays do not fill one row of 12. The download still goes out, with no characters
        // and a length byte of 2.
        QTest::newRow("count below the columns sends no character")
            << "HELLO" << 11.0 << 12 << QByteArray("\x03\x02\x1E");
        QTest::newRow("count 0") << "HELLO" << 0.0 << 8 << QByteArray("\x03\x02\x1E");
        QTest::newRow("negative count") << "HELLO" << -24.0 << 12 << QByteArray("\x03\x02\x1E");
        QTest::newRow("a fraction of a display is dropped, as the grid drops it: 24.5 is 24")
            << full << 24.5 << 8 << download(full.left(24));
        // The fraction is cut, not rounded: rounding to 24 would give three rows and 24 characters
        // instead of 16.
        QTest::newRow("23.9 is 23: two rows of 8") << full << 23.9 << 8 << download(full.left(16));
        QTest::newRow("a count above 128 is 128") << full << 300.0 << 16 << download(full);
        QTest::newRow("pound and tilde are both 126")
            << QStringLiteral("\u00A3~") << 128.0 << 12 << QByteArray("\x03\x04\x1E~~");
        QTest::newRow("Latin-1 characters go as their codes")
            << QStringLiteral("\u00E9\u00FF\t") << 128.0 << 12
            << QByteArray("\x03\x05\x1E\xE9\xFF\x09");
    }
    void bytes()
    {
        QFETCH(QString, text);
        QFETCH(double, count);
        QFETCH(int, columns);
        QFETCH(QByteArray, bytes);
        const StaticSendPlan plan = planStaticSend(text, count, columns);
        QVERIFY(plan.sendable);
        QCOMPARE(plan.bytes, bytes);
        QCOMPARE(plan.characters, int(bytes.size()) - 3);
        // The chain takes exactly as many bytes as the length byte announces.
        QVERIFY(LengthByte::announcesItsLength(plan.bytes.mid(1)));
    }

    void unsendable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("sendable");
        QTest::addColumn<int>("at");
        QTest::newRow("euro sign") << QStringLiteral("AB\u20ACC") << 12 << false << 2;
        // U+0100 is the first code that does not fit in one byte. The euro sign at index 2 is
        // refused as well, but the lowest index is the one given.
        QTest::newRow("the first of two is named")
            << QStringLiteral("\u0100x\u20AC") << 12 << false << 0;
        // With 12 columns and 128 displays only 120 characters go out.
        QTest::newRow("a character that is not sent does not matter")
            << QString(120, u'a') + QStringLiteral("\u20AC") << 12 << true << -1;
        // With 16 columns 128 / 16 = 8 rows go out, all 128 places, so the euro sign at index 120
        // now falls inside them.
        QTest::newRow("the same character inside what is sent")
            << QString(120, u'a') + QStringLiteral("\u20AC") << 16 << false << 120;
    }
    void unsendable()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(bool, sendable);
        QFETCH(int, at);
        const StaticSendPlan plan = planStaticSend(text, 128, columns);
        QCOMPARE(plan.sendable, sendable);
        // The index counts from 0 within the text; -1 means that no character stands in the way.
        QCOMPARE(plan.unsendableAt, at);
        if (!sendable) {
            QCOMPARE(plan.unsendable, text.at(at));
            // A refused text leaves no bytes at all, so no part of it can be sent by mistake.
            QVERIFY(plan.bytes.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestStaticSendPlan)
#include "tst_staticsendplan.moc"
