#include "support/Fixture.h"

#include "app/Vantor.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestErrorScreen : public QObject
{
    Q_OBJECT
private slots:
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
        QTest::newRow("52 names none") << 52 << "/x"
                                       << "";
        QTest::newRow("problem wins") << 53 << "Problem Trying to Change Drive"
                                      << "Drive not ready or your disk is corrupted";
        QTest::newRow("lower case problem") << 52 << "problem at welcome"
                                            << "Drive not ready or your disk is corrupted";
        QTest::newRow("upper case") << 0 << "PROBLEM"
                                    << "Drive not ready or your disk is corrupted";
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
        f.dialogs.clear();
        LumoraShowError& screen = f.app->errorScreen();
        QCOMPARE(screen.windowTitle(), QStringLiteral("Orvex Lumora Error Message"));
        f.app->state().ActionText = QStringLiteral("/x/LEDGraphA.txt");
        f.app->services().errors.report({53, QStringLiteral("No such file or directory")});
        auto text = [&](const char* name) {
            return screen.findChild<QLabel*>(QLatin1String(name))->text();
        };
        QVERIFY(screen.isVisible());
        QCOMPARE(f.dialogs.events, QStringList{"beep"});
        QCOMPARE(text("Label2"), QStringLiteral("No such file or directory"));
        QCOMPARE(text("Label3"), QStringLiteral("Error number 53"));
        QCOMPARE(text("Label7"), QStringLiteral("/x/LEDGraphA.txt"));
        QCOMPARE(text("Label1"), QStringLiteral("File not found at stated location"));
        QCOMPARE(text("Label4"), QStringLiteral("SYSTEM MESSAGE"));
        QCOMPARE(text("Label5"), QStringLiteral("VANTOR MESSAGE"));
        QCOMPARE(text("Label8"),
                 QStringLiteral("If you cannot see a full file name, double click on it"));
        QCOMPARE(text("Label6"), QStringLiteral("Click OK to continue"));
        QCOMPARE(f.app->state().ActionText, QString());

        // The next report overwrites every variable label.
        f.app->state().ActionText = QStringLiteral("Problem Trying to Change Drive");
        f.app->services().errors.report({52, QStringLiteral("Bad name")});
        QCOMPARE(text("Label3"), QStringLiteral("Error number 52"));
        QCOMPARE(text("Label1"), QStringLiteral("Drive not ready or your disk is corrupted"));

        // A file name that looks like markup is shown as it is, not rendered.
        f.app->state().ActionText = QStringLiteral("/x/LEDGraph<b>A</b>.txt");
        f.app->services().errors.report({53, QStringLiteral("gone")});
        auto* label7 = screen.findChild<QLabel*>(QStringLiteral("Label7"));
        QCOMPARE(label7->text(), QStringLiteral("/x/LEDGraph<b>A</b>.txt"));
        QCOMPARE(label7->textFormat(), Qt::PlainText);
    }

    void label7DoubleClickShowsTheFullPath()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.dialogs.clear();
        f.app->state().ActiveScreen = 2;
        f.app->state().SelectedPath[2] = QStringLiteral("/music/LEDAnimWave.txt");
        f.app->services().errors.report({53, QStringLiteral("gone")});
        f.dialogs.clear();
        auto* label7 = f.app->errorScreen().findChild<QLabel*>(QStringLiteral("Label7"));
        QTest::mouseDClick(label7, Qt::LeftButton);
        QCOMPARE(f.dialogs.events, (QStringList{"beep", "box"}));
        QCOMPARE(f.dialogs.lastText(),
                 QStringLiteral("Full path name = \r\r/music/LEDAnimWave.txt"));
        QCOMPARE(f.dialogs.boxes.last().icon, Icon::Information);
    }

    void okHidesTheDirectoryAndShowsTheMainScreen()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.app->dir().show();
        f.app->services().errors.report({53, QStringLiteral("gone")});
        auto* ok = f.app->errorScreen().findChild<QPushButton*>(QStringLiteral("Exit"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!f.app->dir().isVisible());
        QVERIFY(f.app->main().isVisible());
        QVERIFY(f.app->errorScreen().isVisible());
    }
};

QTEST_MAIN(TestErrorScreen)
#include "tst_errorscreen.moc"
