#include "support/FindControl.h"
#include "support/Fixture.h"

#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

// What a window manager's title bar and frame take from the screen's height, at most.
constexpr int TitleBar = 30;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QWidget& openScreen(LumoraFixture& f, const QString& screen)
{
    if (screen == "main")
        return f.app->main();
    QTest::mouseClick(
        findControl<QPushButton>(f.app->main(), screen == "anim" ? "Animate" : "StaticScreen"),
        Qt::LeftButton);
    settle();
    if (screen == "anim")
        return f.app->anim();
    return f.app->statics();
}

} // namespace

// What the editor windows look like to a user: boxes to type in that look like boxes, and
// controls that keep their sizes in a window larger than they need.
class TestEditorLook : public QObject
{
    Q_OBJECT

private slots:
    // On the dark editor background a text box took the window's colours, so the pre-text,
    // post-text, rate and display-count boxes were dark boxes on a dark window.
    void textBoxesKeepTheToolkitColours_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::newRow("main pre-text") << "main"
                                       << "Text1";
        QTest::newRow("main post-text") << "main"
                                        << "Text2";
        QTest::newRow("main scroll rate") << "main"
                                          << "Text3";
        QTest::newRow("main grid text") << "main"
                                        << "GridText";
        QTest::newRow("anim display count") << "anim"
                                            << "Text2";
        QTest::newRow("anim animation rate") << "anim"
                                             << "Text3";
        QTest::newRow("static display count") << "static"
                                              << "Text2";
        QTest::newRow("static text") << "static"
                                     << "Text3";
    }
    void textBoxesKeepTheToolkitColours()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget& window = openScreen(f, screen);
        auto* edit = findControl<QLineEdit>(window, box);
        const QPalette toolkit = QApplication::palette();
        QCOMPARE(edit->palette().color(QPalette::Base), toolkit.color(QPalette::Base));
        QCOMPARE(edit->palette().color(QPalette::Text), toolkit.color(QPalette::Text));
        // The window around it stays the editors' dark background.
        QVERIFY(window.palette().color(QPalette::Window) != toolkit.color(QPalette::Base));
    }

    // The brief's smallest screen is 1280 x 800. A row of frame tools with the toolkit's
    // least button width made the animation screen 1297 x 797: with a title bar its DIR, Main
    // Screen and Static Screen buttons fell off the bottom. Room is left for a title bar.
    void theFixedWindowsFitA1280x800Screen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("main") << "main";
        QTest::newRow("anim") << "anim";
    }
    void theFixedWindowsFitA1280x800Screen()
    {
        QFETCH(QString, screen);
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget& window = openScreen(f, screen);
        settle();
        const QSize size = window.minimumSize().expandedTo(window.size());
        QVERIFY2(size.width() <= 1280, qPrintable(QString::number(size.width())));
        QVERIFY2(size.height() <= 800 - TitleBar, qPrintable(QString::number(size.height())));
    }

    // The Ports window opened in the screen's top left corner, away from the main screen
    // whose button opened it. It opens over the main screen, and where the user left it after.
    void thePortsWindowOpensOverTheMainScreen()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        main.move(200, 150);
        settle();
        QTest::mouseClick(findControl<QPushButton>(main, "Ports"), Qt::LeftButton);
        settle();
        QWidget* ports = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Lumora Serial Ports"))
                ports = w;
        QVERIFY(ports);
        const QPoint offset = ports->frameGeometry().center() - main.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        ports->move(10, 20);
        ports->close();
        QTest::mouseClick(findControl<QPushButton>(main, "Ports"), Qt::LeftButton);
        settle();
        QCOMPARE(ports->pos(), QPoint(10, 20));
    }

    // A long file name widened its label, which squeezed "File Loaded:" and the file buttons
    // to make room: the row jumped and the name was cut all the same.
    void aLongFileNameLeavesTheFileRowAsItWas_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("main") << "main";
        QTest::newRow("anim") << "anim";
        QTest::newRow("static") << "static";
    }
    void aLongFileNameLeavesTheFileRowAsItWas()
    {
        QFETCH(QString, screen);
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget& window = openScreen(f, screen);
        settle();
        const QStringList names{"Label14", "SaveIt", "LoadIt", "RenameIt", "ViewIt", "SaveAs"};
        std::map<QString, QRect> before;
        for (const QString& name : names)
            before[name] = findControl<QWidget>(window, name)->geometry();
        auto* label = findControl<QLabel>(window, "SelectedFile");
        const QString longName =
            QStringLiteral("LEDGraphA_very_long_message_file_name_for_the_spring_fair_window_"
                           "display_2026_final_version_two_and_then_some.txt");
        label->setText(longName);
        settle();
        for (const QString& name : names)
            QVERIFY2(findControl<QWidget>(window, name)->geometry() == before[name],
                     qPrintable(name));
        QCOMPARE(label->text(), longName);
    }

    // The static screen opens maximised. Its extra room stretched the labels and buttons:
    // the file label became a yellow block five lines high, the panel's buttons half the
    // screen wide.
    void aLargerWindowLeavesTheControlsTheirSizes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("static") << "static";
        QTest::newRow("anim") << "anim";
    }
    void aLargerWindowLeavesTheControlsTheirSizes()
    {
        QFETCH(QString, screen);
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget& window = openScreen(f, screen);
        window.showNormal();
        const QSize natural = window.sizeHint();
        window.resize(natural);
        settle();
        const QStringList names{"Label14",     "SelectedFile", "SaveIt", "ViewIt",
                                "ProgramMode", "RunMode",      "Text2",  "Text3"};
        std::map<QString, QSize> before;
        for (const QString& name : names)
            before[name] = findControl<QWidget>(window, name)->size();
        const QSize larger = natural + QSize(700, 500);
        window.resize(larger);
        settle();
        QCOMPARE(window.size(), larger);
        for (const QString& name : names)
            QVERIFY2(findControl<QWidget>(window, name)->size() == before[name], qPrintable(name));
    }
};

QTEST_MAIN(TestEditorLook)
#include "tst_editorlook.moc"
