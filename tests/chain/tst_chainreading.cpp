/*
 * Feeds bytes to ChainReading and compares the lines it tells with expected ones, one table row
 * for each case. A row may hold several exchanges; they go through one reader in order, so a later
 * one meets the state the earlier ones left. A second test looks at that state directly instead of
 * at the wording.
 */
#include "chain/ChainReading.h"

#include <QTest>

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

// An animation download: 7, the address, the frame columns (the first frame lit), rate, sync.
QByteArray animation(int address, int rate, int sync)
{
    // The result is 39 bytes: 2 in front, 35 columns, 2 behind. The columns make seven frames of
    // five; 128 is a column without dots and 129 has one dot, so one frame is lit and the other
    // six are told as blank.
    QByteArray out = bytes({7, address});
    for (int j = 0; j < 35; ++j)
        out.append(char(j < 5 ? 128 + 1 : 128));
    return out + bytes({rate, sync});
}

} // namespace

// What lumora-send's dry run says the chain makes of each exchange, through the simulator's
// own parser.
class TestChainReading : public QObject
{
    Q_OBJECT
private slots:
    void told_data()
    {
        QTest::addColumn<QList<QByteArray>>("exchanges");
        QTest::addColumn<QStringList>("told"); // every exchange's lines, in order
        using X = QList<QByteArray>;
        using S = QStringList;
        QTest::newRow("program mode, then moving mode")
            << X{bytes({20}), bytes({13})} << S{"mode (program or run mode)", "moving-mode"};
        QTest::newRow("rates and sync")
            << X{bytes({12, 30}), bytes({11, 10}), bytes({9}), bytes({8})}
            << S{"scroll-rate 30", "animation-rate 10", "sync on", "sync off"};
        // The second byte counts itself, the rate and the message: 9 = 1 + 1 + 7. With the command
        // in front, the whole exchange is 10 bytes.
        QTest::newRow("moving message: text, graphics, the pound sign")
            << X{bytes({4, 9, 30, 72, 105, 200, 128, 129, 65, 126})}
            << S{"moving-download: 7 message bytes at scroll rate 30: \"Hi\", 3 graphics "
                 "columns, \"A\u00a3\""};
        QTest::newRow("empty static text")
            << X{bytes({3, 2, 30})} << S{"static-download: 0 characters: \"\""};
        QTest::newRow("static text") << X{bytes({3, 5, 30, 65, 66, 126})}
                                     << S{"static-download: 3 characters: \"AB\u00a3\""};
        // Address and rate are told with 128 taken off: 133 - 128 = 5 and 138 - 128 = 10.
        QTest::newRow("animation to display 5")
            << X{animation(133, 138, 8)}
            << S{"animation-download to display 5 (address 133): 7 frames, 6 blank, rate 10 "
                 "(byte 138), sync off"};
        QTest::newRow("animation to all")
            << X{animation(255, 200, 9)}
            << S{"animation-download to every display (address 255): 7 frames, 6 blank, rate "
                 "72 (byte 200), sync on"};
        QTest::newRow("a download cut short by the close")
            << X{bytes({4, 9, 30, 72})}
            << S{"fault: moving-download cut short after 4 of 10 bytes"};
        // A length of 3 covers itself, the rate 30 and the 65, so 66 and 67 are left over.
        QTest::newRow("bytes past a download's length")
            << X{bytes({3, 3, 30, 65, 66, 67})}
            << S{"static-download: 1 character: \"A\"",
                 "fault: 2 bytes after the end of static-download, read as nothing"};
        QTest::newRow("not a command") << X{bytes({99})} << S{"fault: byte 99 is not a command"};
    }
    void told()
    {
        QFETCH(QList<QByteArray>, exchanges);
        QFETCH(QStringList, told);
        ChainReading reading;
        QStringList got;
        for (const QByteArray& x : exchanges)
            got += reading.tell(x);
        QCOMPARE(got, told);
    }

    // The chain's state carries from one exchange to the next, as on the line.
    void stateCarriesOver()
    {
        ChainReading reading;
        reading.exchange(bytes({13}));
        reading.exchange(bytes({12, 40}));
        QCOMPARE(reading.state().moving, ModeState::Started);
        QCOMPARE(reading.state().scrollRate, 40);
        QCOMPARE(reading.state().lineOpen, false);
    }
};

QTEST_GUILESS_MAIN(TestChainReading)
#include "tst_chainreading.moc"
