/*
 * Clicks command buttons on the program's screens and checks what reaches a recording serial port,
 * what the confirmation labels say and which message boxes appear. Most cases sit in tables: a
 * _data slot fills the rows, and the slot of the same base name runs once for each row with a new
 * LumoraFixture, so nothing carries over between rows. Clicks go through clickOn, which refuses a
 * hidden or disabled button, so a button inside a mode group needs its mode button clicked first.
 * The log grows with each click and has to be cleared before the click under test.
 */
#include "LinkScreens.h"

#include "protocol/OrvexSerial.h"

// Qt Test finds the tests by their slot names and pairs X with X_data, so renaming one of a pair
// means renaming both.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreen(); }
    void buttonSendsItsBytes_data();
    void buttonSendsItsBytes();
    void rateThatDoesNotFitSendsNothing_data();
    void rateThatDoesNotFitSendsNothing();
    void comPortServesAllScreens_data();
    void comPortServesAllScreens();
    void syncBoxClickHidesAnimationConfirmation();
};

// First log entry of a command on port 1. The rows that expect it never set ComPort, so they also
// rely on the program starting on port 1 in the fixture.
static const QString Opened = QStringLiteral("open /dev/ttyS0 9600 8");

// The wire column holds the full log of one click. An entry such as "T 30" is one byte sent,
// written in decimal: a rate of 30 gives "T 12" and then "T 30".
void TestCommands::buttonSendsItsBytes_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("before"); // the mode button clicked first, if any
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<QString>("mainConfirm");
    QTest::addColumn<QString>("ownConfirm"); // the screen's own SendConfirm, "-" if hidden

    // Program Mode and Run Mode expect the same bytes, so only the confirmation text tells the two
    // apart in these rows.
    const QStringList p20{"T 20", "R"};
    // The rows below fill these fields by position, so a field added or moved here shifts the
    // values of each row. The main and own fields hold the expected text of the main screen's
    // label and of the clicked screen's label; for a main screen row they are the same label.
    struct Row
    {
        const char* tag;
        Screen screen;
        const char* before;
        const char* button;
        const char* rate;
        bool sync;
        QStringList wire;
        const char* main;
        const char* own;
    };
    // Rates are read from the start of the text and rounded half to even: "2.5" sends 2, "3.5"
    // sends 4 and "200 slow" sends 200, while an empty box or "fast" sends 0. The scroll rate
    // expects an "R" after both bytes, the animation rate after neither. The animation screen's
    // own commands (SyncOn, SendRate) leave the main label empty. For the own label, "-" means
    // hidden and "" means shown but empty. Stop Animate is worded differently on the main label
    // and on the other two screens.
    const QList<Row> rows{
        // The main screen: its own confirmation only.
        {"main program mode", Screen::Main, "", "ProgramMode", "", false, p20,
         "Now in Program Mode", "Now in Program Mode"},
        {"main run mode", Screen::Main, "", "RunMode", "", false, p20, "Now in Run Mode",
         "Now in Run Mode"},
        {"main show sync",
         Screen::Main,
         "",
         "ShowSync",
         "",
         false,
         {"T 23", "R"},
         "Show sync sent",
         "Show sync sent"},
        {"main setup",
         Screen::Main,
         "ProgramMode",
         "SetupPic",
         "",
         false,
         {"T 1", "R"},
         "Setup sent to PICs",
         "Setup sent to PICs"},
        {"main clear flags",
         Screen::Main,
         "ProgramMode",
         "ClearFlags",
         "",
         false,
         {"T 5"},
         "Anim/Static flags cleared",
         "Anim/Static flags cleared"},
        {"main check ids",
         Screen::Main,
         "ProgramMode",
         "CheckID",
         "",
         false,
         {"T 17", "R"},
         "IDs sent to PICs",
         "IDs sent to PICs"},
        {"main moving mode",
         Screen::Main,
         "RunMode",
         "MovingMode",
         "",
         false,
         {"T 13"},
         "Moving Message Mode sent",
         "Moving Message Mode sent"},
        {"main animate mode",
         Screen::Main,
         "RunMode",
         "AnimationMode",
         "",
         false,
         {"T 14"},
         "Animation Mode sent",
         "Animation Mode sent"},
        {"main static mode",
         Screen::Main,
         "RunMode",
         "StaticMode",
         "",
         false,
         {"T 15"},
         "Static Message Mode sent",
         "Static Message Mode sent"},
        {"main stop moving",
         Screen::Main,
         "RunMode",
         "StopMoving",
         "",
         false,
         {"T 16", "R"},
         "Moving message stopped",
         "Moving message stopped"},
        {"main stop animate",
         Screen::Main,
         "RunMode",
         "StopAnimate",
         "",
         false,
         {"T 18", "R"},
         "Animation mode stopped",
         "Animation mode stopped"},
        {"main stop static",
         Screen::Main,
         "RunMode",
         "StopStatic",
         "",
         false,
         {"T 19", "R"},
         "Static mode stopped",
         "Static mode stopped"},
        {"scroll rate 30",
         Screen::Main,
         "",
         "SendScrollRate",
         "30",
         false,
         {"T 12", "R", "T 30", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 2.5 to even",
         Screen::Main,
         "",
         "SendScrollRate",
         "2.5",
         false,
         {"T 12", "R", "T 2", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 3.5 to even",
         Screen::Main,
         "",
         "SendScrollRate",
         "3.5",
         false,
         {"T 12", "R", "T 4", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate empty",
         Screen::Main,
         "",
         "SendScrollRate",
         "",
         false,
         {"T 12", "R", "T 0", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate not a number",
         Screen::Main,
         "",
         "SendScrollRate",
         "fast",
         false,
         {"T 12", "R", "T 0", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 200 unchanged",
         Screen::Main,
         "",
         "SendScrollRate",
         "200 slow",
         false,
         {"T 12", "R", "T 200", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 255",
         Screen::Main,
         "",
         "SendScrollRate",
         "255",
         false,
         {"T 12", "R", "T 255", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},

        // The animation screen: the main handler, then its own confirmation or none.
        {"anim program mode", Screen::Animation, "", "ProgramMode", "", false, p20,
         "Now in Program Mode", "-"},
        {"anim run mode", Screen::Animation, "", "RunMode", "", false, p20, "Now in Run Mode", "-"},
        {"anim show sync",
         Screen::Animation,
         "",
         "ShowSync",
         "",
         false,
         {"T 23", "R"},
         "Show sync sent",
         "-"},
        {"anim check ids",
         Screen::Animation,
         "ProgramMode",
         "CheckID",
         "",
         false,
         {"T 17", "R"},
         "IDs sent to PICs",
         "-"},
        {"anim setup",
         Screen::Animation,
         "ProgramMode",
         "SetupPic",
         "",
         false,
         {"T 1", "R"},
         "Setup sent to PICs",
         "PIC IDs set up"},
        {"anim clear flags",
         Screen::Animation,
         "ProgramMode",
         "ClearFlags",
         "",
         false,
         {"T 5"},
         "Anim/Static flags cleared",
         "Anim/Static flags cleared"},
        {"anim moving mode",
         Screen::Animation,
         "RunMode",
         "MovingMode",
         "",
         false,
         {"T 13"},
         "Moving Message Mode sent",
         "Moving Message Mode sent"},
        {"anim animate mode",
         Screen::Animation,
         "RunMode",
         "AnimationMode",
         "",
         false,
         {"T 14"},
         "Animation Mode sent",
         "Animation Mode sent"},
        {"anim static mode",
         Screen::Animation,
         "RunMode",
         "StaticMode",
         "",
         false,
         {"T 15"},
         "Static Message Mode sent",
         "Static Message Mode sent"},
        {"anim stop moving",
         Screen::Animation,
         "RunMode",
         "StopMoving",
         "",
         false,
         {"T 16", "R"},
         "Moving message stopped",
         "Moving message stopped"},
        {"anim stop animate",
         Screen::Animation,
         "RunMode",
         "StopAnimate",
         "",
         false,
         {"T 18", "R"},
         "Animation mode stopped",
         "Animate mode stopped"},
        {"anim stop static",
         Screen::Animation,
         "RunMode",
         "StopStatic",
         "",
         false,
         {"T 19", "R"},
         "Static mode stopped",
         "Static mode stopped"},
        {"sync clear", Screen::Animation, "", "SyncOn", "", false, {"T 8"}, "", "Sync sent"},
        {"sync ticked", Screen::Animation, "", "SyncOn", "", true, {"T 9"}, "", "Sync sent"},
        {"animation rate 10",
         Screen::Animation,
         "",
         "SendRate",
         "10",
         false,
         {"T 11", "T 10"},
         "",
         "Rate sent"},
        {"animation rate 2.5",
         Screen::Animation,
         "",
         "SendRate",
         "2.5",
         false,
         {"T 11", "T 2"},
         "",
         "Rate sent"},
        {"animation rate empty",
         Screen::Animation,
         "",
         "SendRate",
         "",
         false,
         {"T 11", "T 0"},
         "",
         "Rate sent"},

        // The static screen; its stops keep the label as it was (shown here).
        {"static program mode", Screen::Static, "", "ProgramMode", "", false, p20,
         "Now in Program Mode", ""},
        {"static run mode", Screen::Static, "", "RunMode", "", false, p20, "Now in Run Mode", ""},
        {"static clear flags",
         Screen::Static,
         "ProgramMode",
         "ClearFlags",
         "",
         false,
         {"T 5"},
         "Anim/Static flags cleared",
         "Anim/Static flags cleared"},
        {"static moving mode",
         Screen::Static,
         "RunMode",
         "MovingMode",
         "",
         false,
         {"T 13"},
         "Moving Message Mode sent",
         "Moving Message Mode sent"},
        {"static animate mode",
         Screen::Static,
         "RunMode",
         "AnimationMode",
         "",
         false,
         {"T 14"},
         "Animation Mode sent",
         "Animation Mode sent"},
        {"static static mode",
         Screen::Static,
         "RunMode",
         "StaticMode",
         "",
         false,
         {"T 15"},
         "Static Message Mode sent",
         "Static Message Mode sent"},
        {"static stop moving",
         Screen::Static,
         "RunMode",
         "StopMoving",
         "",
         false,
         {"T 16", "R"},
         "Moving message stopped",
         "Moving message stopped"},
        {"static stop animate",
         Screen::Static,
         "RunMode",
         "StopAnimate",
         "",
         false,
         {"T 18", "R"},
         "Animation mode stopped",
         "Animate mode stopped"},
        {"static stop static",
         Screen::Static,
         "RunMode",
         "StopStatic",
         "",
         false,
         {"T 19", "R"},
         "Static mode stopped",
         "Static mode stopped"},
    };
    // Each command opens the port, sends and closes it again, so the open and close entries are
    // added here once: {"T 5"} becomes open, "T 5", close. A command that left the port open would
    // fail the comparison.
    for (const Row& r : rows) {
        QTest::newRow(r.tag) << r.screen << QString::fromLatin1(r.before)
                             << QString::fromLatin1(r.button) << QString::fromLatin1(r.rate)
                             << r.sync << (QStringList{Opened} + r.wire + QStringList{"close"})
                             << QString::fromLatin1(r.main) << QString::fromLatin1(r.own);
    }
}

void TestCommands::buttonSendsItsBytes()
{
    QFETCH(Screen, screen);
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, rate);
    QFETCH(bool, sync);
    QFETCH(QStringList, wire);
    QFETCH(QString, mainConfirm);
    QFETCH(QString, ownConfirm);

    LumoraFixture f;
    startAll(f);
    // The group buttons are hidden until their mode is chosen, so the mode button of the same
    // screen comes first. It sends bytes and writes the main label itself; both are wiped so that
    // the checks below see only the tested button's work.
    if (!before.isEmpty()) {
        QVERIFY(clickOn(f, screen, before));
        f.serial.clear();
        control<QLabel>(f, Screen::Main, "SendConfirm")->clear();
    }
    // Both rate boxes are called Text3, one on the main screen and one on the animation screen, so
    // the button decides which of them gets the text.
    if (button == u"SendScrollRate")
        mainRateBox(f)->setText(rate);
    if (button == u"SendRate")
        control<QLineEdit>(f, Screen::Animation, "Text3")->setText(rate);
    // Set by code and not by a mouse click, because a user's click on this box also hides the
    // animation screen's confirmation. It is set for each row, though only the SyncOn rows depend
    // on it.
    control<QCheckBox>(f, Screen::Animation, "Sync")->setChecked(sync);

    // There is no wait after the click: the command has to finish, port closed and labels written,
    // before the click returns.
    QVERIFY(clickOn(f, screen, button));
    // The whole log is compared, so an extra byte, a missing one or a changed order fails.
    QCOMPARE(f.serial.log, wire);
    QCOMPARE(control<QLabel>(f, Screen::Main, "SendConfirm")->text(), mainConfirm);
    // On a main screen row this is the label just checked. On the other screens it is a second
    // label, which may be hidden or worded differently.
    auto* own = control<QLabel>(f, screen, "SendConfirm");
    // isHidden looks at the label's own flag and not at whether its window is on view. The text of
    // a hidden label is not compared.
    QCOMPARE(own->isHidden() ? QStringLiteral("-") : own->text(), ownConfirm);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

// Rates outside 0 to 255 after rounding. The message quotes the number as entered, before
// rounding, and names the scroll or the animation rate.
void TestCommands::rateThatDoesNotFitSendsNothing_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message");
    QTest::newRow("scroll rate 300")
        << Screen::Main << "SendScrollRate"
        << "300"
        << "The scroll rate 300 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    // Just past the upper edge: 255.5 lies halfway and rounds to the even 256, which no longer
    // fits, while the message still says 255.5.
    QTest::newRow("scroll rate 255.5 rounds to 256")
        << Screen::Main << "SendScrollRate"
        << "255.5"
        << "The scroll rate 255.5 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    QTest::newRow("scroll rate -3")
        << Screen::Main << "SendScrollRate"
        << "-3"
        << "The scroll rate -3 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    QTest::newRow("animation rate 1000")
        << Screen::Animation << "SendRate"
        << "1000"
        << "The animation rate 1000 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    // This number is beyond a 64-bit integer, so the range has to be tested before any conversion
    // to one. The message shows 1e+21, which is the parsed number and not the typed digits.
    QTest::newRow("animation rate far too large")
        << Screen::Animation << "SendRate"
        << "1000000000000000000000"
        << "The animation rate 1e+21 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
}

// A refused rate must leave no trace on the port: the first byte of the command must not go out
// ahead of a value that cannot follow it.
void TestCommands::rateThatDoesNotFitSendsNothing()
{
    QFETCH(Screen, screen);
    QFETCH(QString, button);
    QFETCH(QString, rate);
    QFETCH(QString, message);
    LumoraFixture f;
    startAll(f);
    if (screen == Screen::Main)
        mainRateBox(f)->setText(rate);
    else
        control<QLineEdit>(f, Screen::Animation, "Text3")->setText(rate);
    QVERIFY(clickOn(f, screen, button));
    // Not even an open entry is allowed, so the range check has to come before the port is opened.
    QVERIFY(f.serial.log.isEmpty());
    // One beep and then one box, in that order. This check also guards the lines below, which read
    // boxes[0]: it ends the test if no box came up.
    QCOMPARE(f.dialogs.events, (QStringList{"beep", "box"}));
    QCOMPARE(f.dialogs.boxes[0].text, message);
    QCOMPARE(f.dialogs.boxes[0].icon, Icon::Exclamation);
    // No confirmation text may appear for a command that sent nothing. The text is checked because
    // the animation screen's label starts hidden anyway.
    QVERIFY(control<QLabel>(f, screen, "SendConfirm")->text().isEmpty());
}

// The animation screen has two rows because its buttons take two routes: ShowSync runs the main
// screen's handler, SyncOn a command of its own.
void TestCommands::comPortServesAllScreens_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("button");
    QTest::newRow("main") << Screen::Main << "ShowSync";
    QTest::newRow("animation, main handler") << Screen::Animation << "ShowSync";
    QTest::newRow("animation, own command") << Screen::Animation << "SyncOn";
    QTest::newRow("static") << Screen::Static << "RunMode";
}

void TestCommands::comPortServesAllScreens()
{
    QFETCH(Screen, screen);
    QFETCH(QString, button);
    LumoraFixture f;
    startAll(f);
    // The port is changed in the state after the program has started, so it has to be read anew at
    // each click. ComPort counts from 1 and the device from 0: port 2 is ttyS1.
    f.app->state().ComPort = 2;
    QVERIFY(clickOn(f, screen, button));
    // value(0) gives an empty string for an empty log, so a click that sent nothing fails the
    // comparison instead of reading past the end.
    QCOMPARE(f.serial.log.value(0), QStringLiteral("open /dev/ttyS1 9600 8"));
    // Going back to port 1 shows that the first port used is not remembered. Without the clear,
    // entry 0 would still be the ttyS1 one.
    f.app->state().ComPort = 1;
    f.serial.clear();
    QVERIFY(clickOn(f, screen, button));
    QCOMPARE(f.serial.log.value(0), Opened);
}

void TestCommands::syncBoxClickHidesAnimationConfirmation()
{
    LumoraFixture f;
    startAll(f);
    // The label starts hidden on this screen, so a command has to bring it up before the tick box
    // can hide it.
    QVERIFY(clickOn(f, Screen::Animation, "SyncOn"));
    auto* confirm = control<QLabel>(f, Screen::Animation, "SendConfirm");
    QVERIFY(!confirm->isHidden());
    // Removes the bytes of SyncOn, so that the empty log at the end shows that ticking the box
    // sends nothing by itself.
    f.serial.clear();
    auto* sync = control<QCheckBox>(f, Screen::Animation, "Sync");
    // mouseClick aims at the middle of the widget by default, which can miss a check box wider
    // than its caption. Four pixels from the left edge, at half height, lands on the box itself.
    // One click ticks it, since it starts clear.
    QTest::mouseClick(sync, Qt::LeftButton, {}, QPoint(4, sync->height() / 2));
    QVERIFY(sync->isChecked());
    QVERIFY(confirm->isHidden());
    QVERIFY(f.serial.log.isEmpty());
}

// The Q_OBJECT class is defined in this source file and not in a header, so its moc output has to
// be included here, after the class.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
