#include "support/FindControl.h"
#include "support/Fixture.h"
#include "support/GridCells.h"

#include "editor/EditorPart.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

// Leaving the program through the ending that main.cpp wires: the program runs its event
// loop, and a test tells whether the loop ended.
class TestLeaving : public QObject
{
    Q_OBJECT

    static QString exitPrompt()
    {
        return QStringLiteral(
            "You have not saved changes made to the data\r\r\nDo you wish to save "
            "now (Yes)\r\nexit without saving (No)\r\nor cancel Exit routine "
            "(Cancel)?");
    }

    // Runs the program's event loop with the user's action as its first event. True when
    // the program ended: the loop left through the wiring of endThrough() (exit code 0).
    static bool runsToItsEnd(LumoraFixture& f, const std::function<void()>& action)
    {
        QTimer first;
        first.setSingleShot(true);
        QObject::connect(&first, &QTimer::timeout, [&] {
            action();
            // The program did not end: leave the loop with another code.
            if (!f.app->ending())
                QCoreApplication::exit(2);
        });
        // Only reached when the program said it ended but the loop did not leave.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        first.start(0);
        stuck.start(10000);
        return QCoreApplication::exec() == 0;
    }

    static void startWired(LumoraFixture& f)
    {
        QVERIFY(f.start());
        endThrough(*f.app);
    }

    static void click(QWidget& window, const QString& name)
    {
        QTest::mouseClick(findControl<QPushButton>(window, name), Qt::LeftButton);
    }

    // A cell clicked on the main screen and a save block of ten columns, with the file
    // selected for the main screen (none is written yet).
    static void editMain(LumoraFixture& f)
    {
        f.app->state().SelectedPath[Screen::Main] = f.path(QStringLiteral("LEDGraphA.txt"));
        f.app->state().SelectedName[Screen::Main] = QStringLiteral("LEDGraphA.txt");
        clickCell(gridOf(f.app->main()), 0);
        findControl<QSlider>(f.app->main(), QStringLiteral("Slider2"))->setValue(5);
        QCOMPARE(f.app->state().DataChanged, 1);
        QVERIFY(f.app->part(Screen::Main).holdsChanges());
    }

    static QList<EditorWindow*> editors(LumoraFixture& f)
    {
        return {&f.app->main(), &f.app->anim(), &f.app->statics()};
    }

    static QString notSavedNote(const char* screen)
    {
        return QStringLiteral("The changes on the %1 were not saved, so Lumora stays open.\r\n"
                              "Save them there, or close the window again and answer No to "
                              "leave without saving.")
            .arg(QLatin1String(screen));
    }

    // One step of what the user did before closing a window.
    static void doStep(LumoraFixture& f, const QString& step)
    {
        AppState& s = f.app->state();
        if (step == "edit main") {
            editMain(f);
        } else if (step == "draw on an empty main file") {
            // Save Start and Save End stay 0: Save File has nothing to write.
            f.writeFile(QStringLiteral("LEDGraphA.txt"), QByteArray());
            s.SelectedPath[Screen::Main] = f.path(QStringLiteral("LEDGraphA.txt"));
            s.SelectedName[Screen::Main] = QStringLiteral("LEDGraphA.txt");
            click(f.app->main(), QStringLiteral("LoadIt"));
            clickCell(gridOf(f.app->main()), 0);
            clickCell(gridOf(f.app->main()), 8);
        } else if (step == "load anim") {
            f.writeFile(QStringLiteral("LEDAnimA.txt"), QByteArray());
            s.SelectedPath[Screen::Animation] = f.path(QStringLiteral("LEDAnimA.txt"));
            s.SelectedName[Screen::Animation] = QStringLiteral("LEDAnimA.txt");
            click(f.app->anim(), QStringLiteral("LoadIt"));
        } else if (step == "edit anim") {
            if (s.SelectedPath[Screen::Animation] == NoFileSelectedYet) {
                s.SelectedPath[Screen::Animation] = f.path(QStringLiteral("LEDAnimA.txt"));
                s.SelectedName[Screen::Animation] = QStringLiteral("LEDAnimA.txt");
            }
            clickCell(gridOf(f.app->anim()), 0);
        } else if (step == "save main") {
            click(f.app->main(), QStringLiteral("SaveIt"));
        } else if (step == "save anim") {
            click(f.app->anim(), QStringLiteral("SaveIt"));
        } else if (step == "DIR main") {
            click(f.app->main(), QStringLiteral("LumoraDirectory"));
        } else if (step == "DIR anim") {
            click(f.app->anim(), QStringLiteral("LumoraDirectory"));
        } else {
            QFAIL(qPrintable(QStringLiteral("no step ") + step));
        }
    }

private slots:
    void finalExitEndsAtOnceWithThreeEditorsShown()
    {
        LumoraFixture f;
        startWired(f);
        editMain(f);
        click(f.app->main(), QStringLiteral("Animate"));
        click(f.app->anim(), QStringLiteral("StaticScreen"));
        for (EditorWindow* w : editors(f))
            QVERIFY(w->isVisible());
        f.dialogs.clear();
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);
        QVERIFY(runsToItsEnd(f, [&] { click(f.app->main(), QStringLiteral("FinalExit")); }));
        QCOMPARE(quit.count(), 1);
        QVERIFY(f.dialogs.boxes.isEmpty());
        QCOMPARE(f.dialogs.beeps, 0);
        QCOMPARE(f.readFile(QStringLiteral("LEDGraphA.txt")), QByteArray("<missing>"));

        // Windows that close after the end ask nothing and end nothing a second time.
        for (EditorWindow* w : editors(f))
            QVERIFY(w->close());
        QVERIFY(f.dialogs.boxes.isEmpty());
        QCOMPARE(quit.count(), 1);
    }

    void closingAnEditor_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saved");
        const std::pair<Screen, const char*> screens[] = {
            {Screen::Main, "main"}, {Screen::Animation, "animation"}, {Screen::Static, "static"}};
        for (const auto& [screen, name] : screens) {
            QTest::addRow("%s, no changes", name)
                << screen << false << QList<Answer>{} << true << false;
            QTest::addRow("%s, changes, No", name)
                << screen << true << QList<Answer>{Answer::No} << true << false;
            QTest::addRow("%s, changes, Cancel", name)
                << screen << true << QList<Answer>{Answer::Cancel} << false << false;
            // The main screen holds the changes, whichever window closes.
            QTest::addRow("%s, changes, Yes", name)
                << screen << true << QList<Answer>{Answer::Yes} << true << true;
        }
    }

    void closingAnEditor()
    {
        QFETCH(Screen, screen);
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, ends);
        QFETCH(bool, saved);
        LumoraFixture f;
        startWired(f);
        if (changed)
            editMain(f);
        click(f.app->main(), QStringLiteral("Animate"));
        click(f.app->main(), QStringLiteral("StaticScreen"));
        f.dialogs.clear();
        f.dialogs.answers = answers;
        EditorWindow* closing = editors(f).at(qsizetype(screen));
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);

        QCOMPARE(runsToItsEnd(f, [&] { closing->close(); }), ends);
        QCOMPARE(quit.count(), ends ? 1 : 0);
        if (changed) {
            QCOMPARE(f.dialogs.texts().first(), exitPrompt());
            QCOMPARE(f.dialogs.boxes.first().buttons, Buttons::YesNoCancel);
            QCOMPARE(f.dialogs.events.first(), QStringLiteral("beep"));
            QCOMPARE(f.dialogs.texts().count(exitPrompt()), 1);
        } else {
            QVERIFY(f.dialogs.boxes.isEmpty());
        }
        if (saved) {
            const QByteArray file = f.readFile(QStringLiteral("LEDGraphA.txt"));
            QVERIFY(file.startsWith("010,030\r\n\r\n192\t; 11000000; 0\r\n"));
            QCOMPARE(f.app->state().DataChanged, 0);
        } else {
            QCOMPARE(f.readFile(QStringLiteral("LEDGraphA.txt")), QByteArray("<missing>"));
            QCOMPARE(f.app->state().DataChanged, changed ? 1 : 0);
        }
        if (!ends) {
            // Cancel: every window as it was.
            for (EditorWindow* w : editors(f))
                QVERIFY(w->isVisible());
            QVERIFY(f.app->part(Screen::Main).holdsChanges());
        }
    }

    // Yes saves the changes where they are held: here the main screen's, while the
    // animation screen's window closes and its own editor holds nothing.
    void yesSavesTheEditorThatHoldsTheChanges()
    {
        LumoraFixture f;
        startWired(f);
        editMain(f);
        click(f.app->main(), QStringLiteral("Animate"));
        QVERIFY(!f.app->part(Screen::Animation).holdsChanges());
        f.dialogs.clear();
        f.dialogs.answers = {Answer::Yes};
        QVERIFY(runsToItsEnd(f, [&] { f.app->anim().close(); }));
        QCOMPARE(f.dialogs.texts(), QStringList{exitPrompt()});
        QVERIFY(f.readFile(QStringLiteral("LEDGraphA.txt")).startsWith("010,030\r\n"));
        QVERIFY(!f.app->part(Screen::Main).holdsChanges());
    }

    // The case the prompt got wrong: a cell clicked on the animation screen, the main window
    // closed, Yes. The animation file is saved, and the moving message, unchanged, is not.
    void yesSavesTheAnimationWhenTheMainWindowCloses()
    {
        LumoraFixture f;
        startWired(f);
        click(f.app->main(), QStringLiteral("Animate"));
        f.app->state().SelectedPath[Screen::Animation] = f.path(QStringLiteral("LEDAnimA.txt"));
        f.app->state().SelectedName[Screen::Animation] = QStringLiteral("LEDAnimA.txt");
        f.app->state().SelectedPath[Screen::Main] = f.path(QStringLiteral("LEDGraphA.txt"));
        clickCell(gridOf(f.app->anim()), 0);
        QCOMPARE(f.app->state().DataChanged, 1);
        QVERIFY(f.app->part(Screen::Animation).holdsChanges());
        QVERIFY(!f.app->part(Screen::Main).holdsChanges());
        f.dialogs.clear();
        f.dialogs.answers = {Answer::Yes};
        QVERIFY(runsToItsEnd(f, [&] { f.app->main().close(); }));
        QCOMPARE(f.dialogs.texts(), QStringList{exitPrompt()});
        const QByteArray anim = f.readFile(QStringLiteral("LEDAnimA.txt"));
        QCOMPARE(anim.count("\r\n"), 35);
        // All cells start lit; the click unlit the top of the first column.
        QVERIFY(anim.startsWith("191\t; 10111111; 0\r\n255\t; 11111111; 1\r\n"));
        QCOMPARE(f.readFile(QStringLiteral("LEDGraphA.txt")), QByteArray("<missing>"));
    }

    // The static screen's Save File writes nothing, with a file selected, and that does not
    // keep its window from closing.
    void yesOnTheStaticScreenEndsWithoutWriting()
    {
        LumoraFixture f;
        startWired(f);
        click(f.app->main(), QStringLiteral("StaticScreen"));
        f.app->state().SelectedPath[Screen::Static] = f.path(QStringLiteral("LEDStaticA.txt"));
        f.app->state().DataChanged = 1;
        f.dialogs.clear();
        f.dialogs.answers = {Answer::Yes};
        QVERIFY(runsToItsEnd(f, [&] { f.app->statics().close(); }));
        QCOMPARE(f.dialogs.texts(), QStringList{exitPrompt()});
        QCOMPARE(f.readFile(QStringLiteral("LEDStaticA.txt")), QByteArray("<missing>"));
    }

    // A save that is refused keeps the program open and says why; No then leaves.
    void aRefusedSaveKeepsTheProgramOpen()
    {
        LumoraFixture f;
        startWired(f);
        editMain(f);
        f.app->state().SelectedPath[Screen::Main] = NoFileSelectedYet;
        click(f.app->main(), QStringLiteral("Animate"));
        f.dialogs.clear();
        f.dialogs.answers = {Answer::Yes};
        QVERIFY(!runsToItsEnd(f, [&] { f.app->anim().close(); }));
        QCOMPARE(f.dialogs.texts(),
                 (QStringList{exitPrompt(),
                              QStringLiteral("No File Selected Yet\r\nSelect one via DIR button"),
                              QStringLiteral("The changes on the main screen were not saved, so "
                                             "Lumora stays open.\r\nSave them there, or close "
                                             "the window again and answer No to leave without "
                                             "saving.")}));
        QVERIFY(f.app->anim().isVisible());
        QVERIFY(f.app->main().isVisible());
        QCOMPARE(f.app->state().DataChanged, 1);

        f.dialogs.clear();
        f.dialogs.answers = {Answer::No};
        QVERIFY(runsToItsEnd(f, [&] { f.app->anim().close(); }));
        QCOMPARE(f.dialogs.texts(), QStringList{exitPrompt()});
    }

    // Every editor's document says whether it holds unsaved changes, whatever DataChanged,
    // which any Save File and every DIR button clear, shows: closing a window asks whenever
    // one does, Yes saves each that does, and a Yes that writes nothing of a drawing keeps
    // the program open.
    void leavingAsksTheDocuments_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Screen>("closing");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QStringList>("written"); // files the leaving wrote
        QTest::addColumn<QStringList>("after");   // the boxes after the prompt
        QTest::addColumn<bool>("ends");
        const QList<Answer> yes{Answer::Yes}, no{Answer::No}, cancel{Answer::Cancel};
        const QString graph = QStringLiteral("LEDGraphA.txt"),
                      anim = QStringLiteral("LEDAnimA.txt");

        QTest::newRow("main edited, animation DIR, main closed, Yes")
            << QStringList{"edit main", "DIR anim"} << Screen::Main << yes << true
            << QStringList{graph} << QStringList{} << true;
        QTest::newRow("main edited, animation loaded, edited and saved, main closed, Yes")
            << QStringList{"edit main", "DIR anim", "load anim", "edit anim", "save anim"}
            << Screen::Main << yes << true << QStringList{graph} << QStringList{} << true;
        QTest::newRow("main edited, animation edited and saved, main closed, No")
            << QStringList{"edit main", "edit anim", "save anim"} << Screen::Main << no << true
            << QStringList{} << QStringList{} << true;
        QTest::newRow("main edited, main DIR, animation closed, Cancel")
            << QStringList{"edit main", "DIR main"} << Screen::Animation << cancel << true
            << QStringList{} << QStringList{} << false;
        QTest::newRow("animation edited, main DIR, static closed, Yes")
            << QStringList{"edit anim", "DIR main"} << Screen::Static << yes << true
            << QStringList{anim} << QStringList{} << true;
        QTest::newRow("both edited, static closed, Yes saves both")
            << QStringList{"edit main", "edit anim"} << Screen::Static << yes << true
            << QStringList{graph, anim} << QStringList{} << true;
        QTest::newRow("main saved, then animation DIR, main closed")
            << QStringList{"edit main", "save main", "DIR anim"} << Screen::Main << QList<Answer>{}
            << false << QStringList{} << QStringList{} << true;
        QTest::newRow("nothing edited, DIR pressed, animation closed")
            << QStringList{"DIR main"} << Screen::Animation << QList<Answer>{} << false
            << QStringList{} << QStringList{} << true;
        QTest::newRow("drawn on an empty file, save block empty, main closed, Yes")
            << QStringList{"draw on an empty main file"} << Screen::Main << yes << true
            << QStringList{} << QStringList{"Nothing to save!", notSavedNote("main screen")}
            << false;
        QTest::newRow("drawn on an empty file, Save File said nothing to save, main closed, No")
            << QStringList{"draw on an empty main file", "save main"} << Screen::Main << no << true
            << QStringList{} << QStringList{} << true;
        QTest::newRow("drawn on an empty file, animation closed, Yes")
            << QStringList{"draw on an empty main file"} << Screen::Animation << yes << true
            << QStringList{} << QStringList{"Nothing to save!", notSavedNote("main screen")}
            << false;
    }

    void leavingAsksTheDocuments()
    {
        QFETCH(QStringList, steps);
        QFETCH(Screen, closing);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, prompt);
        QFETCH(QStringList, written);
        QFETCH(QStringList, after);
        QFETCH(bool, ends);
        LumoraFixture f;
        startWired(f);
        click(f.app->main(), QStringLiteral("Animate"));
        click(f.app->main(), QStringLiteral("StaticScreen"));
        for (const QString& step : steps)
            doStep(f, step);
        const QStringList files{QStringLiteral("LEDGraphA.txt"), QStringLiteral("LEDAnimA.txt")};
        QList<QByteArray> before;
        for (const QString& name : files)
            before << f.readFile(name);
        f.dialogs.clear();
        f.dialogs.answers = answers;

        QCOMPARE(runsToItsEnd(f, [&] { editors(f).at(qsizetype(closing))->close(); }), ends);
        QStringList shown = f.dialogs.texts();
        if (prompt) {
            QVERIFY(!shown.isEmpty());
            QCOMPARE(shown.takeFirst(), exitPrompt());
        }
        QCOMPARE(shown, after);
        QStringList changed;
        for (qsizetype i = 0; i < files.size(); ++i)
            if (f.readFile(files.at(i)) != before.at(i))
                changed << files.at(i);
        QCOMPARE(changed, written);
        if (!ends)
            for (EditorWindow* w : editors(f))
                QVERIFY(w->isVisible());
    }

    // The drawing that "Nothing to save!" kept: the program stays open, the next closing
    // asks again although the screens show no unsaved changes, and a save block then saves.
    void aYesThatSavesNothingKeepsTheDrawing()
    {
        LumoraFixture f;
        startWired(f);
        doStep(f, QStringLiteral("draw on an empty main file"));
        f.dialogs.answers = {Answer::Yes};
        QVERIFY(!runsToItsEnd(f, [&] { f.app->main().close(); }));
        QCOMPARE(f.app->state().DataChanged, 0);
        QVERIFY(f.app->part(Screen::Main).holdsChanges());
        QCOMPARE(f.readFile(QStringLiteral("LEDGraphA.txt")), QByteArray());

        findControl<QSlider>(f.app->main(), QStringLiteral("Slider2"))->setValue(5);
        f.dialogs.clear();
        f.dialogs.answers = {Answer::Yes};
        QVERIFY(runsToItsEnd(f, [&] { f.app->main().close(); }));
        QCOMPARE(f.dialogs.texts().first(), exitPrompt());
        QVERIFY(f.readFile(QStringLiteral("LEDGraphA.txt")).startsWith("010,030\r\n"));
    }
};

QTEST_MAIN(TestLeaving)
#include "tst_leaving.moc"
