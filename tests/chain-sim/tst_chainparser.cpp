/*
 * Feeds scripted byte streams to the chain parser and arrival times to the answer policy, and
 * compares the outcome with tables of expected results. Each stream row gets a fresh parser in
 * play(), which runs a made-up clock instead of waiting, so silences cost no test time. What comes
 * back is the answered bytes, the record names in order and the final state as JSON, which
 * streams() then checks by path through valueAt(). The timing of answers is tested apart from the
 * decoding, with plain numbers in microseconds.
 */
#include "AnswerPolicy.h"
#include "chain/ChainParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// In a stream, Gap stands for a silence longer than the gap and Close for the PC closing the
// line; every other entry is a byte, arriving 5 ms after the one before.
constexpr int Gap = -1;
// The marks are negative so that they can't equal a byte, 0 to 255. streams() relies on this when
// it keeps only entries from 0 up as bytes.
constexpr int Close = -2;
using Stream = QList<int>;
// As the list of answered bytes: every byte of the stream was answered.
const QList<int> All{-3};

struct Run
{
    QList<int> answered; // the bytes the chain answered
    QStringList records; // "event:name" or "fault:kind"
    QJsonObject state;
};

// A Gap only moves the clock, so the parser learns of the silence when the next byte is fed; a Gap
// at the end of a stream would therefore show nothing. Close calls the parser at once and leaves
// the clock alone.
Run play(const Stream& stream)
{
    // The gap of 100 ms lies well between the two spacings used here: 5 ms from byte to byte, and
    // 505 ms across a Gap.
    ChainParser parser(100);
    Run run;
    qint64 t = 0;
    auto note = [&](const QList<QJsonObject>& records) {
        for (const QJsonObject& r : records) {
            const QString event = r.value(QStringLiteral("event")).toString();
            // Faults carry their kind under "fault" where other records have "name", so the key
            // depends on the event.
            run.records << event + QLatin1Char(':') +
                               r.value(event == QLatin1String("fault") ? QStringLiteral("fault")
                                                                       : QStringLiteral("name"))
                                   .toString();
        }
    };
    for (int b : stream) {
        if (b == Gap) {
            t += 500;
        } else if (b == Close) {
            note(parser.endBurst());
        } else {
            t += 5;
            const FeedResult r = parser.feed(quint8(b), t);
            note(r.records);
            if (r.answer)
                run.answered << b;
        }
    }
    run.state = parser.state().toJson();
    return run;
}

// "a.b.c" in the state, as compact JSON text.
QString valueAt(const QJsonObject& state, const QString& path)
{
    QJsonValue v = state;
    // A missing key gives an undefined value, and looking further inside that stays undefined, so
    // a path may break off at any level. In an array the key is taken as an index; text that is no
    // number would become index 0.
    for (const QString& key : path.split(QLatin1Char('.')))
        v = v.isArray() ? v.toArray().at(key.toInt()) : v.toObject().value(key);
    if (v.isUndefined())
        return QStringLiteral("<none>");
    // A JSON document holds an array or object at the top, so a bare value is wrapped in an array
    // and the brackets are cut off again: [true] becomes true. Strings keep their quotes, which is
    // why the rows write moving=\"stopped\".
    QJsonArray wrap{v};
    const QByteArray text = QJsonDocument(wrap).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

// Builds one whole animation download: 3 leading bytes, 34 more columns and 2 closing bytes make
// 39. The filler 128 decodes to an empty column, 0, so only the first column stands out.
Stream animation(int address, int firstColumn, int rate, int sync)
{
    Stream s{7, address, firstColumn};
    for (int j = 1; j < 35; ++j)
        s << 128;
    return s << rate << sync;
}

} // namespace

class TestChainParser : public QObject
{
    Q_OBJECT
private slots:
    void streams_data()
    {
        QTest::addColumn<Stream>("stream");
        QTest::addColumn<QList<int>>("answered");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("state"); // "path=json" checks on the final state
        using L = QList<int>;
        using S = QStringList;

        QTest::newRow("program mode") << Stream{20} << L{20} << S{"command:mode"}
                                      << S{"modeCommands=1", "programToggle=true"};
        // The Close falls between two finished commands, so it must add no fault record.
        QTest::newRow("program then run mode: the same byte")
            << Stream{20, Close, 20} << L{20, 20} << S{"command:mode", "command:mode"}
            << S{"modeCommands=2", "programToggle=false"};
        QTest::newRow("scroll rate answered after both bytes")
            << Stream{12, 30} << L{12, 30} << S{"command:scroll-rate"} << S{"scrollRate=30"};
        QTest::newRow("animation rate unanswered")
            << Stream{11, 10} << L{} << S{"command:animation-rate"} << S{"animationRate=10"};
        QTest::newRow("sync on, then off")
            << Stream{9, 8} << L{} << S{"command:sync", "command:sync"} << S{"syncByte=8"};
        QTest::newRow("modes unanswered, stops answered")
            << Stream{13, 14, 15, 16, 18} << L{16, 18}
            << S{"command:moving-mode", "command:animation-mode", "command:static-mode",
                 "command:stop-moving", "command:stop-animation"}
            << S{"moving=\"stopped\"", "animation=\"stopped\"", "static=\"started\""};
        // "idle" means neither started nor stopped so far, so the row shows that a byte for one
        // pair leaves the others untouched.
        QTest::newRow("one start leaves the other pairs")
            << Stream{19, 13} << L{19} << S{"command:stop-static", "command:moving-mode"}
            << S{"moving=\"started\"", "animation=\"idle\"", "static=\"stopped\""};
        QTest::newRow("clear flags unanswered; set-up, check and show sync answered")
            << Stream{5, 1, 17, 23} << L{1, 17, 23}
            << S{"command:clear-flags", "command:setup-pic-ids", "command:check-pic-ids",
                 "command:show-sync"}
            << S{"flagsCleared=1", "setupPicIds=1", "checkPicIds=1", "showSync=1"};

        // The length byte counts itself, the rate and the message: 5 is 1 + 1 + 3. The rate also
        // becomes the general scrollRate.
        QTest::newRow("moving message, every byte answered")
            << Stream{4, 5, 30, 65, 200, 126} << L{4, 5, 30, 65, 200, 126}
            << S{"command:moving-download"}
            << S{"movingMessage.length=5", "movingMessage.rate=30",
                 "movingMessage.message=[65,200,126]", "scrollRate=30"};
        QTest::newRow("moving message without message bytes")
            << Stream{4, 2, 30} << L{4, 2, 30} << S{"command:moving-download"}
            << S{"movingMessage.message=[]"};
        // 20, 13 and 4 would each start a command elsewhere; the state checks show that they had
        // no such effect here.
        QTest::newRow("download bytes are data, not commands")
            << Stream{3, 5, 30, 20, 13, 4} << L{3, 5, 30, 20, 13, 4} << S{"command:static-download"}
            << S{"staticText.chars=[20,13,4]", "modeCommands=0", "moving=\"idle\""};
        QTest::newRow("static text")
            << Stream{3, 4, 30, 72, 163} << L{3, 4, 30, 72, 163} << S{"command:static-download"}
            << S{"staticText.length=4", "staticText.fixed=30", "staticText.chars=[72,163]"};
        QTest::newRow("empty static text")
            << Stream{3, 2, 30} << L{3, 2, 30} << S{"command:static-download"}
            << S{"staticText.chars=[]"};
        // Address, columns and rate are sent with 128 added: 133 is display 5, 129 is column value
        // 1 and 138 is rate 10. The sync byte is sent as it is.
        const Stream toFive = animation(133, 129, 138, 8);
        QTest::newRow("animation to display 5: 39 bytes, all answered")
            << toFive << All << S{"command:animation-download"}
            << S{"animations.5.columns.0=1", "animations.5.columns.1=0", "animations.5.rate=10",
                 "animations.5.syncByte=8",  "animations.all=<none>",    "syncByte=8"};
        QTest::newRow("animation to all replaces each display's own")
            << toFive + animation(255, 255, 200, 9) << All
            << S{"command:animation-download", "command:animation-download"}
            << S{"animations.5=<none>", "animations.all.columns.0=127",
                 "animations.all.rateByte=200", "syncByte=9"};
        // Taking 128 off would give display 0, but this address keeps its own number as the key.
        // The rate byte 128 does become 0.
        QTest::newRow("address 128 is display 128")
            << animation(128, 128, 128, 8) << All << S{"command:animation-download"}
            << S{"animations.128.rate=0"};

        QTest::newRow("a byte that is no command: fault, no answer, next command decoded")
            << Stream{2, 20} << L{20} << S{"fault:not-a-command", "command:mode"}
            << S{"faults=1", "modeCommands=1"};
        // Length 9 promises seven message bytes and one arrives. The fault comes out when 20 is
        // fed, ahead of that byte's own command, and nothing of the partial message is stored.
        QTest::newRow("download cut short by silence")
            << Stream{4, 9, 30, 65, Gap, 20} << L{4, 9, 30, 65, 20}
            << S{"fault:cut-short", "command:mode"}
            << S{"movingMessage=<none>", "modeCommands=1", "faults=1"};
        // No further byte follows, so only the Close can bring out the fault. The scrollRate of -1
        // means that none has been received.
        QTest::newRow("rate byte missing when the line closes")
            << Stream{12, Close} << L{12} << S{"fault:cut-short"} << S{"scrollRate=-1"};
        // mid() drops the sync byte, leaving 38. All still fits, since the Gap is left out when it
        // is expanded.
        QTest::newRow("animation one byte short")
            << animation(133, 129, 138, 8).mid(0, 38) + Stream{Gap, 20} << All
            << S{"fault:cut-short", "command:mode"} << S{"animations={}"};
        // Length 3 leaves room for one message byte. The two extra bytes go unanswered and share a
        // single fault.
        QTest::newRow("more bytes than the length byte counts")
            << Stream{4, 3, 30, 65, 66, 67, Close} << L{4, 3, 30, 65}
            << S{"command:moving-download", "fault:length-overrun"}
            << S{"movingMessage.message=[65]", "faults=1"};
        // 73 is held as surplus until 20, a command byte, ends the run; the fault must precede
        // that command's record.
        QTest::newRow("overrun reported before the next command")
            << Stream{3, 3, 30, 72, 73, 20} << L{3, 3, 30, 72, 20}
            << S{"command:static-download", "fault:length-overrun", "command:mode"}
            << S{"staticText.chars=[72]", "modeCommands=1"};
        QTest::newRow("after a silence a stray byte is no overrun")
            << Stream{3, 2, 30, Gap, 65} << L{3, 2, 30}
            << S{"command:static-download", "fault:not-a-command"} << S{"faults=1"};
        // The fault is reported first, yet the download still completes with an empty message and
        // its bytes are answered.
        QTest::newRow("length byte too small to count itself and the rate")
            << Stream{4, 0, 30} << L{4, 0, 30} << S{"fault:bad-length", "command:moving-download"}
            << S{"movingMessage.length=0", "movingMessage.message=[]", "faults=1"};
    }
    void streams()
    {
        QFETCH(Stream, stream);
        QFETCH(QList<int>, answered);
        QFETCH(QStringList, records);
        QFETCH(QStringList, state);
        const Run run = play(stream);
        QCOMPARE(run.records, records);
        if (answered == All) {
            answered.clear();
            for (int b : stream)
                if (b >= 0)
                    answered << b;
        }
        QCOMPARE(run.answered, answered);
        for (const QString& check : state) {
            // Splits at the first equals sign, so the expected JSON may itself contain one. State
            // entries that a row doesn't list are not checked.
            const qsizetype eq = check.indexOf(QLatin1Char('='));
            QCOMPARE(valueAt(run.state, check.left(eq)), check.mid(eq + 1));
        }
    }

    void commandRecordCarriesBytesAndState()
    {
        ChainParser parser;
        parser.feed(12, 0);
        const QJsonObject r = parser.feed(200, 1).records.value(0);
        QCOMPARE(valueAt(r, QStringLiteral("bytes")), QStringLiteral("[12,200]"));
        QCOMPARE(valueAt(r, QStringLiteral("value")), QStringLiteral("200"));
        QCOMPARE(valueAt(r, QStringLiteral("state.scrollRate")), QStringLiteral("200"));
    }

    void answers_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("dropEvery");
        QTest::addColumn<bool>("throttle");
        QTest::addColumn<QList<qint64>>("arrivalsUs");
        QTest::addColumn<QList<qint64>>("dueUs"); // -1: not sent
        using T = QList<qint64>;
        // Expected times are built from the policy's own byte time, so the rows follow if that
        // constant changes.
        const qint64 b = AnswerPolicy::ByteUs;
        QTest::newRow("prompt") << false << 0 << 0 << false << T{0, 10} << T{0, 10};
        QTest::newRow("silent") << true << 0 << 0 << false << T{0, 10} << T{-1, -1};
        QTest::newRow("late") << false << 300 << 0 << false << T{0, 10} << T{300000, 300010};
        // The count starts at the first byte, so the third and sixth are dropped, and later
        // answers keep their times.
        QTest::newRow("every third dropped")
            << false << 0 << 3 << false << T{0, 1, 2, 3, 4, 5, 6} << T{0, 1, -1, 3, 4, -1, 6};
        QTest::newRow("9600 baud: a byte time in and one out")
            << false << 0 << 0 << true << T{0} << T{b};
        // Three bytes arriving together can't leave together: each answer waits one byte time
        // after the one before.
        QTest::newRow("9600 baud: bytes in a burst are paced")
            << false << 0 << 0 << true << T{0, 0, 0} << T{b, 2 * b, 3 * b};
        // The delay is in milliseconds and the due time in microseconds, so 50 adds 50000 to the
        // byte time.
        QTest::newRow("9600 baud and a delay") << false << 50 << 0 << true << T{0} << T{b + 50000};
    }
    void answers()
    {
        QFETCH(bool, silent);
        QFETCH(int, delayMs);
        QFETCH(int, dropEvery);
        QFETCH(bool, throttle);
        QFETCH(QList<qint64>, arrivalsUs);
        QFETCH(QList<qint64>, dueUs);
        // One policy serves the whole row, because the drop count and the pacing carry over from
        // one decide() call to the next. The options go by position, so swapping the two numbers
        // or the two flags would still compile.
        AnswerPolicy policy({silent, delayMs, dropEvery, throttle});
        QList<qint64> got;
        for (qint64 t : arrivalsUs) {
            const AnswerPolicy::Decision d = policy.decide(t);
            got << (d.send ? d.dueUs : -1);
        }
        QCOMPARE(got, dueUs);
    }
};

QTEST_GUILESS_MAIN(TestChainParser)
#include "tst_chainparser.moc"
