#include "support/FindControl.h"
#include "support/Fixture.h"

#include "platform/Controls.h"
#include "screens/LumoraMain.h"

#include <QApplication>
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
        } later[] = {{Lumora::Window::Error, "LumoraShowError"}};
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
};

QTEST_MAIN(TestLaterScreens)
#include "tst_laterscreens.moc"
