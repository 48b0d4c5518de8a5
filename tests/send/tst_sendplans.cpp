/*
 * Drives the program's windows through their own buttons against a fake serial line, and checks
 * that lumora-send plans the same bytes for the same work. Each test row builds a fresh
 * LumoraFixture, sets a screen up, empties the recorded log and presses one send button. The same
 * file and settings then go as command-line words through parseSendArguments and planActions, and
 * the plan is turned into log entries of the fixture's form. The two lists must be equal entry by
 * entry, so a byte answered on one side only fails as surely as a wrong byte.
 */
#include "support/FindControl.h"
#include "support/Fixture.h"

#include "protocol/ColumnCode.h"
#include "widgets/Controls.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"
#include "send/SendPlans.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The serial log of the bytes as the windows' fake line records them: "T n" for each byte
// transmitted, "R" for each reply read.
QStringList logOf(const QList<WireByte>& bytes)
{
    // A byte 20 that is answered gives "T 20", "R"; unanswered, it gives "T 20" alone. Replies
    // carry no value here, only their place after the byte.
    QStringList log;
    for (const WireByte& b : bytes) {
        log << QStringLiteral("T %1").arg(b.byte);
        if (b.answered)
            log << QStringLiteral("R");
    }
    return log;
}

// A plan has no entries for opening and closing the line, so whatever is neither a "T" entry nor
// exactly "R" goes before comparing. The list is taken by value, which leaves the fixture's own
// log whole for a second comparison.
QStringList withoutOpenAndClose(QStringList log)
{
    log.removeIf([](const QString& e) { return !e.startsWith(u'T') && e != u'R'; });
    return log;
}

// Builds n lines for the same column, numbered from 0. sevenRows must hold at least seven
// characters: a '1' sets the dot of that row, and anything else leaves it off.
QByteArray animLines(int n, const char* sevenRows)
{
    QByteArray out;
    for (int j = 0; j < n; ++j) {
        ColumnDots dots{};
        for (int r = 0; r < 7; ++r)
            dots[std::size_t(r)] = sevenRows[r] == '1';
        out += columnLine(graphicsCode(dots), j).toLatin1() + "\r\n";
    }
    return out;
}

// A file that cannot be opened gives an empty array rather than a failure at this point.
QByteArray demoFile()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/docs/demo/LEDGraphHello.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The click goes to the middle of the button as mouse events, so the window's own handler does the
// sending.
void press(QWidget& window, const QString& name)
{
    QTest::mouseClick(findControl<QPushButton>(window, name), Qt::LeftButton);
}

// Which of the column options stands for `columns` (the options count from 1).
int columnOption(int columns)
{
    // For the widths used below, 8 gives option 1, 12 gives 2, 16 gives 3 and 24 gives 5.
    return columns / 4 - 1;
}

} // namespace

// lumora-send and the windows' buttons send the same bytes, each byte answered or not alike,
// for the same file and settings: the windows driven through their real buttons on a fake
// line, lumora-send's plan for the same action beside them.
class TestSendPlans : public QObject
{
    Q_OBJECT

    QStringList planned(const QStringList& action, const QString& folder)
    {
        // The parser gets the program's name as its first word, as in a real argument list.
        const SendCommandLine line = parseSendArguments(QStringList{"lumora-send"} + action);
        if (!line.ok)
            return {QStringLiteral("refused: ") + line.error};
        // A refusal at either stage comes back as a single "refused: ..." entry. No serial log
        // holds such an entry, so the comparison fails with the reason in view, even where the
        // expected log is empty.
        const SendPlanning plan = planActions(line.invocation.actions, folder, false);
        if (!plan.ok)
            return {QStringLiteral("refused: ") + plan.error};
        QStringList log;
        // The exchanges are run together into one list. Where one ends and the next begins is not
        // compared, just as the opens and closes are dropped from the windows' log.
        for (const PlannedExchange& x : plan.exchanges)
            log += logOf(x.bytes);
        return log;
    }

private slots:
    void moving_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("the demo message") << demoFile();
        // The header's total is the sum of the parts: 5 letters, 1 graphics column and 6 letters
        // make 12.
        QTest::newRow("total 12, rate 30")
            << QByteArray("012,030\r\nABCDE\r\n193\t; 11000001; 0\r\nFGHIJK\r\n");
        QTest::newRow("A and a pound sign") << QByteArray("002,030\r\nA\xA3\r\n\r\n");
        QTest::newRow("a text beginning 200 is a column")
            << QByteArray("001,030\r\n200 balloons\r\n");
        QTest::newRow("lone LF line ends") << QByteArray("001,005\nZ\n");
        // The total of 10 counts the columns alone, since the text lines before and after them are
        // empty.
        QByteArray blanks("010,025\r\n\r\n");
        for (int i = 0; i < 10; ++i)
            blanks += "128\t; 10000000; " + QByteArray::number(i) + "\r\n";
        QTest::newRow("ten blank columns, empty texts") << blanks + "\r\n";
    }
    void moving()
    {
        QFETCH(QByteArray, file);
        LumoraFixture f;
        QVERIFY(f.start());
        f.writeFile("LEDGraphSend.txt", file);
        // The selection is put straight into the application's state, with no file dialog, so it
        // must be in place before the send button is pressed.
        f.app->state().SelectedPath[Screen::Main] = f.path("LEDGraphSend.txt");
        f.app->state().SelectedName[Screen::Main] = QStringLiteral("LEDGraphSend.txt");
        press(f.app->main(), "ProgramMode");
        // Cleared after the mode button and before the send, so that the log holds the download
        // and not the mode change.
        f.serial.clear();
        press(f.app->main(), "SendMessage");
        QCOMPARE(planned({"moving", f.path("LEDGraphSend.txt")}, f.folder()),
                 withoutOpenAndClose(f.serial.log));
    }

    void anim_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("display"); // 0 for Send to all
        // Kept as text so that "2.5" reaches the window's box and the --rate option in the same
        // form, each side doing its own reading of the number.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("sync");
        QTest::newRow("display 5, rate 10") << animLines(35, "1000000") << 5 << "10" << false;
        QTest::newRow("to all, rate 200, sync") << animLines(35, "1010101") << 0 << "200" << true;
        QTest::newRow("display 128, a rate of 2.5")
            << animLines(35, "0000001") << 128 << "2.5" << false;
        QTest::newRow("display 127: the address of all")
            << animLines(7, "1111111") << 127 << "10" << true;
        QTest::newRow("a short file sends the rest blank")
            << animLines(3, "0110110") << 1 << "1" << false;
        QTest::newRow("an empty file") << QByteArray() << 2 << "0" << false;
        QTest::newRow("lines past the 35th are left")
            << animLines(40, "1000001") << 9 << "127" << false;
    }
    void anim()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, display);
        QFETCH(QString, rate);
        QFETCH(bool, sync);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraAnim& w = f.app->anim();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (display > 0) {
            // All 128 boxes show in rows of 8; a double-click chooses the display.
            QTest::mouseClick(findControl<QWidget>(w, Controls::arrayName("Option1", 1)),
                              Qt::LeftButton);
            // The boxes count from 0 and the displays from 1: display 5 is box 4, and display 128
            // is box 127.
            QTest::mouseDClick(findControl<QWidget>(w, Controls::arrayName("Text1", display - 1)),
                               Qt::LeftButton);
        }
        f.writeFile("LEDAnimSend.txt", file);
        f.app->state().SelectedPath[Screen::Animation] = f.path("LEDAnimSend.txt");
        f.app->state().SelectedName[Screen::Animation] = QStringLiteral("LEDAnimSend.txt");
        press(w, "LoadIt");
        press(w, "ProgramMode");
        // Both check boxes are set either way, so the row does not depend on how the window first
        // shows them.
        findControl<QCheckBox>(w, "SendAll2")->setChecked(display == 0);
        findControl<QCheckBox>(w, "Sync")->setChecked(sync);
        findControl<QLineEdit>(w, "Text3")->setText(rate);
        f.serial.clear();
        press(w, "SendAnimate");
        QStringList action{"anim", f.path("LEDAnimSend.txt"), "--rate", rate};
        // Display 0 stands for --all, matching the checked SendAll2 box; other rows name their
        // display. Just one of the two options is passed.
        action << (display == 0 ? QStringList{"--all"}
                                : QStringList{"--display", QString::number(display)});
        if (sync)
            action << "--sync";
        QCOMPARE(planned(action, f.folder()), withoutOpenAndClose(f.serial.log));
    }

    void statics_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("displays");
        QTest::addColumn<int>("columns");
        QByteArray letters;
        // The alphabet starts over after 26 letters, which none of the row widths divides, so
        // neighbouring rows differ and a shifted or repeated row would show.
        for (int i = 0; i < 128; ++i)
            letters.append(char('A' + i % 26));
        // Only whole rows count: 128 displays in rows of 12 make 10 rows, or 120 displays, with 8
        // left over. Rows of 16 use all 128, and 5 displays in rows of 8 make no row.
        QTest::newRow("128 characters, 128 displays in rows of 12") << letters << 128 << 12;
        QTest::newRow("the same in rows of 16: all of it") << letters << 128 << 16;
        QTest::newRow("an empty file") << QByteArray() << 128 << 16;
        QTest::newRow("a pound sign and a tilde, lines joined")
            << QByteArray("A\xA3\r\n~B\r\n") << 64 << 8;
        QTest::newRow("a UTF-8 pound sign") << QByteArray("\xC2\xA3 1") << 24 << 24;
        QTest::newRow("fewer displays than a row: nothing") << letters << 5 << 8;
        QTest::newRow("longer than 128 characters") << letters + letters << 128 << 8;
    }
    void statics()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, displays);
        QFETCH(int, columns);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraStatic& w = f.app->statics();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Another option first: as first shown, the screen's option "12" is checked whatever
        // the settings' columns, and a click on a checked option changes nothing.
        findControl<QRadioButton>(w, Controls::arrayName("Option1", columns == 24 ? 1 : 5))
            ->click();
        // The click before this one took option 5, or option 1 when 24 columns are wanted, so this
        // option is not yet checked and the click brings a real change.
        findControl<QRadioButton>(w, Controls::arrayName("Option1", columnOption(columns)))
            ->click();
        auto* count = findControl<QLineEdit>(w, "Text2");
        // Selecting everything first makes the typed digits replace the old count instead of
        // adding to it. Typing also raises the edit signals that setText would not.
        count->selectAll();
        QTest::keyClicks(count, QString::number(displays));
        f.writeFile("Static.txt", file);
        f.app->state().SelectedPath[Screen::Static] = f.path("Static.txt");
        f.app->state().SelectedName[Screen::Static] = QStringLiteral("Static.txt");
        press(w, "LoadIt");
        press(w, "ProgramMode");
        f.serial.clear();
        press(w, "SendText");
        // Shows that the option click reached the settings, on which the comparison without
        // options further down relies.
        QCOMPARE(f.app->state().GridColumns, columns);
        QCOMPARE(planned({"static", f.path("Static.txt"), "--displays", QString::number(displays),
                          "--columns", QString::number(columns)},
                         f.folder()),
                 withoutOpenAndClose(f.serial.log));
        // Without the options, the layout is the settings file's as the program wrote it.
        QCOMPARE(planned({"static", f.path("Static.txt")}, f.folder()),
                 withoutOpenAndClose(f.serial.log));
    }

    // The short commands: each word is the button of the same name.
    void commands_data()
    {
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<QString>("screen"); // the screen whose button it is
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box"); // the rate box's text, or "on"/"off" for Sync
        using S = QStringList;
        QTest::newRow("program") << S{"program"} << "main"
                                 << "ProgramMode"
                                 << "";
        QTest::newRow("run") << S{"run"} << "main"
                             << "RunMode"
                             << "";
        QTest::newRow("moving-mode") << S{"moving-mode"} << "main"
                                     << "MovingMode"
                                     << "";
        QTest::newRow("anim-mode") << S{"anim-mode"} << "main"
                                   << "AnimationMode"
                                   << "";
        QTest::newRow("static-mode") << S{"static-mode"} << "main"
                                     << "StaticMode"
                                     << "";
        QTest::newRow("stop-moving") << S{"stop-moving"} << "main"
                                     << "StopMoving"
                                     << "";
        QTest::newRow("stop-anim") << S{"stop-anim"} << "main"
                                   << "StopAnimate"
                                   << "";
        QTest::newRow("stop-static") << S{"stop-static"} << "main"
                                     << "StopStatic"
                                     << "";
        QTest::newRow("clear-flags") << S{"clear-flags"} << "main"
                                     << "ClearFlags"
                                     << "";
        QTest::newRow("setup-ids") << S{"setup-ids"} << "main"
                                   << "SetupPic"
                                   << "";
        QTest::newRow("check-ids") << S{"check-ids"} << "main"
                                   << "CheckID"
                                   << "";
        QTest::newRow("show-sync") << S{"show-sync"} << "main"
                                   << "ShowSync"
                                   << "";
        QTest::newRow("scroll-rate 30") << S{"scroll-rate", "30"} << "main"
                                        << "SendScrollRate"
                                        << "30";
        QTest::newRow("scroll-rate 3.5") << S{"scroll-rate", "3.5"} << "main"
                                         << "SendScrollRate"
                                         << "3.5";
        QTest::newRow("anim-rate 10") << S{"anim-rate", "10"} << "anim"
                                      << "SendRate"
                                      << "10";
        QTest::newRow("sync on") << S{"sync", "on"} << "anim"
                                 << "SyncOn"
                                 << "on";
        QTest::newRow("sync off") << S{"sync", "off"} << "anim"
                                  << "SyncOn"
                                  << "off";
    }
    // The row's box text picks the preparation: "on" or "off" sets the Sync box, other text goes
    // into Text3 of the chosen window, and an empty string touches nothing.
    void commands()
    {
        QFETCH(QStringList, action);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, box);
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget* w = &f.app->main();
        if (screen == QLatin1String("anim")) {
            w = &f.app->anim();
            w->show();
        }
        // The mode buttons show in run mode, the set-up buttons in program mode.
        const bool programGroup = button == QLatin1String("ClearFlags") ||
                                  button == QLatin1String("SetupPic") ||
                                  button == QLatin1String("CheckID");
        // The mode press comes before the log is cleared, so it never counts as the command. For
        // "run" the same button is pressed twice, and only the second press is compared.
        press(*w, programGroup ? "ProgramMode" : "RunMode");
        if (box == QLatin1String("on") || box == QLatin1String("off"))
            findControl<QCheckBox>(*w, "Sync")->setChecked(box == QLatin1String("on"));
        else if (!box.isEmpty())
            findControl<QLineEdit>(*w, "Text3")->setText(box);
        f.serial.clear();
        press(*w, button);
        QCOMPARE(planned(action, f.folder()), withoutOpenAndClose(f.serial.log));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the private slots;
// planned() is not a slot, so it is not taken for a test.
QTEST_MAIN(TestSendPlans)
#include "tst_sendplans.moc"
