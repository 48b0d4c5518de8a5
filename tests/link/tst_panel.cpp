/*
 * Checks how commands change the shared mode panel, and that the three editor screens show the
 * same panel state. One test folds command names through PanelModel::after with no window at all;
 * the others start the program, click through clickOn and read the controls back by object name.
 * State changed by a click on one screen has to show up on the others, so clicks and checks are
 * often on different screens. The remaining tests cover which controls a screen owns, their
 * captions and colours, the frames, and the fixed width of the confirmation label.
 */
#include "LinkScreens.h"

#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "protocol/PanelModel.h"
#include "widgets/Controls.h"

class TestPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreen(); }
    void commandsChangeThePanel_data();
    void commandsChangeThePanel();
    void threeScreensShowTheSamePanel_data();
    void threeScreensShowTheSamePanel();
    void staticStopsKeepHiddenLabelHidden();
    void programModeShowsSendAnimateAgain();
    void screensHaveTheirOwnControls();
    void boxesAreFramed();
    void everyConfirmationFits();
};

// Looks a command up by its name in the command table. A name that is not there gives ShowSync and
// no failure, so the names in the rows must match the table exactly.
static Command commandNamed(const QString& name)
{
    for (const CommandInfo& c : allCommands())
        if (c.name == name)
            return c.command;
    return Command::ShowSync;
}

// "P I S ." : panel mode (N, P, R), the three pairs (I, S, T for Idle, Started, sTopped),
// and whether Send Animate may show (. or -).
static QString describe(const PanelState& s)
{
    // Neutral gives N and Program gives P; whatever else the mode holds is written as R.
    const char mode = s.mode == PanelMode::Neutral ? 'N' : s.mode == PanelMode::Program ? 'P' : 'R';
    QString out(mode);
    // The pairs come out in the order moving, animation, static. Run mode with moving and static
    // started and animation stopped reads "R S T S .".
    for (PairState p : s.pairs)
        out += p == PairState::Idle ? " I" : p == PairState::Started ? " S" : " T";
    out += s.sendAnimateShown ? " ." : " -";
    return out;
}

// Expected states of the bare model. The flag at the end is "." in each row, since none of these
// commands hides Send Animate.
void TestPanel::commandsChangeThePanel_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("after");
    QTest::newRow("start-up") << QStringList{} << "N I I I .";
    QTest::newRow("program") << QStringList{"ProgramMode"} << "P I I I .";
    QTest::newRow("run") << QStringList{"RunMode"} << "R I I I .";
    QTest::newRow("start moving") << QStringList{"RunMode", "MovingMode"} << "R S I I .";
    // A stop needs no start before it: an idle pair goes straight to stopped.
    QTest::newRow("stop static from idle") << QStringList{"RunMode", "StopStatic"} << "R I I T .";
    QTest::newRow("pairs do not touch each other")
        << QStringList{"RunMode", "MovingMode", "AnimationMode", "StaticMode", "StopAnimate"}
        << "R S T S .";
    QTest::newRow("start after stop")
        << QStringList{"RunMode", "StopMoving", "MovingMode"} << "R S I I .";
    // Program mode only hides the run group. The started moving pair is still S after the return
    // to run mode.
    QTest::newRow("hiding the group keeps the pairs")
        << QStringList{"RunMode", "MovingMode", "ProgramMode", "RunMode"} << "R S I I .";
    // ClearFlags, SetupPic and CheckID have their buttons in the program group, yet they are
    // applied here in run mode: the model does not ask whether a button is on view, and the mode
    // stays R.
    QTest::newRow("other commands leave the pairs")
        << QStringList{"RunMode", "StopMoving",     "ClearFlags", "ShowSync", "SetupPic",
                       "CheckID", "SendScrollRate", "SendRate",   "SyncOn"}
        << "R T I I .";
    QTest::newRow("program in program") << QStringList{"ProgramMode", "ProgramMode"} << "P I I I .";
    QTest::newRow("run in run") << QStringList{"RunMode", "RunMode"} << "R I I I .";
}

void TestPanel::commandsChangeThePanel()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, after);
    PanelState s;
    // after() returns the new state and the loop feeds it back in, so the order of the names
    // matters. An empty list leaves the default state, which is the start-up row.
    for (const QString& c : commands)
        s = PanelModel::after(s, commandNamed(c));
    QCOMPARE(describe(s), after);
}

// How one control looks: "hidden", or "shown enabled RRGGBB" / "shown disabled RRGGBB".
static QString lookOf(QWidget* w)
{
    // A hidden control is reported as just that. Its colour and enabled state are left out, so the
    // rows do not pin them down.
    if (w->isHidden())
        return QStringLiteral("hidden");
    // name() returns the colour as "#00ff00"; dropping the first character and raising the case
    // gives the "00FF00" used in the rows.
    return QStringLiteral("shown %1 %2")
        .arg(w->isEnabled() ? "enabled" : "disabled")
        .arg(Controls::colourOf(w).name().mid(1).toUpper());
}

void TestPanel::threeScreensShowTheSamePanel_data()
{
    // A click is the screen number, a colon and the button name: "2:ProgramMode" is Program Mode
    // on the animation screen.
    QTest::addColumn<QStringList>("clicks"); // "screen:button"
    QTest::addColumn<QStringList>("looks");  // "control=look" on every screen that has it
    QTest::addColumn<QStringList>("wire");   // the bytes of the last click

    const QString hidden = QStringLiteral("hidden");
    QStringList startUp;
    // The hidden controls are taken from the model's own groups, so a control added to either
    // group is covered here without a new row.
    for (const QString& c : PanelModel::programGroup() + PanelModel::runGroup())
        startUp << c + "=" + hidden;
    startUp << "ProgramMode=shown enabled 00FF00"
            << "RunMode=shown enabled 00FF00"
            << "ShowSync=shown enabled 00FF00";
    QTest::newRow("start-up") << QStringList{} << startUp << QStringList{};

    QTest::newRow("program mode from the animation screen")
        << QStringList{"2:ProgramMode"}
        << QStringList{"SendMessage=shown enabled FFFF00",
                       "SendAnimate=shown enabled FFFF00",
                       "SendAll2=shown enabled 00FFFF",
                       "Label9=shown enabled FFFF00",
                       "SendText=shown enabled FFFF00",
                       "ClearFlags=shown enabled 00FFFF",
                       "SetupPic=shown enabled 00FF00",
                       "CheckID=shown enabled 00FFFF",
                       "MovingMode=hidden",
                       "StopStatic=hidden"}
        << QStringList{"T 20", "R"};

    // A started pair has its start button disabled and grey and its stop button enabled; the other
    // pairs keep both enabled.
    QTest::newRow("moving mode on the static screen")
        << QStringList{"3:RunMode", "3:MovingMode"}
        << QStringList{"MovingMode=shown disabled E0E0E0",
                       "StopMoving=shown enabled 00FFFF",
                       "AnimationMode=shown enabled 00FFFF",
                       "StopAnimate=shown enabled 00FFFF",
                       "SendMessage=hidden",
                       "ClearFlags=hidden"}
        << QStringList{"T 13"};

    // The mirror image of a start: now the stop button is disabled and grey, and the start button
    // can be used.
    QTest::newRow("stop static on the static screen")
        << QStringList{"3:RunMode", "3:StopStatic"}
        << QStringList{"StaticMode=shown enabled 00FFFF", "StopStatic=shown disabled E0E0E0",
                       "AnimationMode=shown enabled 00FFFF", "StopAnimate=shown enabled 00FFFF"}
        << QStringList{"T 19", "R"};

    // The clicks move over all three screens, so this passes only if the pair's state is shared
    // and not kept by each screen.
    QTest::newRow("moving mode survives program mode")
        << QStringList{"1:RunMode", "1:MovingMode", "2:ProgramMode", "3:RunMode"}
        << QStringList{"MovingMode=shown disabled E0E0E0", "StopMoving=shown enabled 00FFFF"}
        << QStringList{"T 20", "R"};

    QTest::newRow("two modes started at once")
        << QStringList{"1:RunMode", "2:MovingMode", "3:AnimationMode"}
        << QStringList{"MovingMode=shown disabled E0E0E0", "AnimationMode=shown disabled E0E0E0",
                       "StaticMode=shown enabled 00FFFF"}
        << QStringList{"T 14"};
}

void TestPanel::threeScreensShowTheSamePanel()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, looks);
    QFETCH(QStringList, wire);
    LumoraFixture f;
    startAll(f);
    for (const QString& click : clicks) {
        // Cleared before each click, so the log ends up holding the last click alone, which is
        // what the wire column describes.
        f.serial.clear();
        // For "3:MovingMode", left(1) is "3", which gives index 2 in AllScreens, and mid(2) is
        // "MovingMode". Only one digit is read, and AllScreens has to keep the order main,
        // animation, static.
        QVERIFY2(clickOn(f, AllScreens.at(click.left(1).toUInt() - 1), click.mid(2)),
                 qPrintable(click));
    }
    // Drops the open and close entries: a log of open, "T 20", "R", close has size 4, and mid(1,
    // 2) leaves "T 20" and "R". The start-up row clicks nothing and has no bytes to compare.
    if (!wire.isEmpty())
        QCOMPARE(f.serial.log.mid(1, f.serial.log.size() - 2), wire);
    for (const QString& expected : looks) {
        const QString name = expected.section('=', 0, 0);
        int found = 0;
        for (const Screen screen : AllScreens) {
            // A screen may lack the control, as the static screen lacks ShowSync; those that have
            // it must all look the same.
            if (QWidget* w = control(f, screen, name)) {
                ++found;
                // The name is put in front on both sides so that a failure tells which control
                // differs.
                QCOMPARE(name + "=" + lookOf(w), expected);
            }
        }
        // Without this, a misspelt name would be found on no screen and the row would pass without
        // checking anything.
        QVERIFY2(found > 0, qPrintable(name));
    }
}

// On the static screen a stop writes its text but leaves the label's visibility alone, while a
// start shows the label. Both directions are tried: hidden stays hidden, and shown stays shown.
void TestPanel::staticStopsKeepHiddenLabelHidden()
{
    LumoraFixture f;
    startAll(f);
    QVERIFY(clickOn(f, Screen::Static, "RunMode"));
    auto* confirm = control<QLabel>(f, Screen::Static, "SendConfirm");
    confirm->hide(); // as another action of the static screen does
    QVERIFY(clickOn(f, Screen::Static, "StopMoving"));
    QCOMPARE(confirm->text(), QStringLiteral("Moving message stopped"));
    QVERIFY(confirm->isHidden());
    QVERIFY(clickOn(f, Screen::Static, "StopAnimate"));
    QCOMPARE(confirm->text(), QStringLiteral("Animate mode stopped"));
    QVERIFY(confirm->isHidden());
    // Brings the label back, so that the StopStatic below can show that a stop does not hide it
    // either.
    QVERIFY(clickOn(f, Screen::Static, "MovingMode"));
    QCOMPARE(confirm->text(), QStringLiteral("Moving Message Mode sent"));
    QVERIFY(!confirm->isHidden());
    QVERIFY(clickOn(f, Screen::Static, "StopStatic"));
    QCOMPARE(confirm->text(), QStringLiteral("Static mode stopped"));
    QVERIFY(!confirm->isHidden());
}

void TestPanel::programModeShowsSendAnimateAgain()
{
    LumoraFixture f;
    startAll(f);
    QVERIFY(clickOn(f, Screen::Animation, "ProgramMode"));
    // What the animation download does once it has sent.
    f.app->state().Panel.sendAnimateShown = false;
    // The flag was changed directly in the state, so the screens have to be told to draw the panel
    // again.
    f.app->link().showPanels();
    QVERIFY(control(f, Screen::Animation, "SendAnimate")->isHidden());
    // The flag hides Send Animate alone; the rest of the program group stays on view.
    QVERIFY(!control(f, Screen::Animation, "SendAll2")->isHidden());
    // The panel is already in program mode, so even a repeated Program Mode has to set the flag
    // again, and a click on the main screen has to reach the animation screen.
    QVERIFY(clickOn(f, Screen::Main, "ProgramMode"));
    QVERIFY(!control(f, Screen::Animation, "SendAnimate")->isHidden());
}

void TestPanel::screensHaveTheirOwnControls()
{
    LumoraFixture f;
    startAll(f);
    const QStringList mainOnly{"SendMessage", "SendScrollRate"};
    const QStringList animOnly{"SendAnimate", "SendAll2", "Label9", "Sync", "SyncOn", "SendRate"};
    for (const QString& name : mainOnly) {
        QVERIFY(control(f, Screen::Main, name));
        QVERIFY(!control(f, Screen::Animation, name));
    }
    for (const QString& name : animOnly) {
        QVERIFY(control(f, Screen::Animation, name));
        QVERIFY(!control(f, Screen::Main, name));
    }
    for (const char* name : {"ShowSync", "SetupPic", "CheckID", "SendMessage", "SendAnimate"})
        QVERIFY2(!control(f, Screen::Static, name), name);
    QVERIFY(control(f, Screen::Static, "SendText"));
    // Captions are compared to the character, so the leading, trailing and doubled spaces in these
    // texts count.
    QCOMPARE(control<QPushButton>(f, Screen::Static, "SendText")->text(),
             QStringLiteral("Send Text "));
    QCOMPARE(control<QPushButton>(f, Screen::Main, "ProgramMode")->text(),
             QStringLiteral("Program Mode"));
    QCOMPARE(control<QPushButton>(f, Screen::Animation, "ProgramMode")->text(),
             QStringLiteral("Program Mode Controls"));
    QCOMPARE(control<QPushButton>(f, Screen::Static, "RunMode")->text(),
             QStringLiteral("Run Mode Controls"));
    QCOMPARE(control<QPushButton>(f, Screen::Main, "SetupPic")->text(),
             QStringLiteral(" Setup  PIC IDs"));
    QCOMPARE(control<QPushButton>(f, Screen::Main, "StopStatic")->text(),
             QStringLiteral(" Stop Static"));
    auto* rate = control<QLineEdit>(f, Screen::Animation, "Text3");
    QCOMPARE(rate->text(), QStringLiteral("10"));
    QCOMPARE(rate->toolTip(), QStringLiteral("Rate of animation (range 1 to 1000)"));
    QCOMPARE(control<QLabel>(f, Screen::Animation, "Label6")->text(), QStringLiteral("Rate"));
    QVERIFY(!control<QCheckBox>(f, Screen::Animation, "Sync")->isChecked());
    QCOMPARE(Controls::colourOf(control(f, Screen::Main, "SendScrollRate")), Rgb::Yellow);
    QCOMPARE(Controls::colourOf(control(f, Screen::Animation, "SyncOn")), Rgb::Cyan);
    QCOMPARE(Controls::colourOf(control(f, Screen::Animation, "SendRate")), Rgb::Cyan);
    QCOMPARE(Controls::colourOf(control(f, Screen::Animation, "Sync")), Rgb::Cyan);
    // SendConfirm: shown on the main and static screens, hidden on the animation screen.
    QVERIFY(!control(f, Screen::Main, "SendConfirm")->isHidden());
    QVERIFY(control(f, Screen::Animation, "SendConfirm")->isHidden());
    QVERIFY(!control(f, Screen::Static, "SendConfirm")->isHidden());
    QVERIFY(control<QLabel>(f, Screen::Static, "SendConfirm")->text().isEmpty());
    for (const Screen screen : AllScreens)
        QCOMPARE(Controls::colourOf(control(f, screen, "SendConfirm")), Rgb::Cyan);
}

void TestPanel::boxesAreFramed()
{
    LumoraFixture f;
    startAll(f);
    for (const Screen screen : AllScreens) {
        for (const char* box : {"ProgramBox", "RunBox"}) {
            auto* frame = control<RoundedFrame>(f, screen, box);
            // Ends the test if the box is missing or is not a RoundedFrame, before the pointer is
            // used.
            QVERIFY(frame);
            QCOMPARE(frame->borderColour(), QColor(0x00, 0x00, 0xC0));
            QCOMPARE(frame->borderWidth(), 2);
        }
        // The buttons have to sit inside their frame as child widgets, not merely be drawn over
        // it.
        QVERIFY(control<RoundedFrame>(f, screen, "ProgramBox")
                    ->isAncestorOf(control(f, screen, "ProgramMode")));
        QVERIFY(control<RoundedFrame>(f, screen, "RunBox")
                    ->isAncestorOf(control(f, screen, "StopMoving")));
    }
}

// SendConfirm is sized once for the widest text it can show: each one is drawn whole, and
// showing it neither widens the label nor resizes its window.
void TestPanel::everyConfirmationFits()
{
    LumoraFixture f;
    startAll(f);
    // These two texts are not taken from the command table, so they are listed by hand; the loop
    // below adds the confirmation of each command.
    QStringList texts{QStringLiteral("Animation sent"), QStringLiteral("Static message sent")};
    for (const CommandInfo& c : allCommands())
        texts << c.confirmation;
    for (const Screen screen : AllScreens) {
        QWidget* window = editorScreen(f, screen);
        window->show();
        // Sizes are only worth reading once the window is on the screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* confirm = control<QLabel>(f, screen, "SendConfirm");
        // The animation screen starts with this label hidden, and a layout gives no room to a
        // hidden widget.
        confirm->show();
        const QSize windowSize = window->size();
        const int width = confirm->width();
        QVERIFY(width >= confirm->minimumWidth());
        for (const QString& text : std::as_const(texts)) {
            Controls::setCaption(confirm, text);
            // A new caption can post a layout request. Running the events first lets any resize
            // happen before the sizes are compared.
            QCoreApplication::processEvents();
            // Text width plus the margin on both sides and the contents margins. For example, a
            // text of 120 pixels with margin 2 and contents margins of 1 needs 120 + 4 + 2 = 126.
            const int needed = QFontMetrics(confirm->font()).horizontalAdvance(text) +
                               2 * confirm->margin() + confirm->contentsMargins().left() +
                               confirm->contentsMargins().right();
            QVERIFY2(needed <= confirm->minimumWidth(), qPrintable(text));
            // The layout goes by the size hint, so this too must stay within the minimum width, or
            // a long text could push the label wider.
            QVERIFY2(confirm->sizeHint().width() <= confirm->minimumWidth(), qPrintable(text));
            QCOMPARE(confirm->width(), width);
            QCOMPARE(window->size(), windowSize);
        }
    }
}

QTEST_MAIN(TestPanel)
#include "tst_panel.moc"
