#include "support/FindControl.h"
#include "support/Fixture.h"

#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/EditorPart.h"
#include "files/DirectoryClient.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

static const QString NoFileMessage =
    QStringLiteral("No File Selected Yet\r\nSelect one via DIR button");

// 128 characters that differ from their neighbours, so a misplaced one shows.
static QByteArray sample(int n)
{
    QByteArray s;
    for (int i = 0; i < n; ++i)
        s += char('!' + i % 90);
    return s;
}

// The serial log of a download: open, each byte followed by one receive, close.
static QStringList exchangeLog(const QByteArray& bytes)
{
    QStringList log{QStringLiteral("open /dev/ttyS0 9600 8")};
    for (char b : bytes)
        log << QStringLiteral("T %1").arg(int(static_cast<unsigned char>(b))) << "R";
    log << "close";
    return log;
}

// The static editor on the static screen of the whole program, on fakes.
class TestStaticEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<LumoraFixture> f;

    template <typename T> T* child(const QString& name)
    {
        return findControl<T>(f->app->statics(), name);
    }
    DisplayBox* box(int k) { return child<DisplayBox>(Controls::arrayName("Text1", k)); }
    // Boxes 0 to n - 1, box k at position k.
    QString boxes(int n = 128)
    {
        QString s;
        for (int k = 0; k < n; ++k) {
            const QString t = box(k)->text();
            s += t.isEmpty() ? QStringLiteral("_") : t;
        }
        return s;
    }
    QLabel* confirm() { return child<QLabel>("SendConfirm"); }
    QLabel* fileLabel() { return child<QLabel>("SelectedFile"); }
    QLineEdit* text3() { return child<QLineEdit>("Text3"); }
    void click(const QString& name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void columns(int i)
    {
        QTest::mouseClick(child<QRadioButton>(Controls::arrayName("Option1", i)), Qt::LeftButton);
    }
    void count(const QString& text)
    {
        auto* text2 = child<QLineEdit>("Text2");
        text2->selectAll();
        QTest::keyClicks(text2, text);
    }
    // Chooses the file for the static screen as the directory screen does, then reloads.
    void choose(const QString& name, const QByteArray& bytes)
    {
        f->writeFile(name, bytes);
        select(name);
        f->app->part(Screen::Static).directoryClient()->reloadFile();
    }
    void select(const QString& name)
    {
        f->app->state().SelectedPath[Screen::Static] = f->path(name);
        f->app->state().SelectedName[Screen::Static] = name;
    }
    void programMode()
    {
        click("ProgramMode");
        f->serial.clear();
    }

private slots:
    void init()
    {
        f = std::make_unique<LumoraFixture>();
        QVERIFY(f->start());
        // The user reaches the static screen from the main screen, which gives it the
        // display count and columns of the settings.
        QTest::mouseClick(findControl<QPushButton>(f->app->main(), "StaticScreen"), Qt::LeftButton);
        f->dialogs.clear();
    }
    void cleanup() { f.reset(); }

    // What each action of the screen does to SendConfirm and DataChanged, from a screen with
    // a file loaded, a confirmation shown and DataChanged set by another editor. This screen
    // never sets DataChanged nor shows its reminder; only DIR clears the flag.
    void confirmationAndFlagOnEachPath_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("confirmCleared");
        QTest::addColumn<int>("dataChanged");
        QTest::newRow("Save File") << "SaveIt" << false << 1;
        QTest::newRow("Reload File") << "LoadIt" << true << 1;
        QTest::newRow("Rename File, first click") << "RenameIt" << false << 1;
        QTest::newRow("Rename File, both clicks") << "RenameIt twice" << false << 1;
        QTest::newRow("View File") << "ViewIt" << true << 1;
        QTest::newRow("Creating new file") << "SaveAs" << false << 1;
        QTest::newRow("double-click a display") << "box" << true << 1;
        QTest::newRow("display count typed") << "count" << true << 1;
        QTest::newRow("column option") << "option" << false << 1;
        QTest::newRow("DIR") << "LumoraDirectory" << true << 0;
    }
    void confirmationAndFlagOnEachPath()
    {
        QFETCH(QString, action);
        QFETCH(bool, confirmCleared);
        QFETCH(int, dataChanged);
        choose("LEDStaticPaths.txt", "HELLO\r\n");
        f->app->state().DataChanged = 1;
        Controls::setCaption(confirm(), QStringLiteral("Static message sent"));
        confirm()->show();
        f->dialogs.clear();

        if (action == "box") {
            QTest::mouseDClick(box(4), Qt::LeftButton);
        } else if (action == "count") {
            count("64");
        } else if (action == "option") {
            columns(1);
        } else if (action == "RenameIt twice") {
            click("RenameIt");
            click("RenameIt");
        } else {
            click(action);
        }
        f->app->dir().hide();

        QCOMPARE(confirm()->text().isEmpty(), confirmCleared);
        QCOMPARE(confirm()->isHidden(), confirmCleared);
        QCOMPARE(f->app->state().DataChanged, dataChanged);
        QVERIFY(child<QLabel>("Label7")->isHidden());
        QVERIFY(!f->app->errorScreen().isVisible());
    }

    void startsAsDesigned()
    {
        QVERIFY(!confirm()->isHidden());
        QCOMPARE(confirm()->text(), QString());
        QCOMPARE(text3()->text(), QString());
        QCOMPARE(fileLabel()->text(), QStringLiteral("No file selected yet"));
        QCOMPARE(child<QLabel>("Label14")->text(), QStringLiteral("File Name:"));
        QVERIFY(child<QLabel>("Label14")->font().bold());
        auto* sendText = child<QPushButton>("SendText");
        QCOMPARE(sendText->text(), QStringLiteral("Send Text "));
        QVERIFY(sendText->isHidden());
        QVERIFY(sendText->toolTip().contains(QStringLiteral("not sent")));
        QCOMPARE(f->app->state().StaticText, QString());
    }

    void reloadShowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boxes"); // boxes 0 to 23, blank as "_"
        QTest::newRow("HELLO, WORLD, 12 columns")
            << QByteArray("HELLO\r\nWORLD\r\n") << 2 << "HELLOWORLD"
            << QStringLiteral("__DLROWOLLEH____________");
        QTest::newRow("LF line ends, 8 columns")
            << QByteArray("HELLO\nWORLD\n") << 1 << "HELLOWORLD"
            << QStringLiteral("ROWOLLEH______DL________");
        QTest::newRow("UTF-8 pound sign")
            << QByteArray("\xC2\xA3"
                          "5\n")
            << 1 << QStringLiteral("\u00A35") << QStringLiteral("______5\u00A3________________");
    }
    void reloadShowsTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, option);
        QFETCH(QString, text);
        QFETCH(QString, boxes);
        columns(option);
        choose("LEDStaticA.txt", file);
        QCOMPARE(f->app->state().StaticText, text);
        QCOMPARE(text3()->text(), text);
        QCOMPARE(fileLabel()->text(), QStringLiteral("LEDStaticA.txt"));
        QCOMPARE(this->boxes(24).replace(u' ', u'_'), boxes);
        QVERIFY(f->dialogs.events.isEmpty());
    }

    void twoHundredCharactersShowTheFirst128()
    {
        choose("LEDStaticLong.txt", sample(200));
        QCOMPARE(text3()->text(), QString::fromLatin1(sample(128)));
        QCOMPARE(f->app->state().StaticText.size(), 128);
    }

    // The screen opens maximised, and Text3 runs across it: on a laptop screen of 1366 x 768
    // the whole text of 128 characters shows, and the labels keep their own height.
    void maximisedShowsTheWholeText()
    {
        choose("LEDStaticLong.txt", QByteArray("The quick brown fox jumps over the lazy dog "
                                               "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghij"
                                               "klmnopqrstuvwxyz The quick brown fox jumps over"));
        QCOMPARE(text3()->text().size(), 128);
        LumoraStatic& screen = f->app->statics();
        // The size the window takes when maximised there (the test's own screen is smaller).
        screen.setWindowState(Qt::WindowNoState);
        screen.setGeometry(0, 0, 1366, 740);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QVERIFY2(text3()->width() > text3()->fontMetrics().horizontalAdvance(text3()->text()) + 8,
                 qPrintable(QStringLiteral("Text3 is %1 px wide for %2 px of text")
                                .arg(text3()->width())
                                .arg(text3()->fontMetrics().horizontalAdvance(text3()->text()))));
        for (const char* name : {"Label14", "SelectedFile", "Label12"}) {
            auto* label = child<QLabel>(QString::fromLatin1(name));
            QVERIFY2(label->height() <= label->sizeHint().height() + 4, name);
        }
    }

    // Reloading an empty file empties the text and keeps the boxes; Send Text then sends
    // no characters.
    void emptyFileKeepsTheBoxes()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        const QString before = boxes();
        choose("LEDStaticEmpty.txt", QByteArray());
        QCOMPARE(text3()->text(), QString());
        QCOMPARE(f->app->state().StaticText, QString());
        QCOMPARE(fileLabel()->text(), QStringLiteral("LEDStaticEmpty.txt"));
        QCOMPARE(boxes(), before);
        programMode();
        click("SendText");
        QCOMPARE(f->serial.log, exchangeLog("\x03\x02\x1E"));
    }

    void reloadWithNoFile()
    {
        f->app->state().StaticText = QStringLiteral("old");
        text3()->setText(QStringLiteral("old"));
        Controls::setCaption(confirm(), QStringLiteral("Static message sent"));
        click("LoadIt");
        QCOMPARE(f->dialogs.events, (QStringList{"beep", "box"}));
        QCOMPARE(f->dialogs.lastText(), NoFileMessage);
        QCOMPARE(f->app->state().StaticText, QString());
        QCOMPARE(text3()->text(), QString());
        QCOMPARE(confirm()->text(), QString());
        QVERIFY(confirm()->isHidden());
    }

    // A file that cannot be read goes to the error screen with its path; the text was
    // emptied first, the boxes keep what they showed.
    void reloadFailureGoesToTheErrorScreen()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        const QString before = boxes();
        select("LEDStaticGone.txt");
        click("LoadIt");
        QVERIFY(f->app->errorScreen().isVisible());
        auto* label7 =
            f->app->errorScreen().findChild<QLabel*>(QLatin1String(ErrorScreenNames::ActionLine));
        QCOMPARE(label7->text(), f->path("LEDStaticGone.txt"));
        auto* label3 =
            f->app->errorScreen().findChild<QLabel*>(QLatin1String(ErrorScreenNames::ErrorNumber));
        QCOMPARE(label3->text(), QStringLiteral("Error number 53"));
        QCOMPARE(f->app->state().StaticText, QString());
        QCOMPARE(text3()->text(), QString());
        QCOMPARE(boxes(), before);
    }

    void saveWritesNothing()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        f->app->state().DataChanged = 1;
        const QString before = boxes();
        click("SaveIt");
        QVERIFY(f->dialogs.events.isEmpty());
        QCOMPARE(f->readFile("LEDStaticA.txt"), QByteArray("HELLO\r\n"));
        QCOMPARE(f->app->state().DataChanged, 1);
        QCOMPARE(boxes(), before);
        QCOMPARE(text3()->text(), QStringLiteral("HELLO"));

        select(QString());
        f->app->state().SelectedPath[Screen::Static] = NoFileSelectedYet;
        click("SaveIt");
        QCOMPARE(f->dialogs.lastText(), NoFileMessage);
    }

    // Rename File only points the screen at the new name: no file is written, the text
    // and the boxes stay, and reloading the new name that does not exist fails.
    void renameOnlyPointsAtTheNewName()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        const QString before = boxes();
        AppError error;
        QVERIFY(f->directory().setFolder(f->folder(), &error));
        click("RenameIt");
        auto* text4 = child<QLineEdit>("Text4");
        QVERIFY(!text4->isHidden());
        QCOMPARE(text4->text(), QStringLiteral("LEDStaticA.txt"));
        QCOMPARE(child<QPushButton>("RenameIt")->text(), QStringLiteral("Save New File"));
        text4->setText(QStringLiteral("LEDStaticB.txt"));
        click("RenameIt");
        QVERIFY(f->dialogs.events.isEmpty());
        QCOMPARE(fileLabel()->text(), QStringLiteral("LEDStaticB.txt"));
        QCOMPARE(child<QPushButton>("RenameIt")->text(), QStringLiteral("Rename File "));
        QVERIFY(text4->isHidden());
        QVERIFY(!QFile::exists(f->path("LEDStaticB.txt")));
        QCOMPARE(f->readFile("LEDStaticA.txt"), QByteArray("HELLO\r\n"));
        QCOMPARE(f->app->state().StaticText, QStringLiteral("HELLO"));
        QCOMPARE(f->app->state().SelectedName[Screen::Static], QStringLiteral("LEDStaticA.txt"));
        QCOMPARE(boxes(), before);
        // The next click shows the name box again.
        click("RenameIt");
        QVERIFY(!text4->isHidden());
    }

    void viewFileClearsTheConfirmationAndOpensTheEditor()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        Controls::setCaption(confirm(), QStringLiteral("Static message sent"));
        click("ViewIt");
        QCOMPARE(confirm()->text(), QString());
        QVERIFY(confirm()->isHidden());
        QCOMPARE(f->editor.opened, QStringList{f->path("LEDStaticA.txt")});
    }

    // A column option spreads the text anew only once the file label names a file; a
    // display count change never refills the boxes.
    void columnsRefillOnlyWithAFile()
    {
        f->app->state().StaticText = QStringLiteral("HELLO");
        const QString blank = boxes();
        columns(3);
        columns(2);
        QCOMPARE(boxes(), blank);

        choose("LEDStaticA.txt", "HELLO\r\n");
        QCOMPARE(boxes(12), QStringLiteral("       OLLEH"));
        columns(1);
        QCOMPARE(boxes(8), QStringLiteral("   OLLEH"));
        // Boxes 8 to 11 keep the letters of the 12-column spread.
        QCOMPARE(boxes(12).mid(8), QStringLiteral("LLEH"));

        const QString now = boxes();
        count(QStringLiteral("4"));
        QCOMPARE(boxes(), now);
        count(QStringLiteral("128"));
        QCOMPARE(boxes(), now);
        columns(3);
        QCOMPARE(boxes(16), QStringLiteral("           OLLEH"));
    }

    // Double-clicking a box picks the display Send Animate addresses; the animation screen's
    // black box moves to it, its "PIC " label stays (a send sets it), and the handler leaves
    // the focus where the click put it (the animation screen's moves it to Test).
    void doubleClickSetsTheSelectedDisplay()
    {
        // The animation screen was never shown: its boxes come through the grid's handle.
        auto* animBox0 = f->app->animGrid().box(0);
        auto* label9 = findControl<QLabel>(f->app->anim(), QStringLiteral("Label9"));
        const QString pic = label9->text();
        f->app->statics().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f->app->statics()));
        Controls::setCaption(confirm(), QStringLiteral("Static message sent"));
        QTest::mouseDClick(box(5), Qt::LeftButton);
        QCOMPARE(f->app->state().SelectedDisplay, 6);
        QCOMPARE(Controls::colourOf(box(5)), Rgb::Black);
        QCOMPARE(Controls::colourOf(box(0)), Rgb::Cyan);
        QCOMPARE(Controls::colourOf(animBox0), Rgb::Cyan);
        QCOMPARE(Controls::colourOf(f->app->animGrid().box(5)), Rgb::Black);
        QCOMPARE(label9->text(), pic);
        QCOMPARE(confirm()->text(), QString());
        QVERIFY(confirm()->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(5)));
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f->app->statics()));
    }

    // The display chosen on this screen is the one Send Animate on the animation screen
    // addresses.
    void sendAnimateAddressesTheDisplayChosenHere()
    {
        f->writeFile("LEDAnimEmpty.txt", QByteArray());
        f->app->state().SelectedPath[Screen::Animation] = f->path("LEDAnimEmpty.txt");
        f->app->state().SelectedName[Screen::Animation] = QStringLiteral("LEDAnimEmpty.txt");
        f->app->part(Screen::Animation).directoryClient()->reloadFile();
        QTest::mouseDClick(box(5), Qt::LeftButton);
        programMode();
        f->dialogs.clear();
        QTest::mouseClick(findControl<QPushButton>(f->app->anim(), "SendAnimate"), Qt::LeftButton);
        const QByteArray sent = f->serial.bytes();
        QVERIFY2(sent.size() > 2, qPrintable(f->dialogs.texts().join(u'|')));
        QCOMPARE(int(quint8(sent.at(0))), 7);
        QCOMPARE(int(quint8(sent.at(1))) & 127, 6);
    }

    void sendText_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("option");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray full = sample(128);
        QTest::newRow("128 characters, 128 displays, 12 columns")
            << full << "128" << 2 << QByteArray("\x03\x7A\x1E") + full.left(120);
        QTest::newRow("128 characters, 128 displays, 16 columns")
            << full << "128" << 3 << QByteArray("\x03\x82\x1E") + full;
        QTest::newRow("HELLO WORLD, 16 displays, 8 columns")
            << QByteArray("HELLO\r\nWORLD") << "16" << 1 << QByteArray("\x03\x0C\x1EHELLOWORLD");
        QTest::newRow("count below the columns")
            << QByteArray("HELLO") << "11" << 2 << QByteArray("\x03\x02\x1E");
        QTest::newRow("pound signs, UTF-8 and Latin-1, and a tilde")
            << QByteArray("\xC2\xA3~\n") << "128" << 2 << QByteArray("\x03\x04\x1E~~");
        QTest::newRow("Latin-1 file with a pound sign")
            << QByteArray("\xA3"
                          "9")
            << "128" << 2 << QByteArray("\x03\x04\x1E~9");
    }
    void sendText()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, count);
        QFETCH(int, option);
        QFETCH(QByteArray, bytes);
        columns(option);
        this->count(count);
        choose("LEDStaticSend.txt", file);
        programMode();
        click("SendText");
        QCOMPARE(f->serial.log, exchangeLog(bytes));
        QCOMPARE(f->serial.receives(), int(bytes.size()));
        QCOMPARE(confirm()->text(), QStringLiteral("Static message sent"));
        QVERIFY(!confirm()->isHidden());
        QVERIFY(!child<QPushButton>("SendText")->isHidden());
        QVERIFY(f->dialogs.events.isEmpty());
        QCOMPARE(f->app->state().StaticText.size(),
                 qsizetype(QString::fromUtf8(file).remove(u'\r').remove(u'\n').size()));
    }

    // While the text goes out, the static screen's progress line counts the bytes.
    void progressLineDuringTheSend()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        programMode();
        auto* progress = child<QLabel>("LinkProgress");
        QStringList seen;
        f->serial.duringExchange = [&] {
            if (!progress->isHidden() && (seen.isEmpty() || seen.last() != progress->text()))
                seen << progress->text();
        };
        click("SendText");
        f->serial.duringExchange = {};
        QVERIFY(!seen.isEmpty());
        QVERIFY2(seen.last().startsWith(QStringLiteral("8 of 8 bytes sent")),
                 qPrintable(seen.join(u'|')));
        QVERIFY(progress->isHidden() || progress->text().isEmpty());
    }

    // Esc or the Stop button part-way: the rest does not go out, the user is told how far it
    // got, and nothing is confirmed. A chain that does not answer gets every byte, the
    // confirmation shows, and the user hears of the missing answers.
    void stoppedOrUnanswered()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        programMode();
        Controls::setCaption(confirm(), QString());
        bool pressed = false;
        f->serial.duringExchange = [&] {
            if (pressed || f->serial.bytes().size() != 4 || f->serial.log.last() == "R")
                return;
            pressed = true;
            QTest::keyClick(&f->app->statics(), Qt::Key_Escape);
        };
        click("SendText");
        f->serial.duringExchange = {};
        QVERIFY(pressed);
        QCOMPARE(f->serial.log, exchangeLog("\x03\x07\x1EH"));
        QCOMPARE(f->dialogs.events, (QStringList{"beep", "box"}));
        QVERIFY2(f->dialogs.lastText().startsWith(
                     QStringLiteral("Sending was stopped after 4 of 8 bytes")),
                 qPrintable(f->dialogs.lastText()));
        QCOMPARE(confirm()->text(), QString());

        f->serial.clear();
        f->dialogs.clear();
        f->serial.reply.clear();
        click("SendText");
        QCOMPARE(f->serial.bytes(), QByteArray("\x03\x07\x1EHELLO"));
        QCOMPARE(confirm()->text(), QStringLiteral("Static message sent"));
        QCOMPARE(f->dialogs.events, (QStringList{"beep", "box"}));
        QVERIFY2(f->dialogs.lastText().startsWith(
                     QStringLiteral("8 of the 8 bytes sent got no answer from the chain.")),
                 qPrintable(f->dialogs.lastText()));
    }

    void sendWithNoFileIsSilent()
    {
        f->app->state().StaticText = QStringLiteral("HELLO");
        programMode();
        click("SendText");
        QVERIFY(f->serial.log.isEmpty());
        QVERIFY(f->dialogs.events.isEmpty());
        QCOMPARE(confirm()->text(), QString());
    }

    // What is typed into the boxes or Text3 is never sent: the file's text at the last
    // Reload File is.
    void typedTextIsNotSent()
    {
        choose("LEDStaticA.txt", "HELLO\r\n");
        f->app->statics().show();
        QTest::keyClicks(text3(), QStringLiteral("XYZ"));
        box(11)->setFocus();
        QTest::keyClicks(box(11), QStringLiteral("Q"));
        QCOMPARE(text3()->text(), QStringLiteral("XYZHELLO"));
        QVERIFY(box(11)->text() != QStringLiteral("H"));
        QCOMPARE(f->app->state().StaticText, QStringLiteral("HELLO"));
        programMode();
        click("SendText");
        QCOMPARE(f->serial.log, exchangeLog("\x03\x07\x1EHELLO"));
    }

    // A port that cannot be opened, or a write that fails part-way, is reported once on the
    // error screen and confirms nothing; the button stays for another try.
    void portFailureConfirmsNothing_data()
    {
        QTest::addColumn<bool>("failOpen");
        QTest::addColumn<int>("failWriteAt");
        QTest::newRow("port missing") << true << -1;
        QTest::newRow("write fails at the fourth byte") << false << 3;
    }
    void portFailureConfirmsNothing()
    {
        QFETCH(bool, failOpen);
        QFETCH(int, failWriteAt);
        choose("LEDStaticA.txt", "HELLO\r\n");
        programMode();
        Controls::setCaption(confirm(), QStringLiteral("Now in Program Mode"));
        f->serial.failOpen = failOpen;
        f->serial.failWriteAt = failWriteAt;
        click("SendText");
        QVERIFY(f->app->errorScreen().isVisible());
        QCOMPARE(f->dialogs.events, QStringList{"beep"});
        QCOMPARE(confirm()->text(), QStringLiteral("Now in Program Mode"));
        QVERIFY(!child<QPushButton>("SendText")->isHidden());
        QCOMPARE(f->app->state().LinkBusy, false);
    }

    // A character with no 8-bit code is named before anything is sent, and nothing is.
    void characterWithoutByteIsNamed()
    {
        choose("LEDStaticEuro.txt", "AB\xE2\x82\xAC"
                                    "C\r\n");
        QCOMPARE(text3()->text(), QStringLiteral("AB\u20ACC"));
        programMode();
        click("SendText");
        QVERIFY(f->serial.log.isEmpty());
        QCOMPARE(f->dialogs.events, (QStringList{"beep", "box"}));
        QVERIFY(f->dialogs.lastText().contains(QStringLiteral("\"\u20AC\"")));
        QVERIFY(f->dialogs.lastText().contains(QStringLiteral("Nothing was sent.")));
        QCOMPARE(confirm()->text(), QString());
    }

    // DIR on this screen empties and hides SendConfirm first, then clears DataChanged and
    // hides the reminder.
    void dirClearsTheConfirmation()
    {
        Controls::setCaption(confirm(), QStringLiteral("Static message sent"));
        f->app->state().DataChanged = 1;
        child<QLabel>("Label7")->show();
        click("LumoraDirectory");
        QCOMPARE(confirm()->text(), QString());
        QVERIFY(confirm()->isHidden());
        QCOMPARE(f->app->state().ActiveScreen, Screen::Static);
        QCOMPARE(f->app->state().DataChanged, 0);
        QVERIFY(child<QLabel>("Label7")->isHidden());
    }

    // Closing the static window with unsaved changes elsewhere: Yes runs this screen's Save
    // File, which writes nothing (with no file it shows the no-file message), and the program
    // ends.
    void closingWithYesEnds_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("a file selected") << true << QStringList{"beep", "box"};
        QTest::newRow("no file selected") << false << QStringList{"beep", "box", "beep", "box"};
    }
    void closingWithYesEnds()
    {
        QFETCH(bool, withFile);
        QFETCH(QStringList, events);
        if (withFile)
            choose("LEDStaticA.txt", "HELLO\r\n");
        f->app->state().DataChanged = 1;
        f->dialogs.answers = {Answer::Yes};
        bool quit = false;
        connect(f->app.get(), &Lumora::quitRequested, this, [&] { quit = true; });
        QVERIFY(f->app->statics().close());
        QVERIFY(quit);
        QCOMPARE(f->dialogs.events, events);
        if (withFile)
            QCOMPARE(f->readFile("LEDStaticA.txt"), QByteArray("HELLO\r\n"));
        else
            QCOMPARE(f->dialogs.lastText(), NoFileMessage);
    }
};

QTEST_MAIN(TestStaticEditor)
#include "tst_staticeditor.moc"
