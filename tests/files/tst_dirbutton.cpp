/*
 * Drives the DIR button of the three editor windows in a running program and checks which folder,
 * file list and program state the directory screen ends up with. Each test builds its own fixture,
 * which writes the settings files, starts the program and then blanks the history, so no state
 * passes between tests. A test next fills folders and history, clicks DIR, and compares the
 * widgets with the shared AppState. Answers for message boxes must be queued before the click,
 * because the click handler runs to its end, boxes included, before the click helper returns.
 */
#include "support/Fixture.h"

#include "files/DirScreenNames.h"
#include "files/DirectoryScreen.h"
#include "files/FileList.h"
#include "platform/Paths.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The whole program, started in a folder whose settings name the drive of the temporary
// folders, with the directory screen's history then set by the test.
struct DirButtonFixture : LumoraFixture
{
    // The three files must exist before start(), which runs the program on them. The state is
    // reset only afterwards, so nothing set during the start reaches a test.
    DirButtonFixture()
    {
        drive = Paths::driveOf(folder());
        writeFile("LumoraClear.sys", "Lumora first loaded 05-27-2006 14:03:09\r\n");
        writeFile("LumoraSettings.sys", drive.toLatin1() + "\r\n 16 \r\n 128 \r\n\r\n 1 \r\n");
        // Left empty so that what a test later finds in this file was written during that test.
        writeFile("LumoraHistory.sys", "");
        start();
        AppState& s = app->state();
        s.DefaultDrive = s.DefaultPath = drive;
        // The history lives both in AppState and in the directory screen's own entries. Both are
        // emptied here, otherwise one would still offer folders the other no longer has.
        s.FolderHistory.clear();
        s.FolderHistoryUsed.clear();
        s.ActiveScreen = Screen::Main;
        s.LastDirScreen.reset();
        s.ScreenFolder.fill(QString());
        directory().clearHistoryEntries();
        directory().setHistoryText(QString());
        app->dir().hide();
        // Drops what was recorded during the start, so that the box counts in the tests cover the
        // click alone.
        dialogs.clear();
    }

    // Makes the folder and returns its path in native form, the form in which the tests compare it
    // with the screen's folder, the history file and the box text.
    QString messages(const QString& relative)
    {
        const QString p = Paths::native(QDir(folder()).filePath(relative));
        QDir().mkpath(p);
        return p;
    }
    void touch(const QString& folder, const QString& name)
    {
        QFile f(Paths::join(folder, name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
    // Appends to the state's list and to the screen's entries together, keeping both in the same
    // order. Order matters: DIR opens the last folder, so {a, b} leads to b.
    void setHistory(const QStringList& folders)
    {
        AppState& s = app->state();
        for (const QString& folder : folders) {
            s.FolderHistory.append(folder);
            directory().addHistoryEntry(folder);
        }
    }
    // Finds the button by object name inside the given window, so one helper serves all three
    // editors. The mouse event is delivered directly, without waiting for an event loop.
    void clickDir(EditorWindow& window)
    {
        auto* dir = window.findChild<QPushButton*>(QStringLiteral("LumoraDirectory"));
        QVERIFY(dir);
        QTest::mouseClick(dir, Qt::LeftButton);
    }
    // Reads the names the list widget holds, not the disk, so a list that was not refreshed can be
    // told from a new one.
    QStringList listed()
    {
        return app->dir().findChild<FileList*>(DirScreenNames::Files)->fileNames();
    }

    QString drive;
};

} // namespace

class TestDirButton : public QObject
{
    Q_OBJECT
private slots:
    void theButtonOnEachEditor()
    {
        DirButtonFixture fx;
        // The list type is spelled out because the three pointers have different class types, from
        // which a braced list alone could not deduce a common one.
        for (EditorWindow* w : std::initializer_list<EditorWindow*>{
                 &fx.app->main(), &fx.app->anim(), &fx.app->statics()}) {
            auto* dir = w->findChild<QPushButton*>(QStringLiteral("LumoraDirectory"));
            QVERIFY(dir);
            QCOMPARE(dir->text(), QStringLiteral("DIR"));
            QCOMPARE(Controls::colourOf(dir), Rgb::Green);
        }
    }

    void withAnEmptyHistory()
    {
        DirButtonFixture fx;
        const QString where = fx.directory().folder();
        // Set to 1 beforehand so that the 0 expected below can only come from the click.
        fx.app->state().DataChanged = 1;
        fx.clickDir(fx.app->main());
        AppState& s = fx.app->state();
        QCOMPARE(s.ActiveScreen, Screen::Main);
        // With no history folder to take, the editor's folder falls back to the bare drive.
        QCOMPARE(s.ScreenFolder[Screen::Main], fx.drive);
        QCOMPARE(s.FilePattern, QStringLiteral("*.TXT"));
        QCOMPARE(fx.directory().folder(), where); // the folder list stays
        QCOMPARE(s.LastDirScreen, std::optional(Screen::Main));
        QCOMPARE(s.DataChanged, 0);
        QVERIFY(fx.app->dir().isVisible());
        QCOMPARE(Controls::colourOf(&fx.app->dir()), Rgb::Grey);
        QCOMPARE(fx.app->dir().findChild<QLabel*>(DirScreenNames::Extension)->text(),
                 QStringLiteral("TXT"));
    }

    void onTwoEditorsInTurn()
    {
        DirButtonFixture fx;
        const QString a = fx.messages("A"), b = fx.messages("B");
        // One folder holds files for all three editors, so each list shows the selection by name.
        // The upper-case .TXT must be listed too, although the others end in .txt.
        for (const char* n :
             {"LEDGraphOne.txt", "LEDAnimOne.txt", "LEDAnimTwo.TXT", "LEDStaticOne.txt"})
            fx.touch(b, n);
        fx.setHistory({a, b});
        AppState& s = fx.app->state();

        fx.clickDir(fx.app->main());
        QCOMPARE(s.ScreenFolder[Screen::Main], b); // the last history folder
        QCOMPARE(fx.directory().folder(), b);
        QCOMPARE(fx.listed(), QStringList{"LEDGraphOne.txt"});
        QCOMPARE(s.LastDirScreen, std::optional(Screen::Main));

        // The animation screen's confirmation line is emptied and hidden first.
        auto* sendConfirm = fx.app->anim().findChild<QLabel*>("SendConfirm");
        // The click is expected to empty and hide a label of this name in the animation window, so
        // one is added there if the window has none.
        if (!sendConfirm) {
            sendConfirm = new QLabel(QStringLiteral("Sent"), &fx.app->anim());
            sendConfirm->setObjectName(QStringLiteral("SendConfirm"));
        }
        sendConfirm->show();
        auto* label7 = fx.app->anim().findChild<QLabel*>("Label7");
        QVERIFY(label7);
        fx.app->anim().show();
        label7->show();
        s.DataChanged = 1;
        fx.clickDir(fx.app->anim());
        QCOMPARE(s.ActiveScreen, Screen::Animation);
        QCOMPARE(s.ScreenFolder[Screen::Animation], b);
        QCOMPARE(fx.listed(), (QStringList{"LEDAnimOne.txt", "LEDAnimTwo.TXT"}));
        QCOMPARE(s.LastDirScreen, std::optional(Screen::Animation));
        QCOMPARE(sendConfirm->text(), QString());
        // isHidden() tells whether the label itself was hidden; isVisible() would also be false if
        // merely its window were not shown.
        QVERIFY(sendConfirm->isHidden());
        QVERIFY(label7->isHidden());
        QCOMPARE(s.DataChanged, 0);

        // The same editor again: the screen keeps its list.
        fx.touch(b, "LEDAnimThree.txt");
        // LEDAnimThree.txt is already on disk at this click, so the unchanged two names show that
        // the folder was not listed again.
        fx.clickDir(fx.app->anim());
        QCOMPARE(fx.listed(), (QStringList{"LEDAnimOne.txt", "LEDAnimTwo.TXT"}));

        // EXIT goes back to the screen last prepared.
        QTest::mouseClick(fx.app->dir().findChild<QPushButton*>(DirScreenNames::Exit),
                          Qt::LeftButton);
        QCOMPARE(s.ActiveScreen, Screen::Animation);
        QVERIFY(!fx.app->dir().isVisible());
        QCOMPARE(fx.readFile("LumoraHistory.sys"), (a + "\r\n" + b + "\r\n").toLatin1());

        fx.clickDir(fx.app->statics());
        QCOMPARE(fx.listed(), QStringList{"LEDStaticOne.txt"});
    }

    void choosingAFileReloadsTheMainScreen()
    {
        DirButtonFixture fx;
        const QString b = fx.messages("B");
        QFile f(Paths::join(b, "LEDGraphHello.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("045,030\r\n\r\n193\t; 11000001; 0\r\n\r\n");
        f.close();
        fx.setHistory({b});
        auto* label7 = fx.app->main().findChild<QLabel*>("Label7");
        QVERIFY(label7);
        fx.app->main().show();
        label7->show();

        fx.clickDir(fx.app->main());
        QVERIFY(label7->isHidden());
        LumoraDir& dir = fx.app->dir();
        // The window must be laid out and on screen before the item's rectangle is taken, or the
        // click position could miss the row.
        QVERIFY(QTest::qWaitForWindowExposed(&dir));
        auto* file1 = dir.findChild<FileList*>(DirScreenNames::Files);
        QCOMPARE(file1->fileNames(), QStringList{"LEDGraphHello.txt"});
        // visualItemRect() gives viewport coordinates, so the clicks below go to the viewport and
        // not to the list widget itself.
        const QPoint at = file1->visualItemRect(file1->item(0)).center();
        QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(file1->viewport(), Qt::LeftButton, {}, at);

        QCOMPARE(fx.app->state().SelectedPath[Screen::Main], Paths::join(b, "LEDGraphHello.txt"));
        QCOMPARE(fx.app->main().findChild<QLabel*>("SelectedFile")->text(),
                 QStringLiteral("LEDGraphHello.txt"));
        QVERIFY(!dir.isVisible());
        QVERIFY(!fx.app->errorScreen().isVisible());
        QCOMPARE(fx.readFile("LumoraHistory.sys"), (b + "\r\n").toLatin1());
    }

    void aMissingHistoryFolderOffersRetryAndCancel()
    {
        DirButtonFixture fx;
        const QString gone = fx.messages("gone");
        // Made and then removed: the path is well formed and its parent exists, but the folder
        // itself is missing.
        QVERIFY(QDir(gone).removeRecursively());
        fx.setHistory({gone});
        AppState& s = fx.app->state();
        s.DataChanged = 1;
        // Retry tries the folder again, which is still missing, so a second box appears and takes
        // Cancel. That makes two boxes.
        fx.dialogs.answers = {Answer::Retry, Answer::Cancel};
        fx.clickDir(fx.app->main());
        QCOMPARE(fx.dialogs.boxes.size(), 2);
        for (const FakeDialogs::Box& box : fx.dialogs.boxes) {
            QCOMPARE(box.icon, Icon::Exclamation);
            QCOMPARE(box.buttons, Buttons::RetryCancel);
            QCOMPARE(box.text, "Drive not ready for\r" + gone);
        }
        QCOMPARE(s.ScreenFolder[Screen::Main], fx.drive);
        QCOMPARE(s.ActionText, fx.drive);
        // After Cancel no editor counts as prepared, and DataChanged keeps its 1, unlike after a
        // successful DIR, which resets it to 0.
        QCOMPARE(s.LastDirScreen, std::optional<Screen>());
        QCOMPARE(s.DataChanged, 1);
        QVERIFY(fx.app->dir().isVisible());
        QVERIFY(!fx.app->errorScreen().isVisible());
    }

    void retryGoesOnWhenTheFolderIsBack()
    {
        DirButtonFixture fx;
        const QString later = fx.messages("later");
        QVERIFY(QDir(later).removeRecursively());
        fx.setHistory({later});
        fx.dialogs.answers = {Answer::Retry};
        // Runs while the box is up, before its answer is acted on, so the retry finds the folder
        // and its file. Hence one box and one answer are enough.
        fx.dialogs.onBox = [&](const FakeDialogs::Box&) {
            QDir().mkpath(later); // the user puts the medium in
            fx.touch(later, "LEDGraphBack.txt");
        };
        fx.clickDir(fx.app->main());
        QCOMPARE(fx.dialogs.boxes.size(), 1);
        QCOMPARE(fx.directory().folder(), later);
        QCOMPARE(fx.listed(), QStringList{"LEDGraphBack.txt"});
        QCOMPARE(fx.app->state().LastDirScreen, std::optional(Screen::Main));
    }

    void otherFailuresGoToTheErrorScreen()
    {
        DirButtonFixture fx;
        const QString locked = fx.messages("locked");
        QFile::setPermissions(locked, QFileDevice::Permissions());
        // Removing the permissions has no effect for some users and file systems. They are put
        // back before the skip so that the temporary folder can be deleted.
        if (QDir(locked).isReadable()) {
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            QSKIP("the file system lets this user read any folder");
        }
        fx.setHistory({locked});
        fx.clickDir(fx.app->main());
        // Restored before the checks, since a failing QVERIFY leaves the function at once and the
        // folder would stay locked.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QVERIFY(fx.dialogs.boxes.isEmpty());
        QVERIFY(fx.app->errorScreen().isVisible());
        QCOMPARE(fx.app->errorScreen()
                     .findChild<QLabel*>(QLatin1String(ErrorScreenNames::ErrorNumber))
                     ->text(),
                 QStringLiteral("Error number 70"));
        QVERIFY(!fx.app->dir().isVisible());
    }

    // Closed from its title bar, the screen is built again in its design state: the next DIR
    // finds the filter ticked and empty, refills the History list and lists the editor's
    // files again. EXIT only hides it, and it keeps what the user set.
    void closedByItsCloseButtonAndOpenedAgain_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<Screen>("again"); // the editor whose DIR opens it again
        QTest::addColumn<bool>("filterOn");
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QStringList>("listed");
        // The filter is ticked but empty here, so it holds nothing back and both graph files are
        // listed.
        QTest::newRow("close button, same editor")
            << true << Screen::Main << true << QString()
            << QStringList{"LEDGraphOne.txt", "LEDGraphZqx.txt"};
        QTest::newRow("close button, another editor")
            << true << Screen::Animation << true << QString() << QStringList{"LEDAnimOne.txt"};
        // The text Zq stays but the box is unticked, so LEDGraphOne.txt is listed although it does
        // not contain Zq.
        QTest::newRow("EXIT, same editor") << false << Screen::Main << false << QStringLiteral("Zq")
                                           << QStringList{"LEDGraphOne.txt", "LEDGraphZqx.txt"};
    }
    void closedByItsCloseButtonAndOpenedAgain()
    {
        QFETCH(bool, closeButton);
        QFETCH(Screen, again);
        QFETCH(bool, filterOn);
        QFETCH(QString, filterText);
        QFETCH(QStringList, listed);
        DirButtonFixture fx;
        const QString b = fx.messages("B");
        for (const char* n : {"LEDGraphOne.txt", "LEDGraphZqx.txt", "LEDAnimOne.txt"})
            fx.touch(b, n);
        fx.setHistory({b});
        // This reference stays in use after close(): the window object lives on while its controls
        // are rebuilt. The controls are therefore looked up again each time and never kept in a
        // pointer.
        LumoraDir& dir = fx.app->dir();
        fx.clickDir(fx.app->main());
        dir.findChild<QCheckBox*>(DirScreenNames::Filter)->setChecked(false);
        QTest::keyClicks(dir.findChild<QLineEdit*>(DirScreenNames::FilterText),
                         QStringLiteral("Zq"));
        dir.findChild<QLineEdit*>(DirScreenNames::NewName)->setText(QStringLiteral("LEDGraphNew"));
        if (closeButton)
            QVERIFY(dir.close());
        else
            QTest::mouseClick(dir.findChild<QPushButton*>(DirScreenNames::Exit), Qt::LeftButton);
        QVERIFY(!dir.isVisible());
        // Exactly one filter box means the rebuild replaced the old controls instead of adding a
        // second set beside them.
        QCOMPARE(fx.app->dir().findChildren<QCheckBox*>(DirScreenNames::Filter).size(), 1);

        // The windows must stand in the order in which Screen indexes them, so that
        // Screen::Animation picks the animation editor.
        PerScreen<EditorWindow*> editors{&fx.app->main(), &fx.app->anim(), &fx.app->statics()};
        fx.clickDir(*editors[again]);
        QVERIFY(dir.isVisible());
        QCOMPARE(dir.findChild<QCheckBox*>(DirScreenNames::Filter)->isChecked(), filterOn);
        QCOMPARE(dir.findChild<QLineEdit*>(DirScreenNames::FilterText)->text(), filterText);
        // The name typed above is gone after the close button and still there after EXIT, so
        // emptiness equals closeButton in each row.
        QCOMPARE(dir.findChild<QLineEdit*>(DirScreenNames::NewName)->text().isEmpty(), closeButton);
        // A count of 1 shows that the History list was refilled without doubling its single
        // folder.
        QCOMPARE(dir.findChild<QComboBox*>(DirScreenNames::History)->count(), 1);
        QCOMPARE(dir.findChild<QComboBox*>(DirScreenNames::History)->itemText(0), b);
        QCOMPARE(Controls::colourOf(&dir), Rgb::Grey);
        QCOMPARE(fx.listed(), listed);
        QCOMPARE(fx.app->state().LastDirScreen, again);
    }
};

// Creates the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDirButton)
#include "tst_dirbutton.moc"
