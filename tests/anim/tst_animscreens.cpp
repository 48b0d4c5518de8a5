#include "AnimFixture.h"

#include "editor/EditorPart.h"
#include "files/DirScreenNames.h"
#include "files/FileList.h"
#include "files/FolderList.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"

#include <QSignalSpy>

// The animation editor with the other screens: the directory screen that chooses its file
// and reloads it, and leaving the program with its changes unsaved.
class TestAnimScreens : public QObject
{
    Q_OBJECT
private slots:
    // DIR clears SendConfirm, DataChanged and the reminder; a double-click on a file runs
    // Reload File for this screen.
    void directoryScreenReloadsTheAnimation()
    {
        AnimFixture f;
        f.writeFile("LEDAnimDir.txt", animLines(10, "1000000"));
        f.child<QLabel>("SendConfirm")->setText(QStringLiteral("Rate sent"));
        f.child<QLabel>("SendConfirm")->show();
        f.click(244);
        QVERIFY(f.shown("Label7"));

        f.press("LumoraDirectory");
        QCOMPARE(f.caption("SendConfirm"), QString());
        QVERIFY(!f.shown("SendConfirm"));
        QCOMPARE(f.state().DataChanged, 0);
        QVERIFY(!f.shown("Label7"));
        QCOMPARE(f.state().ActiveScreen, Screen::Animation);

        LumoraDir& dir = f.app->dir();
        emit findControl<FolderList>(dir, DirScreenNames::Folders)->folderChosen(f.folder());
        auto* file1 = findControl<FileList>(dir, DirScreenNames::Files);
        QCOMPARE(file1->fileNames(), QStringList{"LEDAnimDir.txt"});
        const QPoint at = file1->visualItemRect(file1->item(0)).center();
        QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(file1->viewport(), Qt::LeftButton, {}, at);

        QVERIFY(!dir.isVisible());
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("LEDAnimDir.txt"));
        const ColumnDots topOnly{true, false, false, false, false, false, false};
        for (int j = 0; j < 10; ++j)
            QCOMPARE(f.frameColumn(j), topOnly);
        QVERIFY(!f.lit(244)); // Frame 7 keeps the edit the file does not reach
        QCOMPARE(int(f.state().AnimColumnBytes[9]), 1);
        QCOMPARE(int(f.state().AnimColumnBytes[10]), 0);
        QCOMPARE(f.errorNumber(), QString());
    }

    // A cell clicked on the animation screen, then the main window closed: Yes saves the
    // animation, where the changes are held, and the program ends once.
    void leavingSavesTheAnimation()
    {
        AnimFixture f;
        f.choose("LEDAnimLeave.txt");
        f.click(0);
        QVERIFY(f.app->part(Screen::Animation).holdsChanges());
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);
        f.dialogs.answers = {Answer::Yes};
        f.app->main().close();
        QCOMPARE(quit.count(), 1);
        const QByteArray file = f.readFile("LEDAnimLeave.txt");
        QVERIFY2(file.startsWith("191\t; 10111111; 0\r\n255\t; 11111111; 1\r\n"), file.constData());
        QCOMPARE(file.count("\r\n"), 35);
        QCOMPARE(f.state().DataChanged, 0);
        QVERIFY(!f.app->part(Screen::Animation).holdsChanges());
    }

    // Leaving with no file chosen for the animation: the save cannot happen, so the program
    // stays open and the frames are kept.
    void leavingWithoutAFileKeepsTheProgram()
    {
        AnimFixture f;
        f.click(0);
        QSignalSpy quit(f.app.get(), &Lumora::quitRequested);
        f.dialogs.answers = {Answer::Yes};
        f.app->anim().close();
        QCOMPARE(quit.count(), 0);
        QVERIFY(f.anim().isVisible());
        QVERIFY(!f.lit(0));
        QCOMPARE(f.state().DataChanged, 1);
    }
};

QTEST_MAIN(TestAnimScreens)
#include "tst_animscreens.moc"
