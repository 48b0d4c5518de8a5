#include "LinkScreens.h"

#include "protocol/OrvexSerial.h"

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

static const QString Opened = QStringLiteral("open /dev/ttyS0 9600 8");

void TestCommands::buttonSendsItsBytes_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("before"); // the mode button clicked first, if any
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<QString>("mainConfirm");
    QTest::addColumn<QString>("ownConfirm"); // the screen's own SendConfirm, "-" if hidden

    const QStringList p20{"T 20", "R"};
    struct Row
    {
        const char* tag;
        int screen;
        const char* before;
        const char* button;
        const char* rate;
        bool sync;
        QStringList wire;
        const char* main;
        const char* own;
    };
    const QList<Row> rows{
        // The main screen: its own confirmation only.
        {"main program mode", 1, "", "ProgramMode", "", false, p20, "Now in Program Mode",
         "Now in Program Mode"},
        {"main run mode", 1, "", "RunMode", "", false, p20, "Now in Run Mode", "Now in Run Mode"},
        {"main show sync",
         1,
         "",
         "ShowSync",
         "",
         false,
         {"T 23", "R"},
         "Show sync sent",
         "Show sync sent"},
        {"main setup",
         1,
         "ProgramMode",
         "SetupPic",
         "",
         false,
         {"T 1", "R"},
         "Setup sent to PICs",
         "Setup sent to PICs"},
        {"main clear flags",
         1,
         "ProgramMode",
         "ClearFlags",
         "",
         false,
         {"T 5"},
         "Anim/Static flags cleared",
         "Anim/Static flags cleared"},
        {"main check ids",
         1,
         "ProgramMode",
         "CheckID",
         "",
         false,
         {"T 17", "R"},
         "IDs sent to PICs",
         "IDs sent to PICs"},
        {"main moving mode",
         1,
         "RunMode",
         "MovingMode",
         "",
         false,
         {"T 13"},
         "Moving Message Mode sent",
         "Moving Message Mode sent"},
        {"main animate mode",
         1,
         "RunMode",
         "AnimationMode",
         "",
         false,
         {"T 14"},
         "Animation Mode sent",
         "Animation Mode sent"},
        {"main static mode",
         1,
         "RunMode",
         "StaticMode",
         "",
         false,
         {"T 15"},
         "Static Message Mode sent",
         "Static Message Mode sent"},
        {"main stop moving",
         1,
         "RunMode",
         "StopMoving",
         "",
         false,
         {"T 16", "R"},
         "Moving message stopped",
         "Moving message stopped"},
        {"main stop animate",
         1,
         "RunMode",
         "StopAnimate",
         "",
         false,
         {"T 18", "R"},
         "Animation mode stopped",
         "Animation mode stopped"},
        {"main stop static",
         1,
         "RunMode",
         "StopStatic",
         "",
         false,
         {"T 19", "R"},
         "Static mode stopped",
         "Static mode stopped"},
        {"scroll rate 30",
         1,
         "",
         "SendScrollRate",
         "30",
         false,
         {"T 12", "R", "T 30", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 2.5 to even",
         1,
         "",
         "SendScrollRate",
         "2.5",
         false,
         {"T 12", "R", "T 2", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 3.5 to even",
         1,
         "",
         "SendScrollRate",
         "3.5",
         false,
         {"T 12", "R", "T 4", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate empty",
         1,
         "",
         "SendScrollRate",
         "",
         false,
         {"T 12", "R", "T 0", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate not a number",
         1,
         "",
         "SendScrollRate",
         "fast",
         false,
         {"T 12", "R", "T 0", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 200 unchanged",
         1,
         "",
         "SendScrollRate",
         "200 slow",
         false,
         {"T 12", "R", "T 200", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},
        {"scroll rate 255",
         1,
         "",
         "SendScrollRate",
         "255",
         false,
         {"T 12", "R", "T 255", "R"},
         "Moving scroll rate send",
         "Moving scroll rate send"},

        // The animation screen: the main handler, then its own confirmation or none.
        {"anim program mode", 2, "", "ProgramMode", "", false, p20, "Now in Program Mode", "-"},
        {"anim run mode", 2, "", "RunMode", "", false, p20, "Now in Run Mode", "-"},
        {"anim show sync", 2, "", "ShowSync", "", false, {"T 23", "R"}, "Show sync sent", "-"},
        {"anim check ids",
         2,
         "ProgramMode",
         "CheckID",
         "",
         false,
         {"T 17", "R"},
         "IDs sent to PICs",
         "-"},
        {"anim setup",
         2,
         "ProgramMode",
         "SetupPic",
         "",
         false,
         {"T 1", "R"},
         "Setup sent to PICs",
         "PIC IDs set up"},
        {"anim clear flags",
         2,
         "ProgramMode",
         "ClearFlags",
         "",
         false,
         {"T 5"},
         "Anim/Static flags cleared",
         "Anim/Static flags cleared"},
        {"anim moving mode",
         2,
         "RunMode",
         "MovingMode",
         "",
         false,
         {"T 13"},
         "Moving Message Mode sent",
         "Moving Message Mode sent"},
        {"anim animate mode",
         2,
         "RunMode",
         "AnimationMode",
         "",
         false,
         {"T 14"},
         "Animation Mode sent",
         "Animation Mode sent"},
        {"anim static mode",
         2,
         "RunMode",
         "StaticMode",
         "",
         false,
         {"T 15"},
         "Static Message Mode sent",
         "Static Message Mode sent"},
        {"anim stop moving",
         2,
         "RunMode",
         "StopMoving",
         "",
         false,
         {"T 16", "R"},
         "Moving message stopped",
         "Moving message stopped"},
        {"anim stop animate",
         2,
         "RunMode",
         "StopAnimate",
         "",
         false,
         {"T 18", "R"},
         "Animation mode stopped",
         "Animate mode stopped"},
        {"anim stop static",
         2,
         "RunMode",
         "StopStatic",
         "",
         false,
         {"T 19", "R"},
         "Static mode stopped",
         "Static mode stopped"},
        {"sync clear", 2, "", "SyncOn", "", false, {"T 8"}, "", "Sync sent"},
        {"sync ticked", 2, "", "SyncOn", "", true, {"T 9"}, "", "Sync sent"},
        {"animation rate 10", 2, "", "SendRate", "10", false, {"T 11", "T 10"}, "", "Rate sent"},
        {"animation rate 2.5", 2, "", "SendRate", "2.5", false, {"T 11", "T 2"}, "", "Rate sent"},
        {"animation rate empty", 2, "", "SendRate", "", false, {"T 11", "T 0"}, "", "Rate sent"},

        // The static screen; its stops keep the label as it was (shown here).
        {"static program mode", 3, "", "ProgramMode", "", false, p20, "Now in Program Mode", ""},
        {"static run mode", 3, "", "RunMode", "", false, p20, "Now in Run Mode", ""},
        {"static clear flags",
         3,
         "ProgramMode",
         "ClearFlags",
         "",
         false,
         {"T 5"},
         "Anim/Static flags cleared",
         "Anim/Static flags cleared"},
        {"static moving mode",
         3,
         "RunMode",
         "MovingMode",
         "",
         false,
         {"T 13"},
         "Moving Message Mode sent",
         "Moving Message Mode sent"},
        {"static animate mode",
         3,
         "RunMode",
         "AnimationMode",
         "",
         false,
         {"T 14"},
         "Animation Mode sent",
         "Animation Mode sent"},
        {"static static mode",
         3,
         "RunMode",
         "StaticMode",
         "",
         false,
         {"T 15"},
         "Static Message Mode sent",
         "Static Message Mode sent"},
        {"static stop moving",
         3,
         "RunMode",
         "StopMoving",
         "",
         false,
         {"T 16", "R"},
         "Moving message stopped",
         "Moving message stopped"},
        {"static stop animate",
         3,
         "RunMode",
         "StopAnimate",
         "",
         false,
         {"T 18", "R"},
         "Animation mode stopped",
         "Animate mode stopped"},
        {"static stop static",
         3,
         "RunMode",
         "StopStatic",
         "",
         false,
         {"T 19", "R"},
         "Static mode stopped",
         "Static mode stopped"},
    };
    for (const Row& r : rows) {
        QTest::newRow(r.tag) << r.screen << QString::fromLatin1(r.before)
                             << QString::fromLatin1(r.button) << QString::fromLatin1(r.rate)
                             << r.sync << (QStringList{Opened} + r.wire + QStringList{"close"})
                             << QString::fromLatin1(r.main) << QString::fromLatin1(r.own);
    }
}

void TestCommands::buttonSendsItsBytes()
{
    QFETCH(int, screen);
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, rate);
    QFETCH(bool, sync);
    QFETCH(QStringList, wire);
    QFETCH(QString, mainConfirm);
    QFETCH(QString, ownConfirm);

    LumoraFixture f;
    startAll(f);
    if (!before.isEmpty()) {
        QVERIFY(clickOn(f, screen, before));
        f.serial.clear();
        control<QLabel>(f, ScreenMain, "SendConfirm")->clear();
    }
    if (button == u"SendScrollRate")
        mainRateBox(f)->setText(rate);
    if (button == u"SendRate")
        control<QLineEdit>(f, ScreenAnim, "Text3")->setText(rate);
    control<QCheckBox>(f, ScreenAnim, "Sync")->setChecked(sync);

    QVERIFY(clickOn(f, screen, button));
    QCOMPARE(f.serial.log, wire);
    QCOMPARE(control<QLabel>(f, ScreenMain, "SendConfirm")->text(), mainConfirm);
    auto* own = control<QLabel>(f, screen, "SendConfirm");
    QCOMPARE(own->isHidden() ? QStringLiteral("-") : own->text(), ownConfirm);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void TestCommands::rateThatDoesNotFitSendsNothing_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message");
    QTest::newRow("scroll rate 300")
        << 1 << "SendScrollRate"
        << "300"
        << "The scroll rate 300 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    QTest::newRow("scroll rate 255.5 rounds to 256")
        << 1 << "SendScrollRate"
        << "255.5"
        << "The scroll rate 255.5 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    QTest::newRow("scroll rate -3")
        << 1 << "SendScrollRate"
        << "-3"
        << "The scroll rate -3 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    QTest::newRow("animation rate 1000")
        << 2 << "SendRate"
        << "1000"
        << "The animation rate 1000 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
    QTest::newRow("animation rate far too large")
        << 2 << "SendRate"
        << "1000000000000000000000"
        << "The animation rate 1e+21 does not fit in one byte: the displays take 0 to 255.\r\n"
           "Nothing was sent.";
}

void TestCommands::rateThatDoesNotFitSendsNothing()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(QString, rate);
    QFETCH(QString, message);
    LumoraFixture f;
    startAll(f);
    if (screen == ScreenMain)
        mainRateBox(f)->setText(rate);
    else
        control<QLineEdit>(f, ScreenAnim, "Text3")->setText(rate);
    QVERIFY(clickOn(f, screen, button));
    QVERIFY(f.serial.log.isEmpty());
    QCOMPARE(f.dialogs.events, (QStringList{"beep", "box"}));
    QCOMPARE(f.dialogs.boxes[0].text, message);
    QCOMPARE(f.dialogs.boxes[0].icon, Icon::Exclamation);
    QVERIFY(control<QLabel>(f, screen, "SendConfirm")->text().isEmpty());
}

void TestCommands::comPortServesAllScreens_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::newRow("main") << 1 << "ShowSync";
    QTest::newRow("animation, main handler") << 2 << "ShowSync";
    QTest::newRow("animation, own command") << 2 << "SyncOn";
    QTest::newRow("static") << 3 << "RunMode";
}

void TestCommands::comPortServesAllScreens()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    LumoraFixture f;
    startAll(f);
    f.app->state().ComPort = 2;
    QVERIFY(clickOn(f, screen, button));
    QCOMPARE(f.serial.log.value(0), QStringLiteral("open /dev/ttyS1 9600 8"));
    f.app->state().ComPort = 1;
    f.serial.clear();
    QVERIFY(clickOn(f, screen, button));
    QCOMPARE(f.serial.log.value(0), Opened);
}

void TestCommands::syncBoxClickHidesAnimationConfirmation()
{
    LumoraFixture f;
    startAll(f);
    QVERIFY(clickOn(f, ScreenAnim, "SyncOn"));
    auto* confirm = control<QLabel>(f, ScreenAnim, "SendConfirm");
    QVERIFY(!confirm->isHidden());
    f.serial.clear();
    auto* sync = control<QCheckBox>(f, ScreenAnim, "Sync");
    QTest::mouseClick(sync, Qt::LeftButton, {}, QPoint(4, sync->height() / 2));
    QVERIFY(sync->isChecked());
    QVERIFY(confirm->isHidden());
    QVERIFY(f.serial.log.isEmpty());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
