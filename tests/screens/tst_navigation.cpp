#include "support/FindControl.h"
#include "support/Fixture.h"

#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "link/ModePanel.h"
#include "link/DisplayLink.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>

// Moving between the three editors: what opening the animation and static screens takes from
// the settings, and what the windows do.
class TestNavigation : public QObject
{
    Q_OBJECT

    static constexpr const char* Settings = "/\r\n 20 \r\n 64 \r\n\r\n 1 \r\n";

    // A program started on a settings file of 20 columns and 64 displays.
    static void start(LumoraFixture& f, const QByteArray& settings = Settings)
    {
        f.writeFile(QStringLiteral("LumoraClear.sys"), "x\r\n");
        f.writeFile(QStringLiteral("LumoraHistory.sys"), "");
        f.writeFile(QStringLiteral("LumoraSettings.sys"), settings);
        QVERIFY(f.start());
        QVERIFY(!f.app->errorScreen().isVisible());
    }
    static QWidget& window(LumoraFixture& f, const QString& name)
    {
        if (name == "main")
            return f.app->main();
        if (name == "anim")
            return f.app->anim();
        return f.app->statics();
    }
    static DisplayBoxGrid& grid(LumoraFixture& f, const QString& name)
    {
        return name == "anim" ? f.app->animGrid() : f.app->staticGrid();
    }
    static void click(QWidget& on, const QString& button)
    {
        QTest::mouseClick(findControl<QPushButton>(on, button), Qt::LeftButton);
    }
    // Opens a screen the way the user first reaches it, from the main screen.
    static void open(LumoraFixture& f, const QString& name)
    {
        if (name != "main")
            click(f.app->main(), name == "anim" ? "Animate" : "StaticScreen");
    }
    static int checkedOption(QWidget& w)
    {
        int checked = 0;
        for (int i = 1; i <= 5; ++i)
            if (findControl<QRadioButton>(w, QStringLiteral("Option1_%1").arg(i))->isChecked())
                checked = checked ? -1 : i; // -1: more than one, which must never be
        return checked;
    }
    bool removeSettings(LumoraFixture& f)
    {
        return QFile::remove(f.path(QStringLiteral("LumoraSettings.sys")));
    }

private slots:
    // Start-up: both count boxes show the count read, both grids are laid out by it, and the
    // settings are written back unchanged.
    void startupSetsBothCountBoxes()
    {
        LumoraFixture f;
        start(f);
        for (const char* name : {"anim", "static"}) {
            QCOMPARE(findControl<QLineEdit>(window(f, name), "Text2")->text(),
                     QStringLiteral("64"));
            QCOMPARE(grid(f, name).plan().displayCount, 64);
            QCOMPARE(grid(f, name).plan().shown, 60);
        }
        QCOMPARE(f.app->state().DisplayCount, 64.0);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), QByteArray(Settings));
    }

    void openFromEachScreen_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        QTest::newRow("main to anim") << "main"
                                      << "Animate"
                                      << "anim";
        QTest::newRow("main to static") << "main"
                                        << "StaticScreen"
                                        << "static";
        QTest::newRow("anim to static") << "anim"
                                        << "StaticScreen"
                                        << "static";
        QTest::newRow("static to anim") << "static"
                                        << "AnimScreen"
                                        << "anim";
        QTest::newRow("anim to main") << "anim"
                                      << "MainScreen"
                                      << "main";
        QTest::newRow("static to main") << "static"
                                        << "MainScreen"
                                        << "main";
    }
    void openFromEachScreen()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        LumoraFixture f;
        start(f);
        open(f, from);
        QVERIFY(removeSettings(f));
        click(window(f, from), button);

        QWidget& target = window(f, to);
        QVERIFY(target.isVisible());
        // No screen is hidden by another.
        QVERIFY(f.app->main().isVisible());
        QVERIFY(window(f, from).isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &target);
        if (to == "main") {
            // Only brought to the front: nothing is set and nothing written.
            QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), QByteArray("<missing>"));
            return;
        }
        // Text2 shows the count, "20" is the one option chosen, and choosing it laid the grid
        // out again and wrote the settings.
        QCOMPARE(findControl<QLineEdit>(target, "Text2")->text(), QStringLiteral("64"));
        QCOMPARE(checkedOption(target), 4);
        QCOMPARE(grid(f, to).plan().columns, 20);
        QCOMPARE(grid(f, to).plan().shown, 60);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), QByteArray(Settings));
    }

    // The option's handling runs only when the choice changes: opening again writes nothing.
    void openingAgainChangesNothing_data()
    {
        QTest::addColumn<QString>("to");
        QTest::newRow("anim") << "anim";
        QTest::newRow("static") << "static";
    }
    void openingAgainChangesNothing()
    {
        QFETCH(QString, to);
        LumoraFixture f;
        start(f);
        open(f, to);
        QVERIFY(removeSettings(f));
        open(f, to);
        QVERIFY(window(f, to).isVisible());
        QCOMPARE(checkedOption(window(f, to)), 4);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), QByteArray("<missing>"));
    }

    // What one editor changes, the other takes when it is opened.
    void settingsCarryOverBetweenEditors()
    {
        LumoraFixture f;
        start(f);
        open(f, "anim");
        QWidget& anim = f.app->anim();
        QTest::mouseClick(findControl<QRadioButton>(anim, "Option1_1"), Qt::LeftButton);
        auto* text2 = findControl<QLineEdit>(anim, "Text2");
        text2->selectAll();
        QTest::keyClicks(text2, QStringLiteral("200"));
        QCOMPARE(text2->text(), QStringLiteral("128"));
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 8 \r\n 128 \r\n\r\n 1 \r\n"));

        click(anim, "StaticScreen");
        QWidget& statics = f.app->statics();
        QCOMPARE(findControl<QLineEdit>(statics, "Text2")->text(), QStringLiteral("128"));
        QCOMPARE(checkedOption(statics), 1);
        QCOMPARE(f.app->staticGrid().plan().shown, 128);

        // A count that is not a number shows no box and saves 0.
        auto* staticText2 = findControl<QLineEdit>(statics, "Text2");
        staticText2->selectAll();
        QTest::keyClicks(staticText2, QStringLiteral("abc"));
        QCOMPARE(f.app->staticGrid().plan().shown, 0);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 8 \r\n 0 \r\n\r\n 1 \r\n"));
        click(statics, "AnimScreen");
        QCOMPARE(text2->text(), QStringLiteral("0"));
        QCOMPARE(f.app->animGrid().plan().shown, 0);
    }

    // However the user chooses a column option on a screen, the settings file is the same.
    void optionChosenAnyWayWritesTheSameFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("space key") << "space key";
        QTest::newRow("arrow key") << "arrow key";
        QTest::newRow("toggle action") << "toggle action";
        QTest::newRow("program") << "program";
    }
    void optionChosenAnyWayWritesTheSameFile()
    {
        QFETCH(QString, how);
        LumoraFixture f;
        start(f);
        open(f, "static");
        QWidget& statics = f.app->statics();
        QTRY_COMPARE(QApplication::activeWindow(), &statics);
        auto* option = findControl<QRadioButton>(statics, "Option1_5");
        QVERIFY(removeSettings(f));
        if (how == "mouse") {
            QTest::mouseClick(option, Qt::LeftButton);
        } else if (how == "space key") {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        } else if (how == "arrow key") {
            auto* chosen = findControl<QRadioButton>(statics, "Option1_4");
            chosen->setFocus();
            QTest::keyClick(chosen, Qt::Key_Right);
        } else if (how == "toggle action") {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(option);
            QVERIFY(a && a->actionInterface());
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            option->setChecked(true);
        }
        QCOMPARE(checkedOption(statics), 5);
        QCOMPARE(f.app->state().GridColumns, 24);
        QCOMPARE(f.app->staticGrid().plan().columns, 24);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 24 \r\n 64 \r\n\r\n 1 \r\n"));
    }

    void windowsOpenAsDesigned()
    {
        LumoraFixture f;
        start(f);
        open(f, "anim");
        QWidget& anim = f.app->anim();
        const QRect available = anim.screen()->availableGeometry();
        QVERIFY(anim.pos() != QPoint(0, 0) || available.size() == anim.size());
        // Centred along each side that fits the screen; along one that does not, the window
        // starts at the screen's edge, so its title bar and left edge stay within reach.
        const QRect frame = anim.frameGeometry();
        const auto placed = [](int start, int size, int availStart, int availSize) {
            if (size > availSize) // the frame's own margins are known only once it is shown
                return start >= availStart && start <= availStart + 4;
            return std::abs(2 * (start - availStart) + size - availSize) <= 4;
        };
        QVERIFY2(placed(frame.x(), frame.width(), available.x(), available.width()) &&
                     placed(frame.y(), frame.height(), available.y(), available.height()),
                 qPrintable(QStringLiteral("anim at %1,%2 size %3x%4 on %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(available.width())
                                .arg(available.height())));
        open(f, "static");
        QVERIFY(f.app->statics().isMaximized());
        // Back to the animation screen: where the user left it.
        anim.move(anim.pos() + QPoint(10, 10));
        const QPoint moved = anim.pos();
        click(f.app->statics(), "AnimScreen");
        QCOMPARE(anim.pos(), moved);
    }

    // Opening a screen and choosing a display clear that screen's SendConfirm.
    void doubleClickClearsTheScreensConfirmation()
    {
        LumoraFixture f;
        start(f);
        open(f, "anim");
        QLabel* confirm = f.app->link().panel(Screen::Animation).SendConfirm();
        QLabel* staticConfirm = f.app->link().panel(Screen::Static).SendConfirm();
        confirm->setText(QStringLiteral("done"));
        confirm->show();
        staticConfirm->setText(QStringLiteral("static done"));
        QTest::mouseDClick(f.app->animGrid().box(20), Qt::LeftButton);
        QCOMPARE(confirm->text(), QString());
        QVERIFY(confirm->isHidden());
        QCOMPARE(staticConfirm->text(), QStringLiteral("static done"));
        QCOMPARE(f.app->state().SelectedDisplay, 21);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
