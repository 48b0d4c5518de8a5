/*
 * Clicks buttons on the program's screens and compares what arrives at a simulated display chain
 * with a table of expected bytes, answers and state. A row names the screen, an optional button
 * that opens a panel, the button under test and its inputs. The test waits until the chain has
 * decoded the command and the line has closed, and only then reads the chain's counters, which
 * would otherwise still be changing. A last test repeats two commands against a chain that gives
 * no answers.
 */
#include "support/ChainSimFixture.h"

#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Whatever is neither Main nor Animation falls to the static screen, so a further Screen value
// would need its own case here.
QWidget* screenOf(ChainSimFixture& f, Screen screen)
{
    switch (screen) {
    case Screen::Main:
        return &f.app->main();
    case Screen::Animation:
        return &f.app->anim();
    default:
        return &f.app->statics();
    }
}

// Clicks a button as a user finds it: shown and enabled.
bool clickOn(ChainSimFixture& f, Screen screen, const QString& name)
{
    // The name is looked up within one screen only, because buttons such as RunMode and StopStatic
    // exist on more than one.
    auto* b = screenOf(f, screen)->findChild<QPushButton*>(name);
    // isHidden() tells whether the button itself is hidden, not whether its window is on screen,
    // so a button in a window not yet shown passes. A missing, hidden or disabled button gives
    // false, and the caller's QVERIFY turns that into a failure at the row concerned.
    if (!b || b->isHidden() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// "name:b1,b2" of a decoded record.
QString decoded(const QJsonObject& record)
{
    // A scroll rate of 30, for instance, becomes "scroll-rate:12,30", so a single string
    // comparison covers both the command's name and its exact bytes.
    QStringList bytes;
    for (int b : ChainSim::bytes(record))
        bytes << QString::number(b);
    return ChainSim::summary(record) + QLatin1Char(':') + bytes.join(QLatin1Char(','));
}

int stateNumber(ChainSimFixture& f, const char* key)
{
    // A key that is absent or not a number reads as 0, so a check for 0 does not prove that the
    // key exists.
    return f.chain.state().value(QLatin1String(key)).toInt();
}

// Waits for `count` decoded records and for the program to close the line after them.
QStringList settle(ChainSimFixture& f, int count)
{
    // Records taken by one call are not expected again from the next: the test settles the panel
    // button first and then compares the second result with the tested command alone.
    QStringList got;
    for (const QJsonObject& r : f.chain.waitDecoded(count))
        got << decoded(r);
    // The marker joins the list in place of a separate result, so a line that stays open fails the
    // caller's comparison and the message says why.
    if (!f.chain.waitLineClosed())
        got << QStringLiteral("<line left open>");
    return got;
}

} // namespace

// The display link's commands from the three screens' buttons, through the real serial line,
// as the chain simulator decodes them.
class TestEndToEndCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The offscreen platform warns whenever a shown window's size hints change.
        static QtMessageHandler previous = nullptr;
        // The lambda becomes a plain function pointer and so can capture nothing; that is why the
        // earlier handler is kept in a static. The null test covers a message that arrives after
        // the new handler is installed but before the assignment has stored the old one. Other
        // messages are passed on unchanged.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                             const QString& message) {
            if (!message.contains(QLatin1String("does not support propagateSizeHints")) && previous)
                previous(type, context, message);
        });
    }

    void buttonReachesTheChain_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("before"); // the panel button clicked first, if any
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("chainDecodes");
        QTest::addColumn<int>("answers");       // answers the chain gave to this command
        QTest::addColumn<QStringList>("state"); // "key=json" of the chain's state after it

        // Plain C strings keep the table short; they are turned into QString only when the rows
        // are added. An empty string means no button before, or no rate to type.
        struct Row
        {
            const char* tag;
            Screen screen;
            const char* before;
            const char* button;
            const char* rate;
            bool sync;
            const char* decodes;
            int answers;
            QStringList state;
        };
        const Screen M = Screen::Main, A = Screen::Animation, S = Screen::Static;
        // Buttons inside the program or run panel need that panel opened first, since clickOn
        // refuses hidden ones. Both panel buttons send byte 20. Rates ending in a half go to the
        // even neighbour: 3.5 is sent as 4 and 2.5 as 2. The answers differ by command: a scroll
        // rate gets two, one for each of its bytes, stop commands get one, and starting a mode or
        // sending an animation rate gets none. Expected strings keep their JSON quotes, as in
        // moving="started".
        const QList<Row> rows{
            {"program mode", M, "", "ProgramMode", "", false, "mode:20", 1, {"modeCommands=1"}},
            {"run mode: the same byte",
             M,
             "",
             "RunMode",
             "",
             false,
             "mode:20",
             1,
             {"modeCommands=1"}},
            {"show sync", M, "", "ShowSync", "", false, "show-sync:23", 1, {"showSync=1"}},
            {"setup PIC IDs",
             M,
             "ProgramMode",
             "SetupPic",
             "",
             false,
             "setup-pic-ids:1",
             1,
             {"setupPicIds=1"}},
            {"check PIC IDs",
             M,
             "ProgramMode",
             "CheckID",
             "",
             false,
             "check-pic-ids:17",
             1,
             {"checkPicIds=1"}},
            {"clear flags",
             M,
             "ProgramMode",
             "ClearFlags",
             "",
             false,
             "clear-flags:5",
             0,
             {"flagsCleared=1"}},
            {"moving mode",
             M,
             "RunMode",
             "MovingMode",
             "",
             false,
             "moving-mode:13",
             0,
             {"moving=\"started\"", "animation=\"idle\""}},
            {"animate mode",
             M,
             "RunMode",
             "AnimationMode",
             "",
             false,
             "animation-mode:14",
             0,
             {"animation=\"started\""}},
            {"static mode",
             M,
             "RunMode",
             "StaticMode",
             "",
             false,
             "static-mode:15",
             0,
             {"static=\"started\""}},
            {"stop moving",
             M,
             "RunMode",
             "StopMoving",
             "",
             false,
             "stop-moving:16",
             1,
             {"moving=\"stopped\""}},
            {"stop animate",
             M,
             "RunMode",
             "StopAnimate",
             "",
             false,
             "stop-animation:18",
             1,
             {"animation=\"stopped\""}},
            {"stop static",
             M,
             "RunMode",
             "StopStatic",
             "",
             false,
             "stop-static:19",
             1,
             {"static=\"stopped\""}},
            {"scroll rate 30",
             M,
             "",
             "SendScrollRate",
             "30",
             false,
             "scroll-rate:12,30",
             2,
             {"scrollRate=30"}},
            {"scroll rate 3.5 to even",
             M,
             "",
             "SendScrollRate",
             "3.5",
             false,
             "scroll-rate:12,4",
             2,
             {"scrollRate=4"}},
            {"scroll rate 200 unchanged",
             M,
             "",
             "SendScrollRate",
             "200",
             false,
             "scroll-rate:12,200",
             2,
             {"scrollRate=200"}},

            {"animation screen: program mode",
             A,
             "",
             "ProgramMode",
             "",
             false,
             "mode:20",
             1,
             {"modeCommands=1"}},
            {"animation screen: show sync",
             A,
             "",
             "ShowSync",
             "",
             false,
             "show-sync:23",
             1,
             {"showSync=1"}},
            {"animation screen: setup",
             A,
             "ProgramMode",
             "SetupPic",
             "",
             false,
             "setup-pic-ids:1",
             1,
             {"setupPicIds=1"}},
            {"animation screen: check",
             A,
             "ProgramMode",
             "CheckID",
             "",
             false,
             "check-pic-ids:17",
             1,
             {"checkPicIds=1"}},
            {"animation screen: animate mode",
             A,
             "RunMode",
             "AnimationMode",
             "",
             false,
             "animation-mode:14",
             0,
             {"animation=\"started\""}},
            {"animation screen: stop animate",
             A,
             "RunMode",
             "StopAnimate",
             "",
             false,
             "stop-animation:18",
             1,
             {"animation=\"stopped\""}},
            {"sync clear", A, "", "SyncOn", "", false, "sync:8", 0, {"syncByte=8"}},
            {"sync ticked", A, "", "SyncOn", "", true, "sync:9", 0, {"syncByte=9"}},
            {"animation rate 10",
             A,
             "",
             "SendRate",
             "10",
             false,
             "animation-rate:11,10",
             0,
             {"animationRate=10"}},
            {"animation rate 2.5",
             A,
             "",
             "SendRate",
             "2.5",
             false,
             "animation-rate:11,2",
             0,
             {"animationRate=2"}},

            {"static screen: run mode",
             S,
             "",
             "RunMode",
             "",
             false,
             "mode:20",
             1,
             {"modeCommands=1"}},
            {"static screen: clear flags",
             S,
             "ProgramMode",
             "ClearFlags",
             "",
             false,
             "clear-flags:5",
             0,
             {"flagsCleared=1"}},
            {"static screen: moving mode",
             S,
             "RunMode",
             "MovingMode",
             "",
             false,
             "moving-mode:13",
             0,
             {"moving=\"started\""}},
            {"static screen: stop static",
             S,
             "RunMode",
             "StopStatic",
             "",
             false,
             "stop-static:19",
             1,
             {"static=\"stopped\"", "moving=\"idle\""}},
        };
        for (const Row& r : rows)
            QTest::newRow(r.tag) << r.screen << QString::fromLatin1(r.before)
                                 << QString::fromLatin1(r.button) << QString::fromLatin1(r.rate)
                                 << r.sync << QString::fromLatin1(r.decodes) << r.answers
                                 << r.state;
    }
    void buttonReachesTheChain()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, rate);
        QFETCH(bool, sync);
        QFETCH(QString, chainDecodes);
        QFETCH(int, answers);
        QFETCH(QStringList, state);

        // A new program and chain for each row keep the modes, counters and flags set by one row
        // out of the next.
        ChainSimFixture f;
        QVERIFY2(f.start(), qPrintable(f.chain.error()));
        f.app->anim().show();
        f.app->statics().show();
        // The panel button is itself a command to the chain, so its record has to be taken and its
        // line closed before the tested button is clicked; otherwise the two would mix in the next
        // settle.
        if (!before.isEmpty()) {
            QVERIFY(clickOn(f, screen, before));
            QCOMPARE(settle(f, 1), QStringList{QStringLiteral("mode:20")});
        }
        // Both counts are taken after the panel button has settled, so the later differences
        // belong to the tested button. For "stop moving", RunMode has already drawn one answer,
        // and the total going from 1 to 2 gives the expected 1.
        const int answersBefore = stateNumber(f, "answersSent");
        const int modesBefore = stateNumber(f, "modeCommands");
        // Both screens have a field called Text3, so the button decides which screen's field gets
        // the rate. It must be filled before the click that sends it.
        if (button == u"SendScrollRate")
            f.app->main().findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(rate);
        if (button == u"SendRate")
            f.app->anim().findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(rate);
        // Set for all rows, though only SyncOn shows a difference: it sends 8 when the box is
        // clear and 9 when it is ticked.
        f.app->anim().findChild<QCheckBox*>(QStringLiteral("Sync"))->setChecked(sync);

        QVERIFY(clickOn(f, screen, button));
        // This comes before the counters are read because settle returns only after the wait for
        // the line to close, when the answers to the command have been counted.
        QCOMPARE(settle(f, 1), QStringList{chainDecodes});
        QCOMPARE(stateNumber(f, "answersSent") - answersBefore, answers);
        QCOMPARE(stateNumber(f, "answersDropped"), 0);
        QCOMPARE(stateNumber(f, "faults"), 0);
        QJsonObject s = f.chain.state();
        // The panel button counts as a mode command too. Taking off the earlier count in this
        // local copy lets a row state only what its own button adds.
        s[QStringLiteral("modeCommands")] =
            s.value(QStringLiteral("modeCommands")).toInt() - modesBefore;
        for (const QString& check : state) {
            const qsizetype eq = check.indexOf(QLatin1Char('='));
            // QJsonDocument writes only arrays and objects at its top level, so the value is
            // wrapped in an array and the brackets are cut off again: [30] becomes 30, and
            // ["started"] becomes "started" with its quotes, which is how the table spells it.
            const QJsonArray v{s.value(check.left(eq))};
            const QByteArray text = QJsonDocument(v).toJson(QJsonDocument::Compact);
            QCOMPARE(QString::fromUtf8(text.mid(1, text.size() - 2)), check.mid(eq + 1));
        }
        // The right bytes alone are not enough: the user must not have been shown an error on the
        // way.
        QVERIFY(!f.app->errorScreen().isVisible());
    }

    // A chain that never answers: the command still ends and confirms, the chain has still
    // decoded it, and the next command goes through as well.
    void silentChainStillTakesTheCommands()
    {
        ChainSimFixture f;
        QVERIFY2(f.start({QStringLiteral("--silent")}), qPrintable(f.chain.error()));
        QVERIFY(clickOn(f, Screen::Main, QStringLiteral("RunMode")));
        // This click succeeds only if the first command has ended and left the button shown and
        // enabled, although no answer came.
        QVERIFY(clickOn(f, Screen::Main, QStringLiteral("StopMoving")));
        // Both commands are settled together, so the list also checks that they arrived in the
        // order of the clicks.
        QCOMPARE(settle(f, 2), (QStringList{"mode:20", "stop-moving:16"}));
        QCOMPARE(f.app->main().findChild<QLabel*>(QStringLiteral("SendConfirm"))->text(),
                 QStringLiteral("Moving message stopped"));
        // An answer the chain holds back counts as dropped. Mode and stop-moving would each get
        // one, which makes 2 dropped and 0 sent.
        QCOMPARE(stateNumber(f, "answersDropped"), 2);
        QCOMPARE(stateNumber(f, "answersSent"), 0);
        QVERIFY(!f.app->errorScreen().isVisible());
    }
};

// The screens are widgets, so a full QApplication is needed.
QTEST_MAIN(TestEndToEndCommands)
#include "tst_e2e_commands.moc"
