#include "support/FindControl.h"
#include "support/Fixture.h"

#include "editor/DisplayBox.h"
#include "link/ModePanel.h"
#include "protocol/GridLayout.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"
#include "widgets/ProgressStrip.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Counts the times a window is resized, and the times it is asked to lay itself out again.
class ResizeCounter : public QObject
{
public:
    explicit ResizeCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    int layouts = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        if (event->type() == QEvent::LayoutRequest)
            ++layouts;
        return false;
    }
};

// Lets posted layout requests and paints run, as the window would between events.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A 1280 x 768 screen less a typical window frame (title bar, borders) and a task bar: the
// room an editor window's client area has on the smallest screen it is made for.
constexpr QSize LaptopRoom{1270, 730};

// The text a control shows, and the room it has for it; what a control shows cut, clipped by
// its parent or off the window, as one line per fault.
QStringList textFaults(QWidget& window)
{
    QStringList faults;
    const auto fault = [&faults](QWidget* w, const QString& what) {
        faults << QStringLiteral("%1 (%2): %3")
                      .arg(w->objectName(), QLatin1String(w->metaObject()->className()), what);
    };
    const QRect windowRect = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window))
            continue;
        const QRect onWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!windowRect.contains(onWindow))
            fault(w, QStringLiteral("reaches out of the window"));
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            fault(w, QStringLiteral("cut by its parent"));
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty())
                continue;
            const QRect box = label->contentsRect();
            const int needed =
                label->wordWrap()
                    ? fm.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text)
                          .height()
                : fm.horizontalAdvance(text) <= box.width() ? fm.height()
                                                            : 1 << 20;
            if (needed > box.height())
                fault(w, QStringLiteral("\"%1\" needs %2 px, has %3 x %4")
                             .arg(text)
                             .arg(needed)
                             .arg(box.width())
                             .arg(box.height()));
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
            // A push button's caption needs its width and the style's margins and frame (the
            // style's usual minimum width is no part of it); an option's, a check box's or a
            // list's own size hint is the room its caption needs.
            QSize needed = w->sizeHint();
            if (auto* button = qobject_cast<QPushButton*>(w))
                needed.setWidth(
                    fm.horizontalAdvance(button->text()) +
                    w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                    2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
            if (w->width() < needed.width() || w->height() < needed.height())
                fault(w, QStringLiteral("needs %1 x %2, has %3 x %4")
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(w->width())
                             .arg(w->height()));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (fm.horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4)
                fault(w, QStringLiteral("\"%1\" does not fit %2 px")
                             .arg(edit->text())
                             .arg(edit->contentsRect().width()));
        } else if (auto* box = qobject_cast<DisplayBox*>(w)) {
            if (fm.horizontalAdvance(box->text()) > box->width() - 2 ||
                fm.height() > box->height() + 2)
                fault(w, QStringLiteral("\"%1\" does not fit %2 x %3")
                             .arg(box->text())
                             .arg(box->width())
                             .arg(box->height()));
        }
    }
    return faults;
}

// A control that shows a text or a display, or takes a click: the legend's drawn lines over
// its blank columns are not.
bool readOrClicked(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<DisplayBox*>(w) || w->inherits("LedGrid");
}

// Controls standing on one another: two shown children of one parent that share pixels.
QStringList overlaps(QWidget& window)
{
    QStringList faults;
    QList<QWidget*> parents{&window};
    parents << window.findChildren<QWidget*>();
    for (QWidget* parent : std::as_const(parents)) {
        if (!parent->isVisibleTo(&window) && parent != &window)
            continue;
        QList<QWidget*> shown;
        for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && c->isVisibleTo(&window) && readOrClicked(c))
                shown << c;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    faults << QStringLiteral("%1 and %2 overlap")
                                  .arg(shown[i]->objectName(), shown[j]->objectName());
    }
    return faults;
}

} // namespace

// The editor windows keep one size: the panel's groups appearing and disappearing and the
// progress line of every send leave the window, and the panel around it, as they were.
class TestWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowKeepsOneSizeInEveryPanelMode_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("program") << QStringList{"ProgramMode"};
        QTest::newRow("run") << QStringList{"RunMode"};
        QTest::newRow("program, run, program")
            << QStringList{"ProgramMode", "RunMode", "ProgramMode"};
        QTest::newRow("run, moving mode, stop moving")
            << QStringList{"RunMode", "MovingMode", "StopMoving", "StaticMode"};
    }
    void mainWindowKeepsOneSizeInEveryPanelMode()
    {
        QFETCH(QStringList, clicks);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        settle();
        const QSize before = main.size();
        QWidget* panel = findControl<QWidget>(main, "ModePanel");
        const QRect panelBefore = panel->geometry();
        ResizeCounter resizes(&main);
        for (const QString& name : clicks) {
            QTest::mouseClick(findControl<QPushButton>(main, name), Qt::LeftButton);
            settle();
            QCOMPARE(main.size(), before);
            QCOMPARE(panel->geometry(), panelBefore);
        }
        QCOMPARE(resizes.count, 0);
        QCOMPARE(main.minimumSize(), main.maximumSize()); // the user cannot resize it either
    }

    // The window is looked at inside every byte of the send, when the progress line shows.
    void mainWindowKeepsOneSizeDuringSendMoving_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::newRow("COM1") << QByteArray();
        QTest::newRow("a long device path")
            << QByteArray("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    }
    void mainWindowKeepsOneSizeDuringSendMoving()
    {
        QFETCH(QByteArray, device);
        LumoraFixture f;
        if (!device.isEmpty())
            f.writeFile("LumoraPorts.sys", "COM1=" + device + "\r\n");
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        QByteArray file("013,030\r\nHello\r\n"); // 5 + 5 + 3 bytes
        for (int i = 0; i < 5; ++i)
            file += "193\t; 11000001; " + QByteArray::number(i) + "\r\n";
        file += "End\r\n";
        f.writeFile("LEDGraphSize.txt", file);
        f.app->state().SelectedPath[Screen::Main] = f.path("LEDGraphSize.txt");
        QTest::mouseClick(findControl<QPushButton>(main, "ProgramMode"), Qt::LeftButton);
        settle();
        const QSize before = main.size();
        auto* progress = findControl<QLabel>(main, "LinkProgress");
        auto* strip = findControl<QWidget>(main, "ProgressStrip");
        const QRect stripBefore = strip->geometry();
        ResizeCounter resizes(&main);
        f.serial.clear();
        int looks = 0;
        int progressShown = 0;
        int resizedAt = -1;
        int layoutsAtFirst = -1;
        int layoutsDuring = 0;
        f.serial.duringExchange = [&] {
            settle();
            ++looks;
            if (layoutsAtFirst < 0)
                layoutsAtFirst = resizes.layouts;
            layoutsDuring = resizes.layouts;
            if (progress->isVisible())
                ++progressShown;
            if (resizedAt < 0 && (main.size() != before || strip->geometry() != stripBefore))
                resizedAt = looks;
        };
        QTest::mouseClick(findControl<QPushButton>(main, "SendMessage"), Qt::LeftButton);
        f.serial.duringExchange = nullptr;
        settle();
        QCOMPARE(f.serial.receives(), 3 + 13);
        QCOMPARE(resizedAt, -1);
        QCOMPARE(progressShown, looks); // the line showed at every byte...
        QVERIFY(progress->isHidden());  // ...and is gone after the send
        QVERIFY(f.dialogs.lastText().startsWith(QStringLiteral("Finished sending.")));
        QCOMPARE(resizes.count, 0);
        // Nor is it laid out again while the bytes go out: a new text of the line only
        // repaints it.
        QCOMPARE(layoutsDuring, layoutsAtFirst);
        QCOMPARE(main.size(), before);
        QCOMPARE(strip->geometry(), stripBefore);
        if (!device.isEmpty())
            QVERIFY(progress->text().isEmpty() || progress->text().contains(device));
    }

    // A command of the animation screen shows that screen's own progress line.
    void animWindowKeepsItsSizeDuringItsCommands()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraAnim& anim = f.app->anim();
        anim.show();
        settle();
        const QSize before = anim.size();
        ResizeCounter resizes(&anim);
        int progressShown = 0;
        auto* progress = findControl<QLabel>(anim, "LinkProgress");
        f.serial.duringExchange = [&] {
            settle();
            if (progress->isVisible())
                ++progressShown;
        };
        for (const char* name : {"ProgramMode", "SyncOn", "RunMode", "SendRate"}) {
            QTest::mouseClick(findControl<QPushButton>(anim, name), Qt::LeftButton);
            settle();
        }
        f.serial.duringExchange = nullptr;
        QVERIFY(progressShown > 0);
        QCOMPARE(resizes.count, 0);
        QCOMPARE(anim.size(), before);
    }

    // Every editor window fits a 1280 x 768 laptop screen with its frame, whatever the panel
    // shows and however the display boxes are laid out (24 columns: the widest rows; 8: the
    // most rows), and in that room every caption shows whole and no control hides another.
    // The animation screen was 1297 x 797: its title bar went off such a screen.
    void editorWindowsFitALaptopScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("mode");
        for (const char* mode : {"", "ProgramMode", "RunMode"}) {
            QTest::addRow("main %s", mode) << "main" << 0 << mode;
            for (const char* screen : {"anim", "static"})
                for (int columns : {8, 24})
                    QTest::addRow("%s %d columns %s", screen, columns, mode)
                        << screen << columns << mode;
        }
    }
    void editorWindowsFitALaptopScreen()
    {
        QFETCH(QString, screen);
        QFETCH(int, columns);
        QFETCH(QString, mode);
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        QWidget* window = &main;
        if (screen != "main") {
            QTest::mouseClick(
                findControl<QPushButton>(main, screen == "anim" ? "Animate" : "StaticScreen"),
                Qt::LeftButton);
            settle();
            window = screen == "anim" ? static_cast<QWidget*>(&f.app->anim())
                                      : static_cast<QWidget*>(&f.app->statics());
            window->showNormal();
            findControl<QLineEdit>(*window, "Text2")->setText(QStringLiteral("128"));
            for (int i = 1; i <= 5; ++i)
                if (DisplayBoxes::ColumnChoices[i - 1] == columns)
                    QTest::mouseClick(
                        findControl<QRadioButton>(*window, QStringLiteral("Option1_%1").arg(i)),
                        Qt::LeftButton);
            QCOMPARE(f.app->state().GridColumns, columns);
        }
        if (!mode.isEmpty())
            QTest::mouseClick(findControl<QPushButton>(*window, mode), Qt::LeftButton);
        // The reminder of unsaved changes shows too, as after the first edit.
        findControl<QLabel>(*window, "Label7")->show();
        settle();
        const QSize needed = window->sizeHint()
                                 .expandedTo(window->minimumSizeHint())
                                 .expandedTo(window->minimumSize());
        QVERIFY2(needed.width() <= LaptopRoom.width() && needed.height() <= LaptopRoom.height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3")
                                .arg(window->objectName())
                                .arg(needed.width())
                                .arg(needed.height())));
        if (window != &main)
            window->resize(needed);
        settle();
        const QStringList cut = textFaults(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        const QStringList covered = overlaps(*window);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u'\n')));
    }

    // The window "Import Picture" over each editor: every caption whole, no control over
    // another, and the editor window keeps its size while it is open and after.
    void picturePreviewShowsItsControlsWhole_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("picture");
        QTest::newRow("main, still picture") << "main"
                                             << "transparent.png";
        QTest::newRow("anim, still picture") << "anim"
                                             << "transparent.png";
        QTest::newRow("anim, animated picture") << "anim"
                                                << "anim9.gif";
    }
    void picturePreviewShowsItsControlsWhole()
    {
        QFETCH(QString, screen);
        QFETCH(QString, picture);
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget* window = &f.app->main();
        if (screen == "anim") {
            window = &f.app->anim();
            window->show();
        }
        settle();
        const QSize before = window->size();
        f.dialogs.chosenFiles << QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/") + picture;
        QTest::mouseClick(findControl<QPushButton>(*window, "ImportPicture"), Qt::LeftButton);
        settle();
        auto* preview = findControl<QWidget>(*window, "PicturePreview");
        QVERIFY(preview->isVisible());
        QVERIFY(preview->width() <= LaptopRoom.width() && preview->height() <= LaptopRoom.height());
        const QStringList cut = textFaults(*preview);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        const QStringList covered = overlaps(*preview);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u'\n')));
        QTest::mouseClick(findControl<QPushButton>(*preview, "PictureApply"), Qt::LeftButton);
        settle();
        QCOMPARE(window->size(), before);
    }

    // The directory screen takes its size and place when it first shows: room for its
    // controls, the window centred on the screen.
    void directoryScreenIsSizedWhenFirstShown()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        QWidget& dir = f.app->dir();
        QVERIFY(dir.isHidden());
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "LumoraDirectory"),
                          Qt::LeftButton);
        QVERIFY(dir.isVisible());
        settle();
        QVERIFY(dir.width() >= dir.minimumSizeHint().width());
        QVERIFY(dir.height() >= dir.minimumSizeHint().height());
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((dir.geometry().center() - centre).manhattanLength() <= 8);
    }

    // Whatever the strip holds, it keeps its size, so a control put there for a running
    // exchange never lays the window out again.
    void progressStripKeepsItsSize()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        LumoraMain& main = f.app->main();
        ProgressStrip* strip = f.app->main().findChild<ModePanel*>("ModePanel")->progressStrip();
        auto* stop = new QPushButton(QStringLiteral("Stop"));
        stop->hide();
        strip->addControl(stop);
        settle();
        const QSize window = main.size();
        const QRect place = strip->geometry();
        strip->line()->setText(QString(300, u'8'));
        strip->line()->show();
        stop->show();
        settle();
        QCOMPARE(strip->geometry(), place);
        QCOMPARE(main.size(), window);
        stop->hide();
        strip->line()->hide();
        settle();
        QCOMPARE(strip->geometry(), place);
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
