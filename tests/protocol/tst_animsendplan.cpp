/*
 * Checks how an animation download is planned, with no port involved. planAnimSend() turns 35
 * frame columns, a display number, a rate text and two flags into 39 bytes in a fixed order: 7,
 * the address, the columns, the rate and the sync byte. A rate that rounds to a value outside 0 to
 * 255 gives an empty plan with a problem text instead. testStepMs() reads the same kind of rate
 * text under wider limits. QTest runs a slot once for each row of its _data partner.
 */
#include "protocol/AnimSendPlan.h"

#include <QTest>

// Drops the answered flags and widens the bytes to int, so that the expected lists can be written
// as plain numbers.
static QList<int> wire(const AnimSendPlan& plan)
{
    QList<int> bytes;
    for (const WireByte& b : plan.bytes)
        bytes.append(b.byte);
    return bytes;
}

class TestAnimSendPlan : public QObject
{
    Q_OBJECT
private slots:
    // The download's head (command, address) and tail (rate, sync), and what Label9 then shows.
    void download_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<bool>("toAll");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("picNumber");
        QTest::addColumn<int>("rateByte");
        QTest::addColumn<int>("syncByte");
        // The address is the low seven bits of the display number with bit 7 set: 5 gives 128 + 5
        // = 133, and 127 gives 255, the same byte as sending to all. 128 has no low bits left, so
        // it goes out as 128 and shows as 0. A rate below 128 gets bit 7 too: 10 becomes 138.
        QTest::newRow("display 5, rate 10") << 5 << false << "10" << false << 133 << 5 << 138 << 8;
        QTest::newRow("send to all") << 5 << true << "10" << false << 255 << 127 << 138 << 8;
        QTest::newRow("display 1") << 1 << false << "10" << false << 129 << 1 << 138 << 8;
        QTest::newRow("display 127 is all")
            << 127 << false << "10" << false << 255 << 127 << 138 << 8;
        QTest::newRow("display 128") << 128 << false << "10" << false << 128 << 0 << 138 << 8;
        QTest::newRow("sync ticked") << 5 << false << "10" << true << 133 << 5 << 138 << 9;
        QTest::newRow("rate 200 as is") << 5 << false << "200" << false << 133 << 5 << 200 << 8;
        QTest::newRow("rate 255") << 5 << false << "255" << false << 133 << 5 << 255 << 8;
        // Halves go to the even neighbour before bit 7 is set: 2.5 becomes 2 and then 130, 3.5
        // becomes 4 and then 132.
        QTest::newRow("rate 2.5 to even") << 5 << false << "2.5" << false << 133 << 5 << 130 << 8;
        QTest::newRow("rate 3.5 to even") << 5 << false << "3.5" << false << 133 << 5 << 132 << 8;
        QTest::newRow("rate 127.5 is 128")
            << 5 << false << "127.5" << false << 133 << 5 << 128 << 8;
        QTest::newRow("rate 1") << 5 << false << "1" << false << 133 << 5 << 129 << 8;
        QTest::newRow("rate 0") << 5 << false << "0" << false << 133 << 5 << 128 << 8;
        QTest::newRow("rate empty") << 5 << false << "" << false << 133 << 5 << 128 << 8;
        QTest::newRow("rate not a number") << 5 << false << "fast" << false << 133 << 5 << 128 << 8;
        QTest::newRow("rate with words")
            << 5 << false << "12 steps" << false << 133 << 5 << 140 << 8;
    }
    void download()
    {
        QFETCH(int, display);
        QFETCH(bool, toAll);
        QFETCH(QString, rate);
        QFETCH(bool, sync);
        QFETCH(int, address);
        QFETCH(int, picNumber);
        QFETCH(int, rateByte);
        QFETCH(int, syncByte);
        const AnimSendPlan plan = planAnimSend(AnimBytes{}, display, toAll, rate, sync);
        QCOMPARE(plan.outcome, AnimSendPlan::Outcome::Ready);
        const QList<int> bytes = wire(plan);
        QCOMPARE(bytes.size(), 39);
        QCOMPARE(bytes.mid(0, 2), (QList<int>{7, address}));
        QCOMPARE(bytes.mid(37), (QList<int>{rateByte, syncByte}));
        QCOMPARE(int(plan.address), address);
        QCOMPARE(plan.addressedNumber, picNumber);
        for (const WireByte& b : plan.bytes)
            QVERIFY(b.answered);
    }

    // Frame columns go in frame order, left to right, each with bit 7 set; blank ones as 128.
    void frameBytes()
    {
        AnimBytes frames{};
        // The pattern stays within seven bits, so bit 7 can be told apart, and neighbouring
        // columns differ, so a swapped or skipped one shows up. Column 12, for example, holds 132
        // % 128 = 4.
        for (int j = 0; j < 35; ++j)
            frames[std::size_t(j)] = std::uint8_t((j * 11) % 128);
        frames[0] = 1; // Frame 1's left column, top row only
        const QList<int> bytes = wire(planAnimSend(frames, 5, false, u"10", false));
        QCOMPARE(bytes.at(2), 129);
        for (int j = 1; j < 35; ++j)
            QCOMPARE(bytes.at(2 + j), 128 | ((j * 11) % 128));
        const QList<int> blank = wire(planAnimSend(AnimBytes{}, 5, false, u"10", false));
        QCOMPARE(blank.mid(2, 35), QList<int>(35, 128));
    }

    // A rate that no byte holds sends nothing, not even the command, and says why.
    void unsendableRate_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("256") << "256"
                             << "256";
        QTest::newRow("the tooltip's 1000") << "1000"
                                            << "1000";
        QTest::newRow("negative") << "-3"
                                  << "-3";
        // 255 is odd, so the half goes up to 256, one more than a byte holds. The message still
        // quotes the number from before the rounding.
        QTest::newRow("255.5 rounds to 256") << "255.5"
                                             << "255.5";
        QTest::newRow("huge") << "99999999999999999999999"
                              << "1e+23";
    }
    void unsendableRate()
    {
        QFETCH(QString, rate);
        QFETCH(QString, shown);
        const AnimSendPlan plan = planAnimSend(AnimBytes{}, 5, false, rate, false);
        QCOMPARE(plan.outcome, AnimSendPlan::Outcome::Unsendable);
        QVERIFY(plan.bytes.isEmpty());
        QVERIFY2(plan.problem.contains(shown), qPrintable(plan.problem));
        QVERIFY2(plan.problem.contains(QStringLiteral("0 to 255")), qPrintable(plan.problem));
    }

    void stepTime_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<int>("ms"); // -1: the test never steps
        QTest::newRow("default 10") << "10" << 20;
        QTest::newRow("tooltip's 1000") << "1000" << 2000;
        // The step time is twice the rate, and the rounding comes after the doubling: 4.5 becomes
        // 4 and 5.5 becomes 6. A result of 0, as from 0.25, means no stepping at all.
        QTest::newRow("2.25 -> 4.5 to even") << "2.25" << 4;
        QTest::newRow("2.75 -> 5.5 to even") << "2.75" << 6;
        QTest::newRow("0.3") << "0.3" << 1;
        QTest::newRow("0.25 -> 0.5 -> 0") << "0.25" << -1;
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("no number") << "abc" << -1;
        QTest::newRow("negative") << "-5" << -1;
        // Twice 1073741823 is 2147483646, which still fits a 32-bit int. The next rate doubles to
        // 2147483648, past the limit of 2147483647, and gives no step time.
        QTest::newRow("largest a timer holds") << "1073741823" << 2147483646;
        QTest::newRow("beyond a timer") << "1073741824" << -1;
        QTest::newRow("huge") << "99999999999999999999999" << -1;
    }
    void stepTime()
    {
        QFETCH(QString, rate);
        QFETCH(int, ms);
        QCOMPARE(testStepMs(rate).value_or(-1), ms);
    }
};

QTEST_GUILESS_MAIN(TestAnimSendPlan)
#include "tst_animsendplan.moc"
