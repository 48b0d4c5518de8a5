#include "support/FindControl.h"
#include "support/Fixture.h"

#include "files/DirScreenNames.h"
#include "files/FileList.h"
#include "files/FolderList.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "protocol/PanelModel.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The animation and static screens are built when the user first opens them; whatever the
// start-up gave them, and whatever happened on the main screen before, is there when they
// show.
class TestLaterScreens : public QObject
{
    Q_OBJECT

    // The window as the user reaches it, without asking the program for it (which builds it).
    static QWidget* window(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }

    // What a window shows: each named control's kind, texts, check, visibility, enabled
    // state and colour, one line each, sorted by name.
    static QStringList snapshot(QWidget& w)
    {
        QStringList lines;
        const QList<QWidget*> all = w.findChildren<QWidget*>();
        for (QWidget* c : all) {
            if (c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                continue;
            QString line =
                c->objectName() + QLatin1Char(' ') + QLatin1String(c->metaObject()->className());
            if (auto* l = qobject_cast<QLabel*>(c))
                line += QStringLiteral(" [") + l->text() + QLatin1Char(']');
            if (auto* e = qobject_cast<QLineEdit*>(c))
                line += QStringLiteral(" [") + e->text() + QLatin1Char(']');
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                line += QStringLiteral(" [") + b->text() + QLatin1Char(']') +
                        (b->isChecked() ? QStringLiteral(" checked") : QString());
            if (auto* combo = qobject_cast<QComboBox*>(c)) {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                line += QStringLiteral(" [") + combo->currentText() + QStringLiteral("] {") +
                        items.join(QLatin1Char('|')) + QLatin1Char('}');
            }
            if (auto* list = qobject_cast<QListWidget*>(c)) {
                QStringList items;
                for (int i = 0; i < list->count(); ++i)
                    items << list->item(i)->text();
                line += QStringLiteral(" {") + items.join(QLatin1Char('|')) + QLatin1Char('}');
            }
            line += c->isHidden() ? QStringLiteral(" hidden") : QString();
            line += c->isEnabled() ? QString() : QStringLiteral(" disabled");
            line += QLatin1Char(' ') + Controls::colourOf(c).name();
            lines << line;
        }
        lines << QStringLiteral("window ") + Controls::colourOf(&w).name() +
                     (w.isHidden() ? QStringLiteral(" hidden") : QString());
        lines.sort();
        return lines;
    }

    // All that the start-up leaves: its files, AppState, its messages, and the window.
    struct Outcome
    {
        QByteArray settings, history, marker;
        QStringList state;
        QStringList dialogs;
        QStringList window;
    };
    static Outcome runStartUp(const QByteArray& settings, const QByteArray& history,
                              const QStringList& clicks, const QString& name, bool before)
    {
        LumoraFixture f;
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        const QByteArray folder = f.folder().toLocal8Bit();
        if (!settings.isNull())
            f.writeFile("LumoraSettings.sys", QByteArray(settings).replace("$", folder));
        QDir(f.folder()).mkpath("Songs/Old");
        if (!history.isNull())
            f.writeFile("LumoraHistory.sys", QByteArray(history).replace("$", folder));
        auto build = [&name](Lumora& app) -> QWidget* {
            if (name == "LumoraAnim")
                return &app.anim();
            if (name == "LumoraStatic")
                return &app.statics();
            if (name == "LumoraDir")
                return &app.dir();
            return &app.errorScreen();
        };
        if (before)
            f.beforeStart = [&](Lumora& app) { build(app); };
        if (!f.start())
            return {};
        for (const QString& c : clicks)
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), c), Qt::LeftButton);
        Outcome o;
        // Only a report builds its screen before it is asked for.
        if (!before && name != "LumoraShowError" &&
            f.app->built(name == "LumoraAnim"     ? Lumora::Window::Anim
                         : name == "LumoraStatic" ? Lumora::Window::Static
                                                  : Lumora::Window::Dir))
            o.state << "built early";
        QWidget* w = build(*f.app);
        o.window = snapshot(*w);
        o.settings = f.readFile("LumoraSettings.sys");
        o.history = f.readFile("LumoraHistory.sys");
        o.marker = f.readFile("LumoraClear.sys");
        const AppState& s = f.app->state();
        o.state << s.DefaultPath << s.DefaultDrive << QString::number(s.GridColumns)
                << QString::number(s.DisplayCount) << QString::number(s.ComPort) << s.ActionText
                << QString::number(s.FolderHistory.size()) << s.FilePattern
                << QString::number(s.SelectedDisplay) << QString::number(s.DataChanged);
        for (const QString& h : s.FolderHistory)
            o.state << h;
        o.dialogs = f.startup.texts() + f.startup.events;
        o.dialogs << QString::number(f.startup.beeps);
        // The two runs have folders of their own.
        for (QStringList* l : {&o.window, &o.state, &o.dialogs})
            l->replaceInStrings(f.folder(), QStringLiteral("$"))
                .replaceInStrings(QFileInfo(f.folder()).fileName(), QStringLiteral("$name"));
        for (QByteArray* b : {&o.settings, &o.history})
            b->replace(folder, "$");
        return o;
    }

    static void writeGoodFiles(LumoraFixture& f, const QByteArray& settings)
    {
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        f.writeFile("LumoraSettings.sys", settings);
        f.writeFile("LumoraHistory.sys", f.folder().toLocal8Bit() + "\r\n");
    }

private slots:
    // What the user does not see at start-up is not built then.
    void hiddenWindowsAreNotBuiltAtStartUp()
    {
        LumoraFixture f;
        writeGoodFiles(f, "/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n");
        QVERIFY(f.start());
        QVERIFY(f.app->built(Lumora::Window::Main));
        QVERIFY(window("LumoraMain")->isVisible());
        const struct
        {
            Lumora::Window window;
            const char* name;
        } later[] = {{Lumora::Window::Anim, "LumoraAnim"},
                     {Lumora::Window::Static, "LumoraStatic"},
                     {Lumora::Window::Dir, "LumoraDir"},
                     {Lumora::Window::Error, "LumoraShowError"}};
        for (const auto& w : later) {
            QVERIFY2(!f.app->built(w.window), w.name);
            QVERIFY2(!window(QString::fromLatin1(w.name)), w.name);
        }
    }

    // The error screen is built by the report that needs it, and shows that report.
    void anErrorAtStartUpShowsOnTheErrorScreen()
    {
        LumoraFixture f;
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        f.writeFile("LumoraSettings.sys", "/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n");
        QVERIFY(f.start()); // no history file
        QWidget* shown = window("LumoraShowError");
        QVERIFY(shown && shown->isVisible());
        QVERIFY(f.app->built(Lumora::Window::Error));
        QCOMPARE(findControl<QLabel>(*shown, "Label3")->text(), QStringLiteral("Error number 53"));
        QCOMPARE(findControl<QLabel>(*shown, "Label7")->text(),
                 QStringLiteral("Cannot find LumoraHistory.sys file, or its data is corrupted"));
        QCOMPARE(findControl<QLabel>(*shown, "Label1")->text(),
                 QStringLiteral("File not found at stated location"));
        QCOMPARE(f.startup.beeps, 1);
        QVERIFY(f.app->state().ActionText.isEmpty());
    }

    void startupValuesAreThereWhenFirstShown_data()
    {
        QTest::addColumn<QString>("button"); // on the main screen
        QTest::addColumn<QString>("name");   // the window it opens
        QTest::newRow("animation screen") << "Animate"
                                          << "LumoraAnim";
        QTest::newRow("static screen") << "StaticScreen"
                                       << "LumoraStatic";
    }
    void startupValuesAreThereWhenFirstShown()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        LumoraFixture f;
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        f.writeFile("LumoraSettings.sys", "/\r\n 8 \r\n 40 \r\n\r\n 2 \r\n");
        f.writeFile("LumoraHistory.sys", f.folder().toLocal8Bit() + "\r\n");
        QVERIFY(f.start());
        const QByteArray settings = f.readFile("LumoraSettings.sys");
        // Program Mode on the main screen before the other screen exists.
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "ProgramMode"), Qt::LeftButton);
        f.serial.clear();

        QTest::mouseClick(findControl<QPushButton>(f.app->main(), button), Qt::LeftButton);
        QWidget* shown = window(name);
        QVERIFY(shown && shown->isVisible());
        // The display count and grid columns of the settings file.
        QCOMPARE(findControl<QLineEdit>(*shown, "Text2")->text(), QStringLiteral("40"));
        QVERIFY(findControl<QRadioButton>(*shown, Controls::arrayName("Option1", 1))->isChecked());
        // No file chosen for it yet.
        QCOMPARE(findControl<QLabel>(*shown, "SelectedFile")->text(),
                 QStringLiteral("No file selected yet"));
        // The panel in the mode the main screen left it, with this screen's download.
        const QString download = name == "LumoraAnim" ? "SendAnimate" : "SendText";
        QVERIFY(findControl<QPushButton>(*shown, download)->isVisible());
        QVERIFY(findControl<QPushButton>(*shown, "ClearFlags")->isVisible());
        QVERIFY(!findControl<QPushButton>(*shown, "MovingMode")->isVisible());
        if (name == "LumoraAnim")
            QCOMPARE(findControl<QLabel>(*shown, "Label9")->text(), QStringLiteral("PIC 1"));
        // Its editor is there with its file buttons.
        QVERIFY(findControl<QPushButton>(*shown, "SaveIt")->isVisible());
        QCOMPARE(f.readFile("LumoraSettings.sys"), settings); // opening it wrote nothing new
        QVERIFY(f.serial.log.isEmpty());
    }

    // Each value the start-up gives the animation and static screens, with the screens
    // unbuilt until the user opens one after doing something on the main screen.
    void eachStartUpValueIsThereWhenFirstShown_data()
    {
        QTest::addColumn<QString>("button");      // on the main screen
        QTest::addColumn<QString>("name");        // the window it opens
        QTest::addColumn<QByteArray>("settings"); // the settings file before the start
        QTest::addColumn<QStringList>("clicks");  // on the main screen before opening
        QTest::addColumn<QString>("count");       // Text2, DisplayCount when opened
        QTest::addColumn<int>("option");          // the column option chosen
        QTest::addColumn<int>("shown");           // boxes shown
        QTest::addColumn<QByteArray>("written");  // the settings file after the start
        QTest::addColumn<bool>("confirmHidden");  // SendConfirm, hidden by a count change
        const struct
        {
            const char* button;
            const char* name;
        } screens[] = {{"Animate", "LumoraAnim"}, {"StaticScreen", "LumoraStatic"}};
        for (const auto& sc : screens) {
            const bool anim = QByteArray(sc.name) == "LumoraAnim";
            auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sc.name, what)))
                       << QString::fromLatin1(sc.button) << QString::fromLatin1(sc.name);
            };
            row("128 in 16, nothing clicked")
                << QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n") << QStringList() << "128" << 3
                << 128 << QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n") << anim;
            row("40 in 8, Program Mode")
                << QByteArray("/\r\n 8 \r\n 40 \r\n\r\n 2 \r\n") << QStringList{"ProgramMode"}
                << "40" << 1 << 40 << QByteArray("/\r\n 8 \r\n 40 \r\n\r\n 2 \r\n") << true;
            // A larger count is read as 128 and written so; the count boxes keep their text.
            row("200 made 128, Run Mode and Moving Mode")
                << QByteArray("/\r\n 24 \r\n 200 \r\n\r\n 1 \r\n")
                << QStringList{"RunMode", "MovingMode"} << "128" << 5 << 120
                << QByteArray("/\r\n 24 \r\n 128 \r\n\r\n 1 \r\n") << anim;
            row("7 in 20, no whole row")
                << QByteArray("/\r\n 20 \r\n 7 \r\n\r\n 1 \r\n") << QStringList{"RunMode"} << "7"
                << 4 << 0 << QByteArray("/\r\n 20 \r\n 7 \r\n\r\n 1 \r\n") << true;
            row("12.5 in 12, Program Mode then Run Mode")
                << QByteArray("/\r\n 12 \r\n 12.5 \r\n\r\n 1 \r\n")
                << QStringList{"ProgramMode", "RunMode", "StopStatic"} << "12" << 2 << 12
                << QByteArray("/\r\n 12 \r\n 12 \r\n\r\n 1 \r\n") << true;
        }
    }
    void eachStartUpValueIsThereWhenFirstShown()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, clicks);
        QFETCH(QString, count);
        QFETCH(int, option);
        QFETCH(int, shown);
        QFETCH(QByteArray, written);
        QFETCH(bool, confirmHidden);
        LumoraFixture f;
        writeGoodFiles(f, settings);
        QVERIFY(f.start());
        QCOMPARE(f.readFile("LumoraSettings.sys"), written);
        QVERIFY(f.app->state().ActionText == QStringLiteral("Problem after end of setting-up"));
        for (const QString& c : clicks)
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), c), Qt::LeftButton);
        QVERIFY(!f.app->built(Lumora::Window::Anim) && !f.app->built(Lumora::Window::Static));
        const PanelState panel = f.app->state().Panel;

        QTest::mouseClick(findControl<QPushButton>(f.app->main(), button), Qt::LeftButton);
        QWidget* shown_ = window(name);
        QVERIFY(shown_ && shown_->isVisible());
        QWidget& w = *shown_;
        QCOMPARE(findControl<QLineEdit>(w, "Text2")->text(), count);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(findControl<QRadioButton>(w, Controls::arrayName("Option1", i))->isChecked(),
                     i == option);
        int boxes = 0;
        for (int k = 0; k < 128; ++k)
            boxes += findControl<QWidget>(w, Controls::arrayName("Text1", k))->isVisible();
        QCOMPARE(boxes, shown);
        QCOMPARE(findControl<QLabel>(w, "SendConfirm")->isHidden(), confirmHidden);
        QCOMPARE(findControl<QLabel>(w, "SendConfirm")->text(), QString());
        // The panel as the main screen left it.
        QCOMPARE(f.app->state().Panel.mode, panel.mode);
        for (const QString& control : PanelModel::programGroup() + PanelModel::runGroup()) {
            auto* c = w.findChild<QWidget*>(control);
            if (!c)
                continue; // not on this screen
            const PanelModel::Look look = PanelModel::lookOf(panel, control);
            QVERIFY2(c->isVisible() == look.shown, qPrintable(control));
            QVERIFY2(c->isEnabled() == look.enabled, qPrintable(control));
            QVERIFY2(Controls::colourOf(c) == look.colour, qPrintable(control));
        }
        if (name == "LumoraAnim")
            QCOMPARE(findControl<QLabel>(w, "Label9")->text(), QStringLiteral("PIC 1"));
        // Opening the screen wrote nothing new.
        QCOMPARE(f.readFile("LumoraSettings.sys"), written);
    }

    // A window built only after the start-up shows what one built before it shows, and the
    // start-up does the same either way: the same files written, the same state, the same
    // messages and reports, in every outcome of the start-up.
    void aScreenBuiltLaterShowsWhatOneBuiltBeforeShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("history"); // $ stands for the start-up folder
        QTest::addColumn<QStringList>("clicks");
        const struct
        {
            const char* what;
            const char* settings;
            const char* history;
            QStringList clicks;
        } cases[] = {
            {"plain", "/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n", "$\r\n", {}},
            {"40 in 8, a History box folder, Program Mode",
             "/\r\n 8 \r\n 40 \r\n$/Songs\r\n 2 \r\n",
             "$/Songs\r\n$\r\n$/Songs/Old\r\n",
             {"ProgramMode"}},
            {"the start-up folder as DefaultPath, Run Mode, Moving Mode",
             "$\r\n 24 \r\n 12.5 \r\n$/Songs/Old\r\n 1 \r\n",
             "$/B\r\n$/A\r\n$/A\r\n",
             {"RunMode", "MovingMode"}},
            {"no history file: reported", "/\r\n 12 \r\n 64 \r\n\r\n 1 \r\n", nullptr, {}},
            {"a gone History box folder: reported",
             "/\r\n 20 \r\n 128 \r\n$/Gone\r\n 2 \r\n",
             "$\r\n",
             {"ProgramMode"}},
            {"first run", nullptr, nullptr, {"RunMode"}},
        };
        for (const char* name : {"LumoraAnim", "LumoraStatic", "LumoraDir", "LumoraShowError"})
            for (const auto& c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, c.what)))
                    << QString::fromLatin1(name) << QByteArray(c.settings) << QByteArray(c.history)
                    << c.clicks;
    }
    void aScreenBuiltLaterShowsWhatOneBuiltBeforeShows()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, history);
        QFETCH(QStringList, clicks);
        const Outcome before = runStartUp(settings, history, clicks, name, true);
        const Outcome later = runStartUp(settings, history, clicks, name, false);
        QVERIFY(!before.window.isEmpty());
        QCOMPARE(later.window, before.window);
        QCOMPARE(later.dialogs, before.dialogs);
        QCOMPARE(later.settings, before.settings);
        QCOMPARE(later.history, before.history);
        QCOMPARE(later.marker, before.marker);
        QCOMPARE(later.state, before.state);
    }

    // The directory screen's drive, folder and History box as the start-up left them, seen
    // when it is first built.
    void theDirectoryScreenShowsTheStartUpsFolders()
    {
        LumoraFixture f;
        QDir(f.folder()).mkpath("Songs/Old");
        const QString songs = QDir(f.folder()).filePath("Songs");
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        f.writeFile("LumoraSettings.sys",
                    "/\r\n 16 \r\n 128 \r\n" + songs.toLocal8Bit() + "\r\n 1 \r\n");
        f.writeFile("LumoraHistory.sys",
                    (songs + "/Old\r\n" + f.folder() + "\r\n" + songs + "\r\n").toLocal8Bit());
        f.writeFile("Songs/LEDGraphOne.txt", "x\r\n");
        QVERIFY(f.start());
        QVERIFY(!f.app->built(Lumora::Window::Dir));
        QCOMPARE(f.readFile("LumoraSettings.sys"),
                 "/\r\n 16 \r\n 128 \r\n" + songs.toLocal8Bit() + "\r\n 1 \r\n");
        LumoraDir& dir = f.app->dir();
        auto* combo = findControl<QComboBox>(dir, DirScreenNames::History);
        QCOMPARE(combo->currentText(), songs);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, (QStringList{f.folder(), songs, songs + "/Old"}));
        QCOMPARE(findControl<QComboBox>(dir, DirScreenNames::Drives)->currentText(),
                 QStringLiteral("/"));
        QCOMPARE(findControl<FolderList>(dir, DirScreenNames::Folders)->path(), songs);
        auto* files = findControl<FileList>(dir, DirScreenNames::Files);
        QCOMPARE(files->folder(), songs);
        QCOMPARE(files->fileNames(), QStringList{"LEDGraphOne.txt"});
        QCOMPARE(f.app->state().DefaultPath, songs); // the folder handling recorded it
        QCOMPARE(f.app->state().FolderHistory.size(), 3);
    }

    // A part that asks for a screen's panel before the user opens it builds the screen with
    // what the start-up and the main screen gave it; opening it later shows the same window.
    void askingForAPanelBuildsItsScreen()
    {
        LumoraFixture f;
        writeGoodFiles(f, "/\r\n 8 \r\n 40 \r\n\r\n 1 \r\n");
        QVERIFY(f.start());
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "ProgramMode"), Qt::LeftButton);
        ModePanel& panel = f.app->link().panel(Screen::Animation);
        QVERIFY(f.app->built(Lumora::Window::Anim));
        QVERIFY(!f.app->built(Lumora::Window::Static));
        QCOMPARE(panel.picLabel()->text(), QStringLiteral("PIC 1"));
        QVERIFY(!panel.picLabel()->isHidden());
        QVERIFY(panel.button(Command::MovingMode)->isHidden());
        QVERIFY(panel.SendConfirm()->isHidden());
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "Animate"), Qt::LeftButton);
        QWidget* shown = window("LumoraAnim");
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(panel.window(), shown);
        int windows = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            windows += t->objectName() == "LumoraAnim";
        QCOMPARE(windows, 1);
        QCOMPARE(findControl<QLineEdit>(*shown, "Text2")->text(), QStringLiteral("40"));
    }
};

QTEST_MAIN(TestLaterScreens)
#include "tst_laterscreens.moc"
