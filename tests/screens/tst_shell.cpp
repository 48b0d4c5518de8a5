/*
 * Drives the running program through its buttons and checks which windows show, what it asks
 * before ending, and how the port choice is kept. Each test starts its own fixture, then finds
 * controls by object name and clicks or closes them. Results are read from the shared state, the
 * recorded dialogs and the files written. Planned dialog answers and the spy on the quit signal
 * must be in place before the action that needs them.
 */
#include "support/Fixture.h"

#include "editor/LedGrid.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSignalSpy>
#include <QTest>

// Moving between the editors and leaving the program.
class TestShell : public QObject
{
    Q_OBJECT

    static QString exitPrompt()
    {
        // Compared character for character in closingAnEditor, so the doubled \r in the first line
        // break is part of the expected text.
        return QStringLiteral(
            "You have not saved changes made to the data\r\r\nDo you wish to save "
            "now (Yes)\r\nexit without saving (No)\r\nor cancel Exit routine "
            "(Cancel)?");
    }

private slots:
    void navigationShowsTheEditors()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.dialogs.clear();
        QTest::mouseClick(f.app->main().findChild<QPushButton*>(QStringLiteral("Animate")),
                          Qt::LeftButton);
        QVERIFY(f.app->anim().isVisible());
        QTest::mouseClick(f.app->anim().findChild<QPushButton*>(QStringLiteral("StaticScreen")),
                          Qt::LeftButton);
        QVERIFY(f.app->statics().isVisible());
        // The static editor must open maximized, not merely visible.
        QVERIFY(f.app->statics().isMaximized());
        QTest::mouseClick(f.app->statics().findChild<QPushButton*>(QStringLiteral("MainScreen")),
                          Qt::LeftButton);
        // No screen is hidden when another is shown.
        QVERIFY(f.app->main().isVisible() && f.app->anim().isVisible() &&
                f.app->statics().isVisible());
    }

    // The main screen is fixed for the user, yet its panel grows in program and run mode; the
    // grid must stay clear of it.
    void panelNeverCoversTheGrid_data()
    {
        // The value is the object name of the button to click, so a new row needs an existing
        // button's name.
        QTest::addColumn<QString>("mode");
        QTest::newRow("program") << "ProgramMode";
        QTest::newRow("run") << "RunMode";
    }
    void panelNeverCoversTheGrid()
    {
        QFETCH(QString, mode);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        const QSize before = main.size();
        QTest::mouseClick(main.findChild<QPushButton*>(mode), Qt::LeftButton);
        // Posted layout and resize events must run first, or the positions below would still be
        // those from before the click.
        QCoreApplication::processEvents();
        QWidget* grid = main.findChild<LedGrid*>(QStringLiteral("Column1"));
        QVERIFY(grid);
        // Grid and buttons may have different parents, so both are mapped to the window's
        // coordinates before they are compared.
        const QRect gridRect(grid->mapTo(&main, QPoint(0, 0)), grid->size());
        for (auto* b : main.findChildren<QPushButton*>()) {
            if (!b->isVisible())
                continue;
            const QRect r(b->mapTo(&main, QPoint(0, 0)), b->size());
            // Sharing one pixel is enough to fail: a grid at x 10 and 100 wide ends at 109, so a
            // button beside it may start at 110 but not at 109.
            QVERIFY2(!r.intersects(gridRect), qPrintable(b->objectName()));
            QVERIFY2(main.rect().contains(r), qPrintable(b->objectName()));
        }
        QVERIFY(main.width() >= before.width());
        QCOMPARE(main.minimumSize(), main.maximumSize()); // the user cannot resize it
    }

    void finalExitEndsAtOnceWhateverChanged()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.dialogs.clear();
        // With unsaved changes marked, an empty list of boxes shows that this button skips the
        // question a closing editor asks.
        f.app->state().DataChanged = 1;
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);
        QTest::mouseClick(f.app->main().findChild<QPushButton*>(QStringLiteral("FinalExit")),
                          Qt::LeftButton);
        QCOMPARE(quit.count(), 1);
        QVERIFY(f.dialogs.boxes.isEmpty());
    }

    void yesWithAFailedSaveKeepsTheWindow()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        // The test never creates the folder "gone", so the save that follows Yes has nowhere to
        // write.
        f.app->state().SelectedPath[Screen::Main] = f.path(QStringLiteral("gone/LEDGraphA.txt"));
        f.app->main().findChild<QSlider*>(QStringLiteral("Slider2"))->setValue(5);
        f.app->state().DataChanged = 1;
        f.dialogs.answers = {Answer::Yes};
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);
        // close() returns false when the window refuses the close event, which is how a failed
        // save must stop the exit.
        QVERIFY(!f.app->main().close());
        QCOMPARE(quit.count(), 0);
        QVERIFY(f.app->errorScreen().isVisible());
        // The edits still count as unsaved after the failed save.
        QCOMPARE(f.app->state().DataChanged, 1);
    }

    void closingAnEditor_data()
    {
        QTest::addColumn<int>("changed");
        // Answers are given in the order of the questions; the row without changes has none
        // because no box may appear.
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("ends");
        QTest::newRow("no changes") << 0 << QList<Answer>{} << true;
        QTest::newRow("cancel") << 1 << QList<Answer>{Answer::Cancel} << false;
        QTest::newRow("no") << 1 << QList<Answer>{Answer::No} << true;
    }
    void closingAnEditor()
    {
        QFETCH(int, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, ends);
        LumoraFixture f;
        QVERIFY(f.start());
        f.dialogs.clear();
        f.app->anim().show();
        f.app->state().DataChanged = changed;
        f.dialogs.answers = answers;
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);
        // Closing the animation editor ends the whole program: a close that is accepted must come
        // with exactly one quit signal, a refused one with none.
        QCOMPARE(f.app->anim().close(), ends);
        QCOMPARE(quit.count(), ends ? 1 : 0);
        if (changed) {
            QCOMPARE(f.dialogs.texts(), QStringList{exitPrompt()});
            QCOMPARE(f.dialogs.boxes.first().icon, Icon::Exclamation);
            QCOMPARE(f.dialogs.boxes.first().buttons, Buttons::YesNoCancel);
            QCOMPARE(f.dialogs.events.first(), QStringLiteral("beep"));
        } else {
            QVERIFY(f.dialogs.boxes.isEmpty());
        }
        // Neither No nor Cancel clears the mark for unsaved changes.
        QCOMPARE(f.app->state().DataChanged, changed);
    }

    // Com1 and Com2 chosen by the mouse, the keyboard, the accessibility toggle action or
    // the program give the same port and the same settings file.
    void portButtonsActHoweverChosen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("accessibility toggle") << "toggle";
        QTest::newRow("program") << "program";
    }
    void portButtonsActHoweverChosen()
    {
        QFETCH(QString, way);
        LumoraFixture f;
        QVERIFY(f.start());
        f.app->main().activateWindow();
        // setFocus() gives real keyboard focus only in an active window, which the keyboard row
        // needs.
        QVERIFY(QTest::qWaitForWindowActive(&f.app->main()));
        // The names count from 0 and the port from 1: Com_0 is port 1, Com_1 is port 2.
        auto* com1 = f.app->main().findChild<QRadioButton*>(QStringLiteral("Com_0"));
        auto* com2 = f.app->main().findChild<QRadioButton*>(QStringLiteral("Com_1"));
        QVERIFY(com1->isChecked());
        // The arrow key goes to the button chosen so far and moves the choice to its neighbour;
        // the other ways act on the target itself.
        auto choose = [&](QRadioButton* from, QRadioButton* to, int key) {
            if (way == u"mouse") {
                QTest::mouseClick(to, Qt::LeftButton);
            } else if (way == u"keyboard") {
                from->setFocus();
                QTest::keyClick(from, Qt::Key(key));
            } else if (way == u"toggle") {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(to);
                QVERIFY(a && a->actionInterface());
                // Toggling emits toggled() but not clicked(), as setChecked() does below, so a
                // handler tied to clicked() alone would fail these two rows.
                a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            } else {
                to->setChecked(true);
            }
        };
        choose(com1, com2, Qt::Key_Right);
        QVERIFY(com2->isChecked());
        QCOMPARE(f.app->state().ComPort, 2);
        // The port stands on the fifth line, with a space on either side; the other lines must
        // stay as they are.
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 2 \r\n"));
        // Going back shows that the file is replaced rather than added to, since its whole content
        // is compared again.
        choose(com2, com1, Qt::Key_Left);
        QVERIFY(com1->isChecked());
        QCOMPARE(f.app->state().ComPort, 1);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
