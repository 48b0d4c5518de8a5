#include "support/FindControl.h"
#include "support/Fixture.h"
#include "support/GridCells.h"

#include "anim/AnimEditor.h"
#include "editor/GridHistory.h"
#include "editor/PictureImport.h"
#include "moving/MovingEditor.h"
#include "protocol/AnimFrames.h"
#include "protocol/ColumnCode.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString data(const char* name)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/") + QLatin1String(name);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The graphics codes of a grid's columns from..to-1.
QList<int> codes(const LedGrid& grid, int from, int to)
{
    QList<int> out;
    for (int c = from; c < to; ++c)
        out << grid.codeOf(c);
    return out;
}

QList<int> repeated(int code, int n)
{
    return QList<int>(n, code);
}

// The cells of a 5 x 7 frame with only column c lit, as graphics codes.
QList<int> lineFrame(int c)
{
    QList<int> out = repeated(BlankColumnCode, Frames::Width);
    out[c] = 255;
    return out;
}

// The program with one of its editor screens shown: the main screen or the animation screen.
struct PictureScreen
{
    explicit PictureScreen(bool animation)
    {
        if (!f.start())
            qFatal("the program did not start");
        window = &f.app->main();
        if (animation) {
            window = &f.app->anim();
            window->show();
        }
        settle();
    }
    LedGrid& grid() { return gridOf(*window); }
    GridHistory& history()
    {
        if (auto* anim = window->findChild<AnimEditor*>(QStringLiteral("AnimEditor")))
            return anim->history();
        return findControl<MovingEditor>(*window, QStringLiteral("MovingEditor"))->history();
    }
    int steps() { return history().stack().count(); }
    PicturePreview* preview()
    {
        return window->findChild<PicturePreview*>(QStringLiteral("PicturePreview"));
    }
    template <typename T> T* inPreview(const char* name)
    {
        return findControl<T>(*preview(), QLatin1String(name));
    }
    // The user clicks Import Picture and chooses `file` in the file dialog.
    void import(const QString& file)
    {
        f.dialogs.chosenFiles << file;
        QTest::mouseClick(findControl<QPushButton>(*window, QStringLiteral("ImportPicture")),
                          Qt::LeftButton);
        settle();
    }
    void press(const char* name)
    {
        QTest::mouseClick(findControl<QPushButton>(*window, QLatin1String(name)), Qt::LeftButton);
        settle();
    }
    void apply()
    {
        QTest::mouseClick(inPreview<QPushButton>("PictureApply"), Qt::LeftButton);
        settle();
    }
    bool shown(const char* name)
    {
        return findControl<QWidget>(*window, QLatin1String(name))->isVisible();
    }

    LumoraFixture f;
    QWidget* window = nullptr;
};

} // namespace

class TestPictureImport : public QObject
{
    Q_OBJECT
private slots:
    // The file dialog offers the formats the toolkit reads; a Cancel there changes nothing.
    void fileDialogIsFilteredToReadablePictures()
    {
        PictureScreen s(false);
        s.import(QString());
        QCOMPARE(s.f.dialogs.fileDialogs.size(), 1);
        const QStringList dialog = s.f.dialogs.fileDialogs.first();
        QCOMPARE(dialog.at(0), QStringLiteral("Import Picture"));
        for (const char* kind : {"*.png", "*.bmp", "*.gif", "*.jpeg"})
            QVERIFY2(dialog.at(2).contains(QLatin1String(kind)), qPrintable(dialog.at(2)));
        QVERIFY(!s.preview());
        QCOMPARE(s.f.app->state().DataChanged, 0);
        QCOMPARE(s.steps(), 0);
        // The next dialog opens where the last picture was chosen.
        s.import(data("transparent.png"));
        QVERIFY(s.preview());
        QTest::mouseClick(s.inPreview<QPushButton>("PictureCancel"), Qt::LeftButton);
        settle();
        s.import(QString());
        QCOMPARE(s.f.dialogs.fileDialogs.last().at(1),
                 QStringLiteral(LUMORA_SOURCE_DIR "/tests/data"));
    }

    // Apply on the main screen writes the cells the preview showed as one step, and does
    // what a click on a cell does: DataChanged 1, the reminder and the save block's marker.
    void mainScreenApply_data()
    {
        QTest::addColumn<int>("insertColumn");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<QList<int>>("columns");
        // transparent.png: 10 x 7, its left half white, its right half transparent.
        const QList<int> half = repeated(255, 5) + repeated(128, 35);
        QTest::newRow("whole grid") << 0 << 0 << 0 << false << half;
        QTest::newRow("whole grid, 3 right")
            << 0 << 0 << 3 << false << repeated(128, 3) + repeated(255, 5) + repeated(128, 32);
        // The transparent half lights; the columns the picture does not reach stay unlit.
        QTest::newRow("whole grid, inverted")
            << 0 << 0 << 0 << true << repeated(128, 5) + repeated(255, 5) + repeated(128, 30);
        QTest::newRow("from the insert column")
            << 30 << 1 << 0 << false << repeated(128, 30) + repeated(255, 5) + repeated(128, 5);
        QTest::newRow("from the insert column, 8 right: cut at the edge")
            << 30 << 1 << 8 << false << repeated(128, 38) + repeated(255, 2);
        QTest::newRow("from the insert column, inverted")
            << 30 << 1 << 0 << true << repeated(128, 35) + repeated(255, 5);
    }
    void mainScreenApply()
    {
        QFETCH(int, insertColumn);
        QFETCH(int, target);
        QFETCH(int, right);
        QFETCH(bool, invert);
        QFETCH(QList<int>, columns);
        PictureScreen s(false);
        findControl<QSlider>(*s.window, QStringLiteral("Slider3"))->setValue(insertColumn);
        s.import(data("transparent.png"));
        QVERIFY(s.preview());
        QCOMPARE(s.inPreview<QComboBox>("PictureTarget")->count(), 2);
        QCOMPARE(s.inPreview<QComboBox>("PictureTarget")->currentIndex(), 0);
        s.inPreview<QComboBox>("PictureTarget")->setCurrentIndex(target);
        s.inPreview<QSpinBox>("PictureRight")->setValue(right);
        if (invert)
            s.inPreview<QCheckBox>("PictureInvert")->click();
        // What the preview shows is what Apply writes.
        QCOMPARE(codes(s.inPreview<LedGrid>("PictureCells")[0], 0, 40), columns);
        QCOMPARE(codes(s.grid(), 0, 40), repeated(128, 40));
        QCOMPARE(s.f.app->state().DataChanged, 0);
        s.apply();
        QVERIFY(!s.preview());
        QCOMPARE(codes(s.grid(), 0, 40), columns);
        QCOMPARE(s.f.app->state().DataChanged, 1);
        QVERIFY(s.shown("Label7"));
        QVERIFY(s.shown("Label20"));
        QCOMPARE(s.steps(), 1);
        QCOMPARE(s.history().stack().text(0), QStringLiteral("Import Picture"));
        s.history().stack().undo();
        QCOMPARE(codes(s.grid(), 0, 40), repeated(128, 40));
        s.history().stack().redo();
        QCOMPARE(codes(s.grid(), 0, 40), columns);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("animation");
        QTest::newRow("main screen") << false;
        QTest::newRow("animation screen") << true;
    }
    void cancelChangesNothing()
    {
        QFETCH(bool, animation);
        PictureScreen s(animation);
        const std::vector<bool> before = s.grid().cells();
        s.import(data("anim3.gif"));
        QVERIFY(s.preview());
        s.inPreview<QSpinBox>("PictureThresholdValue")->setValue(10);
        QTest::mouseClick(s.inPreview<QPushButton>("PictureCancel"), Qt::LeftButton);
        settle();
        QVERIFY(!s.preview());
        QCOMPARE(s.grid().cells(), before);
        QCOMPARE(s.steps(), 0);
        QCOMPARE(s.f.app->state().DataChanged, 0);
        QVERIFY(!s.shown("Label7"));
        if (!animation)
            QVERIFY(!s.shown("Label20"));
        QVERIFY(s.f.dialogs.boxes.isEmpty());
    }

    // An animated picture goes into Frames 1 to 7, one image each; a picture of fewer
    // images leaves the frames after them as they were, and the Test Frame is not touched.
    void animationScreenTakesTheFirstSevenImages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("frames");
        const QList<int> lit = repeated(255, 5);
        QTest::newRow("3 images") << data("anim3.gif")
                                  << lineFrame(0) + lineFrame(1) + lineFrame(2) + lit + lit + lit +
                                         lit;
        QTest::newRow("9 images") << data("anim9.gif")
                                  << lineFrame(0) + lineFrame(1) + lineFrame(2) + lineFrame(3) +
                                         lineFrame(4) + lineFrame(0) + lineFrame(1);
        QTest::newRow("500 images") << data("anim500.gif")
                                    << lineFrame(0) + lineFrame(1) + lineFrame(2) + lineFrame(3) +
                                           lineFrame(4) + lineFrame(0) + lineFrame(1);
    }
    void animationScreenTakesTheFirstSevenImages()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, frames);
        PictureScreen s(true);
        s.import(file);
        QVERIFY(s.preview());
        auto* target = s.inPreview<QComboBox>("PictureTarget");
        QCOMPARE(target->count(), 8);
        QCOMPARE(target->currentText(), QStringLiteral("Frames 1 to 7, one image each"));
        QVERIFY(!s.inPreview<QCheckBox>("PictureInvert")->isChecked());
        s.apply();
        QCOMPARE(codes(s.grid(), 0, Frames::FrameColumns), frames);
        QCOMPARE(codes(s.grid(), Frames::FrameColumns, 40), repeated(255, 5));
        QCOMPARE(s.steps(), 1);
        QCOMPARE(s.f.app->state().DataChanged, 1);
        QVERIFY(s.shown("Label7"));
        s.history().stack().undo();
        QCOMPARE(codes(s.grid(), 0, 40), repeated(255, 40));
    }

    // A still picture fills one frame: the one the frame tools have chosen, or another.
    void animationScreenStillPictureFillsTheChosenFrame()
    {
        PictureScreen s(true);
        findControl<QComboBox>(*s.window, QStringLiteral("FrameChoice"))->setCurrentIndex(3);
        s.import(data("transparent.png"));
        auto* target = s.inPreview<QComboBox>("PictureTarget");
        QCOMPARE(target->count(), 7);
        QCOMPARE(target->currentText(), QStringLiteral("Frame 4"));
        s.apply();
        // 10 x 7 is wider than a frame: its middle five columns, 2 to 6, show.
        const QList<int> lit = repeated(255, 5);
        QCOMPARE(codes(s.grid(), 0, 40),
                 lit + lit + lit + (repeated(255, 3) + repeated(128, 2)) + lit + lit + lit + lit);
        s.import(data("anim1.gif")); // an animated picture of one image is a still one
        target = s.inPreview<QComboBox>("PictureTarget");
        QCOMPARE(target->count(), 7);
        target->setCurrentIndex(6);
        s.apply();
        QCOMPARE(codes(s.grid(), 30, 35), lineFrame(0));
        QCOMPARE(s.steps(), 2);
    }

    // The preview follows every change at once.
    void previewFollowsTheControls()
    {
        PictureScreen s(true);
        s.import(data("anim9.gif"));
        LedGrid& cells = *s.inPreview<LedGrid>("PictureCells");
        QCOMPARE(codes(cells, 0, 5), lineFrame(0));
        s.inPreview<QSpinBox>("PictureRight")->setValue(2);
        QCOMPARE(codes(cells, 0, 5), lineFrame(2));
        s.inPreview<QSpinBox>("PictureDown")->setValue(6);
        QCOMPARE(codes(cells, 0, 5), (QList<int>{128, 128, 129, 128, 128}));
        s.inPreview<QSlider>("PictureThreshold")->setValue(255);
        QCOMPARE(s.inPreview<QSpinBox>("PictureThresholdValue")->value(), 255);
        QCOMPARE(codes(cells, 0, 35), repeated(128, 35));
        s.inPreview<QCheckBox>("PictureInvert")->click();
        // Moved two right and six down, only the picture's top row is on the grid, in row 6
        // of columns 2 to 4 of each frame; the cells it leaves stay unlit.
        QList<int> inverted;
        for (int f = 0; f < Frames::Count; ++f)
            inverted << 128 << 128 << 129 << 129 << 129;
        QCOMPARE(codes(cells, 0, 35), inverted);
        s.inPreview<QComboBox>("PictureFit")->setCurrentIndex(2);
        s.inPreview<QComboBox>("PictureTarget")->setCurrentIndex(0);
        // One frame: the others show as they are.
        QCOMPARE(codes(cells, 5, 40), repeated(255, 35));
        QVERIFY(s.inPreview<QLabel>("PictureNote")->text().contains(QStringLiteral("9 images")));
    }

    // Save File after Apply writes the file the same cells drawn by clicks give.
    void saveFileWritesTheOrdinaryFile_data()
    {
        QTest::addColumn<bool>("animation");
        QTest::newRow("main screen") << false;
        QTest::newRow("animation screen") << true;
    }
    void saveFileWritesTheOrdinaryFile()
    {
        QFETCH(bool, animation);
        const QString name = animation ? QStringLiteral("LEDAnimPicture.txt")
                                       : QStringLiteral("LEDGraphPicture.txt");
        const Screen screen = animation ? Screen::Animation : Screen::Main;
        QByteArray drawnFile;
        {
            PictureScreen s(animation);
            s.import(data(animation ? "anim3.gif" : "transparent.png"));
            s.apply();
            s.f.app->state().SelectedPath[screen] = s.f.path(name);
            if (!animation)
                findControl<QSlider>(*s.window, QStringLiteral("Slider2"))->setValue(4);
            s.press("SaveIt");
            drawnFile = s.f.readFile(name);
        }
        PictureScreen s(animation);
        s.f.app->state().SelectedPath[screen] = s.f.path(name);
        if (!animation)
            findControl<QSlider>(*s.window, QStringLiteral("Slider2"))->setValue(4);
        if (animation) {
            for (int f = 0; f < 3; ++f)
                for (int c = 0; c < Frames::Width; ++c)
                    if (c != f)
                        for (int r = 0; r < 7; ++r)
                            clickCell(s.grid(), Frames::cellIndex(f, c, r));
        } else {
            for (int i = 0; i < 35; ++i)
                clickCell(s.grid(), i);
        }
        s.press("SaveIt");
        QCOMPARE(drawnFile, s.f.readFile(name));
        if (!animation) {
            QByteArray expected("005,030\r\n\r\n");
            for (int i = 0; i < 5; ++i)
                expected += "255\t; 11111111; " + QByteArray::number(i) + "\r\n";
            QCOMPARE(drawnFile, expected + "\r\n");
        }
    }

    // A picture file dropped on a grid, and a picture or picture file pasted while the grid
    // has the focus, open the same preview.
    void dropAndPasteOpenThePreview_data()
    {
        QTest::addColumn<bool>("animation");
        QTest::newRow("main screen") << false;
        QTest::newRow("animation screen") << true;
    }
    void dropAndPasteOpenThePreview()
    {
        QFETCH(bool, animation);
        PictureScreen s(animation);
        LedGrid& grid = s.grid();
        QVERIFY(grid.acceptDrops());
        {
            QMimeData files;
            files.setUrls({QUrl::fromLocalFile(data("anim9.gif"))});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&grid, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&grid, &drop);
            QVERIFY(drop.isAccepted());
        }
        settle();
        QVERIFY(s.preview());
        QCOMPARE(s.inPreview<QLabel>("PictureNote")->text().contains(QStringLiteral("9 images")),
                 true);
        QTest::mouseClick(s.inPreview<QPushButton>("PictureCancel"), Qt::LeftButton);
        settle();
        QVERIFY(!s.preview());

        // Text is not a picture: the grid does not take it.
        {
            QMimeData text;
            text.setText(QStringLiteral("hello"));
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&grid, &enter);
            QVERIFY(!enter.isAccepted());
        }

        QImage white(10, 7, QImage::Format_RGB32);
        white.fill(Qt::white);
        QApplication::clipboard()->setImage(white);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        settle();
        QVERIFY(s.preview());
        QTest::mouseClick(s.inPreview<QPushButton>("PictureCancel"), Qt::LeftButton);
        settle();

        auto* files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(data("transparent.png"))});
        QApplication::clipboard()->setMimeData(files);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        settle();
        QVERIFY(s.preview());
        s.apply();
        QCOMPARE(s.steps(), 1);
        QCOMPARE(s.f.app->state().DataChanged, 1);

        QApplication::clipboard()->setText(QStringLiteral("no picture"));
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        settle();
        QVERIFY(!s.preview());
        QCOMPARE(s.f.dialogs.lastText(),
                 QStringLiteral("The clipboard holds no picture to bring in."));
        QApplication::clipboard()->clear();
    }

    // What cannot be read is told in a message naming the file; nothing changes.
    void badPicturesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a picture")
            << QStringLiteral("notes.png") << QStringLiteral("\"notes.png\" is not a picture");
        QTest::newRow("empty") << QStringLiteral("empty.gif")
                               << QStringLiteral("\"empty.gif\" is not a picture");
        QTest::newRow("cut") << data("cut.png") << QStringLiteral("\"cut.png\" could not be read");
        QTest::newRow("0 x 7") << data("zerosize.png")
                               << QStringLiteral("\"zerosize.png\" could not be read");
        QTest::newRow("20000 x 20000")
            << data("huge.png") << QStringLiteral("\"huge.png\" is 20000 x 20000 pixels");
    }
    void badPicturesAreToldAndChangeNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        PictureScreen s(false);
        s.f.writeFile(QStringLiteral("notes.png"), "Some words, no picture.\r\n");
        s.f.writeFile(QStringLiteral("empty.gif"), QByteArray());
        s.import(file.contains(u'/') ? file : s.f.path(file));
        QVERIFY(!s.preview());
        QCOMPARE(s.f.dialogs.boxes.size(), 1);
        QCOMPARE(s.f.dialogs.boxes.first().icon, Icon::Exclamation);
        QCOMPARE(s.f.dialogs.events, (QStringList{"file dialog", "beep", "box"}));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY2(s.f.dialogs.lastText().startsWith(message), qPrintable(s.f.dialogs.lastText()));
        QCOMPARE(s.f.app->state().DataChanged, 0);
        QCOMPARE(s.steps(), 0);
    }

    // A named pipe chosen (or dropped) as the picture is refused at once with a message:
    // opening it would wait for a writer that never comes, freezing the program.
    void namedPipeIsRefusedWithoutWaiting()
    {
        PictureScreen s(false);
        const QString path = s.f.path(QStringLiteral("pipe.png"));
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        // A reader stuck in opening the pipe is set free after a while, so a fault fails
        // the test instead of hanging it: a writer opened without waiting succeeds only
        // while a reader waits.
        std::atomic<bool> done{false};
        std::atomic<bool> readerWaited{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 50 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done)
                return;
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                readerWaited = true;
                ::close(fd);
            }
        });
        s.import(path);
        done = true;
        watchdog.join();
        QVERIFY(!readerWaited);
        QVERIFY(!s.preview());
        QCOMPARE(s.f.dialogs.events, (QStringList{"file dialog", "beep", "box"}));
        QVERIFY2(s.f.dialogs.lastText().startsWith(
                     QStringLiteral("\"pipe.png\" is not an ordinary file (it is a pipe")),
                 qPrintable(s.f.dialogs.lastText()));
        QCOMPARE(s.f.app->state().DataChanged, 0);
        QCOMPARE(s.steps(), 0);
    }

    // A logo drawn dark on white starts inverted, so its drawing lights the LEDs.
    void darkLogoOnWhiteStartsInverted()
    {
        PictureScreen s(false);
        QImage logo(40, 7, QImage::Format_RGB32);
        logo.fill(Qt::white);
        for (int y = 0; y < 7; ++y)
            logo.setPixel(3, y, qRgb(0, 0, 0));
        const QString path = s.f.path(QStringLiteral("logo.bmp"));
        QVERIFY(logo.save(path));
        s.import(path);
        QVERIFY(s.inPreview<QCheckBox>("PictureInvert")->isChecked());
        s.apply();
        QCOMPARE(codes(s.grid(), 0, 5), (QList<int>{128, 128, 128, 255, 128}));
    }
};

QTEST_MAIN(TestPictureImport)
#include "tst_pictureimport.moc"
