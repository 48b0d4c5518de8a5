#include "support/ChainSimFixture.h"
#include "support/FindControl.h"
#include "support/Fixture.h"

#include "app/ErrorSink.h"
#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/PicturePreview.h"
#include "files/DirScreenNames.h"
#include "link/PortsWindow.h"
#include "link/PortsWindowNames.h"
#include "protocol/SerialPortList.h"
#include "platform/Paths.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <functional>

// How the program stands when a window is read.
enum class Scene { Start, ProgramMode, RunMode, Sending, Reported, LoadedFile };
Q_DECLARE_METATYPE(Scene)

// The screens as a screen reader and a keyboard user meet them: through QAccessible, as an
// assistive tool reads the windows, and through key events alone.
class TestAccessibility : public QObject
{
    Q_OBJECT

    // Serial ports on USB, /dev/ttyUSB0 onward, for the ports window to list.
    static QList<SerialPortEntry> usbPorts(int count)
    {
        QList<SerialPortEntry> ports;
        for (int i = 0; i < count; ++i) {
            SerialPortEntry port;
            port.device = QStringLiteral("/dev/ttyUSB%1").arg(i);
            port.description = QStringLiteral("USB serial");
            ports << port;
        }
        return ports;
    }

    // The roles of controls that take the user's input.
    static bool takesInput(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::List:
        case QAccessible::Table:
            return true;
        default:
            return false;
        }
    }

    // Every interface of a window that a tool finds shown: the window's tree, without the
    // parts of hidden controls and the closed drop-down lists.
    static void walkShown(QAccessibleInterface* i,
                          const std::function<void(QAccessibleInterface*)>& visit)
    {
        if (!i || i->state().invisible)
            return;
        visit(i);
        for (int c = 0; c < i->childCount(); ++c)
            walkShown(i->child(c), visit);
    }

    // What a control shows as its own caption, which may be its object name by chance
    // ("Sync"); empty when it has none.
    static QString captionOf(const QObject* o)
    {
        if (const auto* b = qobject_cast<const QAbstractButton*>(o))
            return b->text();
        if (const auto* l = qobject_cast<const QLabel*>(o))
            return l->text();
        return QString();
    }

    // The text a text role shows, as the control holds it.
    static QString shownText(const QObject* o)
    {
        if (const auto* e = qobject_cast<const QLineEdit*>(o))
            return e->text();
        if (const auto* b = qobject_cast<const DisplayBox*>(o))
            return b->text();
        return QString();
    }

    static QString describe(QAccessibleInterface* i)
    {
        QObject* o = i->object();
        return QStringLiteral("%1 '%2' (%3)")
            .arg(int(i->role()))
            .arg(i->text(QAccessible::Name), o ? o->objectName() + QLatin1Char(' ') +
                                                     QLatin1String(o->metaObject()->className())
                                               : QStringLiteral("painted part"));
    }

    // The faults a screen reader meets in one window, one line each; empty when none.
    static QStringList faultsOf(QWidget& window)
    {
        QStringList faults;
        QSet<QString> seen;
        walkShown(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* i) {
            QObject* o = i->object();
            const QString name = i->text(QAccessible::Name);
            const QAccessible::Role role = i->role();
            if (o && !name.isEmpty() && name == o->objectName() && name != captionOf(o))
                faults << QStringLiteral("named by its object name: ") + describe(i);
            if (takesInput(role)) {
                if (name.trimmed().isEmpty())
                    faults << QStringLiteral("no name: ") + describe(i);
                const QString key = QString::number(int(role)) + QLatin1Char('/') + name;
                if (seen.contains(key))
                    faults << QStringLiteral("name shared with another control: ") + describe(i);
                seen.insert(key);
            }
            if (role == QAccessible::EditableText) {
                QAccessibleTextInterface* text = i->textInterface();
                if (!text)
                    faults << QStringLiteral("no text interface: ") + describe(i);
                else if (text->text(0, text->characterCount()) != shownText(o))
                    faults << QStringLiteral("reads '%1' for '%2': ")
                                      .arg(text->text(0, text->characterCount()), shownText(o)) +
                                  describe(i);
            }
            if (role == QAccessible::StaticText && o) {
                const QString caption = captionOf(o);
                if (!caption.isEmpty() && name != caption)
                    faults << QStringLiteral("reads '%1' for '%2': ").arg(name, caption) +
                                  describe(i);
            }
        });
        return faults;
    }

    // The boxes a tool reads as selected.
    static QList<int> selectedBoxes(DisplayBoxGrid& grid)
    {
        QList<int> selected;
        for (int k = 0; k < DisplayBoxes::Count; ++k) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(grid.box(k));
            if (box && box->state().selected)
                selected << k;
        }
        return selected;
    }

    static void showWindow(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // A key pressed as the keyboard presses it: to the control that has the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Presses Tab until the control of that name has the focus; false when a round of the
    // window's controls never reaches it.
    static bool tabTo(const QString& name)
    {
        for (int i = 0; i < 80; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }

    // The controls Tab reaches from the focus, in order, once round the window.
    static QList<QWidget*> tabRound(QWidget& window)
    {
        QList<QWidget*> round;
        for (int i = 0; i < 300; ++i) {
            press(Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (!w || w->window() != &window || round.contains(w))
                break;
            round << w;
        }
        return round;
    }

    // Sets the program up as a user would have left it.
    static void setScene(LumoraFixture& f, Scene scene)
    {
        switch (scene) {
        case Scene::Start:
            break;
        case Scene::ProgramMode:
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), "ProgramMode"),
                              Qt::LeftButton);
            break;
        case Scene::RunMode:
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), "RunMode"), Qt::LeftButton);
            break;
        case Scene::Sending:
            // What each panel shows while a download runs: the progress line and Stop.
            for (QWidget* w :
                 {static_cast<QWidget*>(&f.app->main()), static_cast<QWidget*>(&f.app->anim()),
                  static_cast<QWidget*>(&f.app->statics())}) {
                auto* line = findControl<QLabel>(*w, "LinkProgress");
                line->setText(QStringLiteral("12 of 39 bytes sent to COM1"));
                line->show();
                findControl<QPushButton>(*w, "StopSend")->show();
            }
            break;
        case Scene::Reported:
            f.app->state().ActionText = f.path(QStringLiteral("LEDGraphGone.txt"));
            f.app->services().errors.report(AppError{53, QStringLiteral("No such file")});
            break;
        case Scene::LoadedFile: {
            const QString name = QStringLiteral("LEDStaticHello.txt");
            f.writeFile(name, "HELLO\r\n");
            // Opened as the user opens it, so it takes the grid columns of the settings.
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), "StaticScreen"),
                              Qt::LeftButton);
            f.app->state().SelectedPath[Screen::Static] = f.path(name);
            f.app->state().SelectedName[Screen::Static] = name;
            QTest::mouseClick(findControl<QPushButton>(f.app->statics(), "LoadIt"), Qt::LeftButton);
            QTest::mouseDClick(f.app->animGrid().box(5), Qt::LeftButton);
            break;
        }
        }
    }

    static QWidget& windowOf(LumoraFixture& f, const QString& window)
    {
        if (window == QLatin1String("main"))
            return f.app->main();
        if (window == QLatin1String("animation"))
            return f.app->anim();
        if (window == QLatin1String("static"))
            return f.app->statics();
        if (window == QLatin1String("directory"))
            return f.app->dir();
        if (window == QLatin1String("ports"))
            return f.app->ports();
        if (window == QLatin1String("picture"))
            return *f.app->main().findChild<PicturePreview*>(QStringLiteral("PicturePreview"));
        return f.app->errorScreen();
    }

    // The windows that a button opens: the ports window, the picture preview.
    static void openWindow(LumoraFixture& f, const QString& window)
    {
        if (window == QLatin1String("ports"))
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), "Ports"), Qt::LeftButton);
        if (window == QLatin1String("picture")) {
            f.dialogs.chosenFiles << QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/anim3.gif");
            QTest::mouseClick(findControl<QPushButton>(f.app->main(), "ImportPicture"),
                              Qt::LeftButton);
        }
    }

    static void addScreens()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Scene>("scene");
        for (const char* w : {"main", "animation", "static"}) {
            QTest::addRow("%s at start-up", w) << QString::fromLatin1(w) << Scene::Start;
            QTest::addRow("%s in program mode", w) << QString::fromLatin1(w) << Scene::ProgramMode;
            QTest::addRow("%s in run mode", w) << QString::fromLatin1(w) << Scene::RunMode;
            QTest::addRow("%s while sending", w) << QString::fromLatin1(w) << Scene::Sending;
            QTest::addRow("%s with a file loaded and a display chosen", w)
                << QString::fromLatin1(w) << Scene::LoadedFile;
        }
        QTest::newRow("directory") << QStringLiteral("directory") << Scene::Start;
        QTest::newRow("ports") << QStringLiteral("ports") << Scene::Start;
        QTest::newRow("picture preview") << QStringLiteral("picture") << Scene::Start;
        QTest::newRow("error screen after a report") << QStringLiteral("error") << Scene::Reported;
    }

private slots:
    // Every control that takes input or shows text is named, by its caption or its role and
    // never by its object name; no two controls shown at once share a role and a name; a
    // text box reads its text and a label its caption; the chosen display box is selected.
    void screensReadAsShown_data() { addScreens(); }
    void screensReadAsShown()
    {
        QFETCH(QString, window);
        QFETCH(Scene, scene);
        LumoraFixture f;
        f.ports.ports = usbPorts(2);
        QVERIFY(f.start());
        openWindow(f, window);
        QWidget& w = windowOf(f, window);
        setScene(f, scene);
        showWindow(w);
        const QStringList faults = faultsOf(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        if (window == QLatin1String("animation") || window == QLatin1String("static")) {
            DisplayBoxGrid& grid =
                window == QLatin1String("animation") ? f.app->animGrid() : f.app->staticGrid();
            const int marked = grid.markedBox();
            QCOMPARE(selectedBoxes(grid), marked >= 0 ? QList<int>{marked} : QList<int>{});
            if (scene == Scene::LoadedFile)
                QCOMPARE(marked, 5);
        }
    }

    // The drop-down boxes are named by what they choose, the entry they show being their
    // value: the animation screen's two frame boxes are no longer both "Frame 1".
    void dropDownBoxesNamedByRole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("frame to edit") << "animation"
                                       << "FrameChoice"
                                       << "frame to edit";
        QTest::newRow("copy to frame") << "animation"
                                       << "CopyTarget"
                                       << "copy to frame";
        QTest::newRow("history") << "directory" << DirScreenNames::History << "History";
        QTest::newRow("drive") << "directory" << DirScreenNames::Drives << "Drive";
        QTest::newRow("COM1") << "ports" << PortsWindowNames::Com1Device << "COM1 opens";
        QTest::newRow("where the picture goes") << "picture"
                                                << "PictureTarget"
                                                << "Where the picture goes";
        QTest::newRow("how the picture is fitted") << "picture"
                                                   << "PictureFit"
                                                   << "How the picture is fitted";
    }
    void dropDownBoxesNamedByRole()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, name);
        LumoraFixture f;
        f.ports.ports = usbPorts(1);
        QVERIFY(f.start());
        openWindow(f, window);
        auto* combo = findControl<QComboBox>(windowOf(f, window), box);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(i->role(), QAccessible::ComboBox);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->text(QAccessible::Value), combo->currentText());
        QCOMPARE(i->child(0)->object(), combo->view());
        QVERIFY(i->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // Read from display 1 upward, the static screen's boxes read what each display is to
    // show: with 12 columns the text's first character on display 12, the leftmost box of
    // the top row, so that the rows read left to right give back the text. The animation
    // screen's boxes read their display numbers.
    void displayBoxesReadTheirText()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        setScene(f, Scene::LoadedFile);
        DisplayBoxGrid& statics = f.app->staticGrid();
        const int c = statics.plan().columns;
        const auto read = [](DisplayBox* box) {
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(box)->textInterface();
            return text->text(0, text->characterCount());
        };
        QString upward;
        for (int k = 0; k < c; ++k)
            upward += read(statics.box(k));
        QCOMPARE(upward, QString(c - 5, u' ') + QStringLiteral("OLLEH"));
        QString onScreen;
        for (int k = c - 1; k >= 0; --k)
            onScreen += read(statics.box(k));
        QCOMPARE(onScreen, QStringLiteral("HELLO") + QString(c - 5, u' '));
        QCOMPARE(QAccessible::queryAccessibleInterface(statics.box(c - 1))->text(QAccessible::Name),
                 QStringLiteral("display %1").arg(c));
        for (int k : {0, 11, 99, 119})
            QCOMPARE(read(f.app->animGrid().box(k)), QString::number(k + 1));
    }

    // A tool that listens is told when the chosen display moves: the box left and the box
    // chosen both change their selected state, whichever screen the choice was made on.
    void choosingADisplayIsTold()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        DisplayBoxGrid& anim = f.app->animGrid();
        DisplayBoxGrid& statics = f.app->staticGrid();
        showWindow(f.app->anim());
        static QList<QObject*> changed;
        changed.clear();
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
            if (e->type() == QAccessible::StateChanged &&
                static_cast<QAccessibleStateChangeEvent*>(e)->changedStates().selected)
                changed << e->object();
        });
        if (!QAccessible::isActive()) {
            QAccessible::installUpdateHandler(previous);
            QSKIP("accessibility is off on this platform (offscreen, or no assistive bus)");
        }
        const int before = anim.markedBox();
        QCOMPARE(before, 0);
        QTest::mouseDClick(anim.box(7), Qt::LeftButton);
        QVERIFY(changed.contains(anim.box(before)));
        QVERIFY(changed.contains(anim.box(7)));
        QCOMPARE(selectedBoxes(anim), QList<int>{7});
        changed.clear();
        QTest::mouseDClick(statics.box(20), Qt::LeftButton);
        QVERIFY(changed.contains(statics.box(20)));
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(f.app->state().SelectedDisplay, 21);
        QCOMPARE(selectedBoxes(statics), QList<int>{20});
    }

    // Tab reaches every control of each screen that takes input, in the screen's reading
    // order, and the control with the focus is drawn otherwise than without it.
    void tabReachesEveryControl_data() { addScreens(); }
    void tabReachesEveryControl()
    {
        QFETCH(QString, window);
        QFETCH(Scene, scene);
        if (scene == Scene::Sending)
            QSKIP("an exchange takes no key but Esc");
        LumoraFixture f;
        f.ports.ports = usbPorts(1);
        QVERIFY(f.start());
        openWindow(f, window);
        QWidget& w = windowOf(f, window);
        setScene(f, scene);
        showWindow(w);
        const QList<QWidget*> round = tabRound(w);
        QStringList missed;
        bool boxReached = false;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!c->isVisibleTo(&w) || !c->isEnabled() || c->objectName().isEmpty())
                continue;
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
            if (!i || !takesInput(i->role()))
                continue;
            if (qobject_cast<DisplayBox*>(c)) {
                boxReached = boxReached || round.contains(c);
                continue;
            }
            // Of a group of option buttons Tab reaches the chosen one, the arrows the rest.
            if (auto* option = qobject_cast<QRadioButton*>(c)) {
                bool groupReached = false;
                for (QWidget* r : round)
                    if (auto* other = qobject_cast<QRadioButton*>(r))
                        groupReached =
                            groupReached || (other->group() && other->group() == option->group()) ||
                            (!other->group() && other->parentWidget() == option->parentWidget());
                if (groupReached)
                    continue;
            }
            if (!round.contains(c))
                missed << c->objectName();
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(", "))));
        if (window == QLatin1String("animation") || window == QLatin1String("static"))
            QVERIFY(boxReached);

        // Reading order where the build order was another: the main screen's bottom row
        // left to right; the animation screen's Test after Clear Workings on their row, the
        // frame to copy to after Copy to, before the file buttons' row.
        QStringList names;
        for (QWidget* c : round)
            names << c->objectName();
        // The round is a ring: it may start anywhere. The controls named come in this order,
        // whatever else stands between them.
        const QStringList ring = names + names;
        const auto follows = [&ring, &names](const QStringList& run) {
            qsizetype at = ring.indexOf(run.first());
            const qsizetype end = at + names.size();
            for (const QString& next : run.mid(1)) {
                at = ring.indexOf(next, at + 1);
                if (at < 0 || at >= end)
                    return false;
            }
            return true;
        };
        if (window == QLatin1String("main"))
            QVERIFY2(follows({"Com_0", "Ports", "LumoraDirectory", "Animate", "StaticScreen",
                              "FinalExit"}),
                     qPrintable(names.join(' ')));
        if (window == QLatin1String("animation")) {
            QVERIFY2(follows({"ClearIt", "TestIt", "StopFlag"}), qPrintable(names.join(' ')));
            QVERIFY2(follows({"CopyFrame", "CopyTarget", "SaveIt"}), qPrintable(names.join(' ')));
        }
        if (window == QLatin1String("ports"))
            QVERIFY2(follows({PortsWindowNames::Refresh, PortsWindowNames::Save,
                              PortsWindowNames::Close}),
                     qPrintable(names.join(' ')));

        // The focus shows: each control looks otherwise with it than without it.
        QStringList unseen;
        for (QWidget* c : round) {
            c->setFocus(Qt::TabFocusReason);
            const QImage focused = c->grab().toImage();
            c->clearFocus();
            if (c->grab().toImage() == focused)
                unseen << c->objectName();
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1String(", "))));
    }

    // The keys a user expects do what the mouse does: Enter presses a button in every window,
    // Enter chooses a display box and a file, the arrows move between the display boxes as
    // they stand on the screen, and Enter on the error screen's step and on the directory
    // screen's chosen file shows the full path.
    void keysDoWhatTheMouseDoes()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        showWindow(f.app->main());
        findControl<QPushButton>(f.app->main(), "NoText")->setFocus();
        press(Qt::Key_Return);
        QVERIFY(f.dialogs.lastText().startsWith(QStringLiteral("Only keyboard characters")));

        LumoraAnim& anim = f.app->anim();
        f.app->animGrid().box(0)->setFocus();
        showWindow(anim);
        DisplayBoxGrid& grid = f.app->animGrid();
        QCOMPARE(QApplication::focusWidget(), grid.box(0));
        press(Qt::Key_Left); // display 2, left of display 1 on the screen
        press(Qt::Key_Left);
        press(Qt::Key_Down); // the row below, 12 columns on
        QCOMPARE(QApplication::focusWidget(), grid.box(14));
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), grid.box(13));
        press(Qt::Key_Enter);
        QCOMPARE(f.app->state().SelectedDisplay, 14);
        QCOMPARE(grid.markedBox(), 13);
        // The display's own focus moved to Test, as a double-click moves it.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TestIt"));
        // Tab comes back to the grid at the box last reached.
        QVERIFY(tabTo(QStringLiteral("Text1_13")));

        f.app->state().ActionText = QStringLiteral("C:\\LEDGRAPHGONE.TXT");
        f.app->state().SelectedPath[Screen::Main] = QStringLiteral("C:\\LEDGRAPHGONE.TXT");
        f.app->state().ActiveScreen = Screen::Main;
        f.app->services().errors.report(AppError{53, QStringLiteral("No such file")});
        LumoraShowError& error = f.app->errorScreen();
        QVERIFY(QTest::qWaitForWindowActive(&error));
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(ErrorScreenNames::Ok));
        QVERIFY(tabTo(ErrorScreenNames::ActionLine));
        f.dialogs.clear();
        press(Qt::Key_Return);
        QCOMPARE(f.dialogs.lastText(), QStringLiteral("Full path name = \r\rC:\\LEDGRAPHGONE.TXT"));
        QVERIFY(tabTo(ErrorScreenNames::Ok));
        press(Qt::Key_Return);
        QTRY_COMPARE(QApplication::activeWindow(), &f.app->main());
    }

    // On the directory screen, moving through the file list with the keys shows each file's
    // details as a click does, and Enter in the chosen file's box shows the full path as a
    // double-click does, instead of pressing Make File.
    void directoryScreenKeys()
    {
        LumoraFixture f;
        const QString messages = Paths::native(QDir(f.folder()).filePath(QStringLiteral("msgs")));
        QDir().mkpath(messages);
        for (const char* name : {"LEDGraphA.txt", "LEDGraphB.txt"}) {
            QFile file(Paths::join(messages, QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name[8] == 'A' ? "001,030\r\nA\r\n" : "0123456789");
        }
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        f.writeFile("LumoraSettings.sys",
                    Paths::driveOf(messages).toLatin1() + "\r\n 12 \r\n 128 \r\n\r\n 1 \r\n");
        f.writeFile("LumoraHistory.sys", messages.toLatin1() + "\r\n");
        QVERIFY(f.start());
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "LumoraDirectory"),
                          Qt::LeftButton);
        LumoraDir& dir = f.app->dir();
        showWindow(dir);
        QVERIFY(tabTo(DirScreenNames::Files));
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        QCOMPARE(findControl<QLineEdit>(dir, DirScreenNames::SelectedFile)->text(),
                 QStringLiteral("LEDGraphB.txt"));
        QVERIFY(findControl<QLabel>(dir, DirScreenNames::FileBytes)
                    ->text()
                    .endsWith(QStringLiteral(" 10 bytes")));
        QVERIFY(tabTo(DirScreenNames::SelectedFile));
        f.dialogs.clear();
        press(Qt::Key_Return);
        QCOMPARE(f.dialogs.lastText(), QStringLiteral("Full path name = \r\r") +
                                           f.app->state().SelectedPath[Screen::Main]);
        QCOMPARE(QDir(messages).entryList(QDir::Files).size(), 2); // Make File made nothing
        QVERIFY(dir.isVisible());
    }

    // A moving message loaded from the directory screen, sent to the chain and set moving,
    // with key events alone, through the program's real serial line to the chain simulator.
    void keyboardAloneLoadsSendsAndMoves()
    {
        ChainSimFixture f;
        const QString messages = Paths::native(QDir(f.folder()).filePath(QStringLiteral("msgs")));
        QDir().mkpath(messages);
        {
            QFile file(Paths::join(messages, QStringLiteral("LEDGraphKeys.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("008,040\r\nHi\r\n193\t; 11000001; 0\r\n255\t; 11111111; 1\r\n"
                       "128\t; 10000000; 2\r\n128\t; 10000000; 3\r\n128\t; 10000000; 4\r\n!\r\n");
        }
        const QByteArray drive = Paths::driveOf(messages).toLatin1();
        f.writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        f.writeFile("LumoraSettings.sys", drive + "\r\n 12 \r\n 128 \r\n\r\n 1 \r\n");
        f.writeFile("LumoraHistory.sys", messages.toLatin1() + "\r\n");
        QVERIFY2(f.start({QStringLiteral("--silent")}), qPrintable(f.chain.error()));
        LumoraMain& main = f.app->main();
        showWindow(main);

        // DIR, then the file list, the file and Enter.
        QVERIFY(tabTo(QStringLiteral("LumoraDirectory")));
        press(Qt::Key_Enter);
        LumoraDir& dir = f.app->dir();
        QVERIFY(QTest::qWaitForWindowActive(&dir));
        QVERIFY(tabTo(DirScreenNames::Files));
        press(Qt::Key_Home);
        QCOMPARE(findControl<QListWidget>(dir, DirScreenNames::Files)->currentItem()->text(),
                 QStringLiteral("LEDGraphKeys.txt"));
        press(Qt::Key_Return);
        QVERIFY(!dir.isVisible());
        QCOMPARE(findControl<QLineEdit>(main, "Text1")->text(), QStringLiteral("Hi"));
        QCOMPARE(f.app->state().SelectedName[Screen::Main], QStringLiteral("LEDGraphKeys.txt"));

        // Program Mode, Send Moving, Run Mode, Moving Mode: each found with Tab, pressed
        // with Enter or Space.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto pressButton = [&](const QString& name, int key) {
            QVERIFY2(tabTo(name), qPrintable(name));
            press(key);
        };
        pressButton(QStringLiteral("ProgramMode"), Qt::Key_Return);
        QCOMPARE(ChainSim::summary(f.chain.waitDecoded(1).value(0)), QStringLiteral("mode"));
        QVERIFY(f.chain.waitLineClosed());
        pressButton(QStringLiteral("SendMessage"), Qt::Key_Space);
        const QList<QJsonObject> sent = f.chain.waitDecoded(1, 10000);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(ChainSim::summary(sent[0]), QStringLiteral("moving-download"));
        QCOMPARE(ChainSim::bytes(sent[0]),
                 (QList<int>{4, 10, 40, 'H', 'i', 193, 255, 128, 128, 128, '!'}));
        QVERIFY(f.chain.waitLineClosed());
        pressButton(QStringLiteral("RunMode"), Qt::Key_Enter);
        QCOMPARE(ChainSim::bytes(f.chain.waitDecoded(1).value(0)), QList<int>{20});
        QVERIFY(f.chain.waitLineClosed());
        pressButton(QStringLiteral("MovingMode"), Qt::Key_Return);
        const QList<QJsonObject> moving = f.chain.waitDecoded(1);
        QCOMPARE(ChainSim::summary(moving.value(0)), QStringLiteral("moving-mode"));
        QCOMPARE(ChainSim::bytes(moving.value(0)), QList<int>{13});
        QVERIFY(f.chain.waitLineClosed());
        QCOMPARE(f.chain.state().value(QStringLiteral("faults")).toInt(), 0);
        QCOMPARE(findControl<QLabel>(main, "SendConfirm")->text(),
                 QStringLiteral("Moving Message Mode sent"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
