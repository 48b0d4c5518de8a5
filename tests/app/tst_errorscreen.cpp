/*
 * Checks the error screen from the choice of its message to the pixels its labels get. A test sets
 * the state's ActionText and calls report() with a number and a description; the report fills the
 * labels, shows the screen and empties ActionText, so the text has to be set again before each
 * report that needs one. The wording is checked straight on vantorMessage(), without a screen, and
 * the screen tests then check that the result reaches its label. The layout tests measure each
 * text again with its label's own font and compare that with the room the label really has. The
 * last test follows the OK button to the other screens.
 */
#include "support/Fixture.h"

#include "app/Vantor.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <cmath>

namespace {

// The height a text takes at a width when it breaks at blanks where it can and anywhere
// else: what a label must give it for nothing to be cut.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    // The text is laid out here independently of QLabel, so a label that reports too small a size
    // cannot hide its own mistake.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // createLine() gives an invalid line once the text is used up, which ends the loop. The width
    // has to be set before the height and natural width are read, because it decides how much text
    // the line takes.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y += line.height();
        // The half pixel allows for fractional text widths: at a width of 300, a line of 300.4
        // still fits and one of 301 does not. The value returned for a misfit, 1048576, is larger
        // than any label's height, so the caller's comparison fails without a separate error path.
        if (line.naturalTextWidth() > width + 0.5)
            return 1 << 20; // a line wider than the label: cut whatever the height
    }
    layout.endLayout();
    // Rounded up, since label heights are whole pixels: lines adding up to 33.2 need 34.
    return int(std::ceil(y));
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Each screen
// test builds its own fixture, so no text or window state carries over from one row to the next.
class TestErrorScreen : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix two rules: the number picks the message, unless the action text begins with
    // "problem", which takes precedence. Numbers 68 and 71 share one message, as do 70 and 75.
    void vantor_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("6") << 6 << ""
                           << "You appear to have found an excessively large number";
        QTest::newRow("68") << 68 << "/x"
                            << "Drive not ready";
        QTest::newRow("71") << 71 << "/x"
                            << "Drive not ready";
        QTest::newRow("53") << 53 << "/x/a.txt"
                            << "File not found at stated location";
        QTest::newRow("57") << 57 << ""
                            << "There may be something wrong with your disk";
        QTest::newRow("70") << 70 << ""
                            << "Are you trying to write to a Read-Only disk?";
        QTest::newRow("75") << 75 << ""
                            << "Are you trying to write to a Read-Only disk?";
        QTest::newRow("76") << 76 << ""
                            << "File Path not found. If you are in Directory and the filter is On, "
                               "click it Off";
        QTest::newRow("48, the text editor")
            << 48 << "/x/a.txt"
            << "The text editor could not be started. Check that a text editor is installed "
               "and can be run, then try again.";
        // A number without a message of its own gives an empty string, not a general fallback
        // text.
        QTest::newRow("52 names none") << 52 << "/x"
                                       << "";
        // Number 53 alone would give "File not found at stated location"; the leading word
        // replaces that.
        QTest::newRow("problem wins") << 53 << "Problem Trying to Change Drive"
                                      << "Drive not ready or your disk is corrupted";
        QTest::newRow("lower case problem") << 52 << "problem at welcome"
                                            << "Drive not ready or your disk is corrupted";
        // Number 0 shows that the word is enough, whatever the number, and that case does not
        // matter.
        QTest::newRow("upper case") << 0 << "PROBLEM"
                                    << "Drive not ready or your disk is corrupted";
        // One blank in front is enough to lose the match, so the action text is not trimmed first.
        QTest::newRow("problem must lead") << 52 << " Problem"
                                           << "";
        QTest::newRow("too short") << 52 << "Proble"
                                   << "";
    }
    void vantor()
    {
        QFETCH(int, number);
        QFETCH(QString, action);
        QFETCH(QString, message);
        QCOMPARE(vantorMessage(number, action), message);
    }

    void reportFillsTheScreen()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        // Drops whatever start-up recorded, so the event list checked below holds the report
        // alone.
        f.dialogs.clear();
        LumoraShowError& screen = f.app->errorScreen();
        QCOMPARE(screen.windowTitle(), QStringLiteral("Orvex Lumora Error Message"));
        f.app->state().ActionText = QStringLiteral("/x/LEDGraphA.txt");
        f.app->services().errors.report({53, QStringLiteral("No such file or directory")});
        // Looks the label up by object name and reads it at each call, so the same helper serves
        // before and after the next report.
        auto text = [&](const char* name) {
            return screen.findChild<QLabel*>(QLatin1String(name))->text();
        };
        QVERIFY(screen.isVisible());
        // One beep and no message box: the report is shown on the screen itself.
        QCOMPARE(f.dialogs.events, QStringList{"beep"});
        QCOMPARE(text(ErrorScreenNames::Description), QStringLiteral("No such file or directory"));
        QCOMPARE(text(ErrorScreenNames::ErrorNumber), QStringLiteral("Error number 53"));
        QCOMPARE(text(ErrorScreenNames::ActionLine), QStringLiteral("/x/LEDGraphA.txt"));
        QCOMPARE(text(ErrorScreenNames::VantorLine),
                 QStringLiteral("File not found at stated location"));
        QCOMPARE(text(ErrorScreenNames::SystemHeading), QStringLiteral("SYSTEM MESSAGE"));
        QCOMPARE(text(ErrorScreenNames::VantorHeading), QStringLiteral("VANTOR MESSAGE"));
        QCOMPARE(text(ErrorScreenNames::FullNameNote),
                 QStringLiteral("If you cannot see a full file name, double click on it"));
        QCOMPARE(text(ErrorScreenNames::ContinueNote), QStringLiteral("Click OK to continue"));
        // The report uses the action text up, so a later report cannot show the action of an
        // earlier one.
        QCOMPARE(f.app->state().ActionText, QString());

        // The next report overwrites every variable label.
        f.app->state().ActionText = QStringLiteral("Problem Trying to Change Drive");
        f.app->services().errors.report({52, QStringLiteral("Bad name")});
        QCOMPARE(text(ErrorScreenNames::ErrorNumber), QStringLiteral("Error number 52"));
        QCOMPARE(text(ErrorScreenNames::VantorLine),
                 QStringLiteral("Drive not ready or your disk is corrupted"));

        // A file name that looks like markup is shown as it is, not rendered.
        f.app->state().ActionText = QStringLiteral("/x/LEDGraph<b>A</b>.txt");
        f.app->services().errors.report({53, QStringLiteral("gone")});
        auto* label7 = screen.findChild<QLabel*>(QLatin1String(ErrorScreenNames::ActionLine));
        QCOMPARE(label7->text(), QStringLiteral("/x/LEDGraph<b>A</b>.txt"));
        QCOMPARE(label7->textFormat(), Qt::PlainText);
    }

    void label7DoubleClickShowsTheFullPath()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.dialogs.clear();
        // ActionText stays empty here, so the path in the box can only come from SelectedPath of
        // the active screen, not from the label that is clicked.
        f.app->state().ActiveScreen = Screen::Animation;
        f.app->state().SelectedPath[Screen::Animation] = QStringLiteral("/music/LEDAnimWave.txt");
        f.app->services().errors.report({53, QStringLiteral("gone")});
        // The report beeps too; clearing again leaves just the beep and the box of the
        // double-click.
        f.dialogs.clear();
        auto* label7 =
            f.app->errorScreen().findChild<QLabel*>(QLatin1String(ErrorScreenNames::ActionLine));
        QTest::mouseDClick(label7, Qt::LeftButton);
        QCOMPARE(f.dialogs.events, (QStringList{"beep", "box"}));
        QCOMPARE(f.dialogs.lastText(),
                 QStringLiteral("Full path name = \r\r/music/LEDAnimWave.txt"));
        QCOMPARE(f.dialogs.boxes.last().icon, Icon::Information);
    }

    // Every message the screen can show, and a path as long as the system allows, shows whole:
    // each label has the room its text needs, inside the window, and no two labels overlap.
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("description");
        const QString noEditor =
            QStringLiteral("No text editor could be started for /home/someone/demo/"
                           "LEDGraphHello.txt. Install the package xdg-utils, and a text "
                           "editor such as mousepad, then try again.");
        QString longPath = QStringLiteral("/home/someone");
        // Grows from 13 characters by a folder named after the current length (/folder13,
        // /folder22 and so on) until it reaches 253. The file name's 20 characters make 273, cut
        // to exactly 260. Because the loop ends at 250 or more, the cut always has enough text to
        // work on.
        while (longPath.size() < 250)
            longPath += QStringLiteral("/folder%1").arg(longPath.size());
        longPath = (longPath + QStringLiteral("/LEDGraphMessage.txt")).left(260);
        for (int n : {6, 9, 52, 53, 57, 62, 68, 70, 71, 75, 76})
            QTest::addRow("%d with a 260-character path", n) << n << longPath << noEditor;
        QTest::newRow("problem step") << 71 << QStringLiteral("Problem Trying to Change Drive")
                                      << QStringLiteral("Drive not ready");
        // With no blank or slash to break at, the text fits only if the label can break inside a
        // word.
        QTest::newRow("a path without separators")
            << 53 << QString(260, u'x') << QStringLiteral("No such file or directory");
        QTest::newRow("a long description of blanks and words")
            << 57 << QStringLiteral("Sending to serial port COM1")
            << QStringLiteral("COM1 (/dev/ttyUSB0): ") + QString(200, u'e');
    }
    void everyTextShowsWhole()
    {
        QFETCH(int, number);
        QFETCH(QString, action);
        QFETCH(QString, description);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraShowError& screen = f.app->errorScreen();
        // Once with a short report first, as a real screen is reused.
        f.app->services().errors.report({53, QStringLiteral("gone")});
        f.app->state().ActionText = action;
        f.app->services().errors.report({number, description});
        // Sizes are read only after the window is exposed, when the layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QRect window = screen.rect();
        QList<QPair<QString, QRect>> placed;
        for (const char* name : {ErrorScreenNames::SystemHeading, ErrorScreenNames::Description,
                                 ErrorScreenNames::ErrorNumber, ErrorScreenNames::VantorHeading,
                                 ErrorScreenNames::ActionLine, ErrorScreenNames::VantorLine,
                                 ErrorScreenNames::FullNameNote, ErrorScreenNames::ContinueNote}) {
            auto* label = screen.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(label);
            // The contents rectangle leaves out frame and margins, so it is the room the text
            // itself has.
            const QRect box = label->contentsRect();
            const QString text = label->text();
            // The fixed captions and the error number stand on one line; the texts a report
            // brings wrap.
            const bool wraps = QByteArray(name) == ErrorScreenNames::Description ||
                               QByteArray(name) == ErrorScreenNames::ActionLine ||
                               QByteArray(name) == ErrorScreenNames::VantorLine;
            const QFontMetrics fm(label->font());
            // A wrapping text needs the height of its lines; a fixed one needs one line's height
            // if it fits the width, and otherwise the impossible height that makes the check fail.
            const int needed = wraps ? wrappedHeight(text, label->font(), box.width())
                               : fm.horizontalAdvance(text) <= box.width() ? fm.height()
                                                                           : 1 << 20;
            QVERIFY2(needed <= box.height(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3 x %4: %5")
                                    .arg(QLatin1String(name))
                                    .arg(needed)
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(text)));
            // Mapped to the screen's coordinates, so labels can be compared with each other and
            // with the window whatever widget holds them.
            const QRect onScreen(label->mapTo(&screen, QPoint(0, 0)), label->size());
            QVERIFY2(window.contains(onScreen), name);
            for (const auto& [other, rect] : placed)
                QVERIFY2(
                    !rect.intersects(onScreen),
                    qPrintable(QStringLiteral("%1 overlaps %2").arg(QLatin1String(name), other)));
            // Added after the overlap check, so a label is never compared with itself, and each
            // pair is checked once.
            placed.append({QLatin1String(name), onScreen});
        }
        // The label has to hold the whole action: a shortened text would pass the size checks
        // above.
        QCOMPARE(screen.findChild<QLabel*>(QLatin1String(ErrorScreenNames::ActionLine))->text(),
                 action);
        QCOMPARE(screen.findChild<QLabel*>(QLatin1String(ErrorScreenNames::VantorLine))->text(),
                 vantorMessage(number, action));
        // The window stays within a screen of 800 x 600.
        QVERIFY2(screen.frameGeometry().height() <= 600,
                 qPrintable(QString::number(screen.height())));
    }

    // A report after OK on an earlier one: the screen is sized for this report's texts, not
    // the last one's (a two-line description after a one-line one was cut to one line).
    void aReportAfterOkShowsWhole()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraShowError& screen = f.app->errorScreen();
        f.app->state().ActionText = QStringLiteral("/tmp/x/LEDGraphHello.txt");
        f.app->services().errors.report({61, QStringLiteral("No space left on device")});
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.findChild<QPushButton*>(QLatin1String(ErrorScreenNames::Ok)),
                          Qt::LeftButton);
        // Lets events still queued from the click run before the next report, as they would
        // between two real errors.
        QCoreApplication::processEvents();
        const QString full =
            QStringLiteral("No space left on device: the disk of the start-up folder /tmp/x is "
                           "full, so Lumora cannot keep its first-run marker, settings and "
                           "folder history there (/tmp/x/LumoraSettings.sys was not written)");
        f.app->state().ActionText = QStringLiteral("/tmp/x");
        f.app->services().errors.report({61, full});
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto* label = screen.findChild<QLabel*>(QLatin1String(ErrorScreenNames::Description));
        QCOMPARE(label->text(), full);
        const QRect box = label->contentsRect();
        const int needed = wrappedHeight(full, label->font(), box.width());
        QVERIFY2(needed <= box.height(),
                 qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed).arg(box.height())));
        const QRect onScreen(label->mapTo(&screen, QPoint(0, 0)), label->size());
        QVERIFY(screen.rect().contains(onScreen));
    }

    void okHidesTheDirectoryAndShowsTheMainScreen()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        // The directory is shown first, because otherwise the check that OK hides it would pass
        // without OK doing anything.
        f.app->dir().show();
        f.app->services().errors.report({53, QStringLiteral("gone")});
        auto* ok =
            f.app->errorScreen().findChild<QPushButton*>(QLatin1String(ErrorScreenNames::Ok));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!f.app->dir().isVisible());
        QVERIFY(f.app->main().isVisible());
        // OK leaves the error screen itself visible, so code that follows must not take a click on
        // OK to mean that this window has closed.
        QVERIFY(f.app->errorScreen().isVisible());
    }
};

QTEST_MAIN(TestErrorScreen)
#include "tst_errorscreen.moc"
