/*
 * Drives the directory screen through its own child widgets and checks what follows in the
 * application state, the labels, the error reports and the history file. A test builds a
 * DirFixture, creates files on disk, sets the pattern and active screen in the state, and then
 * calls setFolder. Refresh or dirshow usually comes before the file list is read. Choosing a file
 * passes through the state to RecordingClient, whose answer decides whether the screen closes.
 * Folder history gathers in memory while folders are visited and is written to disk when the
 * screen is left.
 */
#include "DirFixture.h"

#include "files/DirScreenNames.h"
#include "files/DirectoryClient.h"
#include "files/DriveBox.h"
#include "files/FileList.h"
#include "files/FolderList.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records what the directory screen asks of the editor it serves.
class RecordingClient : public DirectoryClient
{
public:
    // The state is held by reference, so it must outlive the client. The tests declare the fixture
    // first, which means it is destroyed last.
    explicit RecordingClient(AppState& s) : state(s) {}
    bool reloadFile() override
    {
        // The path is read at the moment of the call, so a correct entry also proves that the
        // screen stored SelectedPath before it asked the editor to load.
        reloaded.append(state.SelectedPath[state.ActiveScreen]);
        return loads;
    }
    void setReminderShown(bool shown) override { reminder.append(shown); }
    AppState& state;
    QStringList reloaded;
    QList<bool> reminder;
    // The answer reloadFile gives. Setting it to false before the click plays an editor that
    // cannot load the file.
    bool loads = true;
};

// Only the row's text is trimmed, so pass the bare name. The first match from the top is returned
// and still belongs to the list; nullptr means no row has that name.
QListWidgetItem* itemNamed(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().trimmed() == text)
            return list->item(i);
    return nullptr;
}

// Show the window and wait until it is exposed before calling this. A failed check in here returns
// from the helper only, so the calling test runs on with the failure already recorded.
void clickItem(QListWidget* list, const QString& text, bool twice = false)
{
    QListWidgetItem* item = itemNamed(list, text);
    QVERIFY2(item, qPrintable(text));
    // The row's rectangle is in viewport coordinates, so a row scrolled out of sight would put the
    // click outside the viewport.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A double-click is a click and then the second press, as the user makes it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name without that ending.
class TestDirScreen : public QObject
{
    Q_OBJECT
private slots:
    void listing_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<bool>("filterOn");
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("listed");
        // The order is part of the check. Digits compare by value, so 9 comes before 10, and case
        // is ignored, so the lower-case ledgraphwave.TXT sorts after Clock instead of apart from
        // the others.
        const QStringList allGraph{"LEDGraph9.txt", "LEDGraph10.txt", "LEDGraphClock.txt",
                                   "ledgraphwave.TXT"};
        QTest::newRow("filter on, no text: prefix and .TXT in any case")
            << Screen::Main << true << ""
            << "*.TXT" << allGraph;
        // LEDGraphClock2.txt.bak contains the text too, but its ending does not fit *.TXT, so one
        // name is left.
        QTest::newRow("filter text, case ignored") << Screen::Main << true << "cLoCk"
                                                   << "*.TXT" << QStringList{"LEDGraphClock.txt"};
        QTest::newRow("filter off ignores the text") << Screen::Main << false << "clock"
                                                     << "*.TXT" << allGraph;
        // With the ending * the .bak file joins the list, while LEDAnimClock.txt,
        // LEDStatichello.txt and notes.txt stay out because the screen's prefix still applies.
        QTest::newRow("after a drive change the ending is *")
            << Screen::Main << true << ""
            << "*"
            << QStringList{"LEDGraph9.txt", "LEDGraph10.txt", "LEDGraphClock.txt",
                           "LEDGraphClock2.txt.bak", "ledgraphwave.TXT"};
        QTest::newRow("animation screen") << Screen::Animation << true << "Clock"
                                          << "*.TXT" << QStringList{"LEDAnimClock.txt"};
        QTest::newRow("static screen") << Screen::Static << true << ""
                                       << "*.TXT" << QStringList{"LEDStatichello.txt"};
        // The question mark stands for one character, and the text may sit anywhere after the
        // prefix: "10" in LEDGraph10.txt fits ?0, while LEDGraph9.txt has no 0 at all.
        QTest::newRow("question mark") << Screen::Main << true << "?0"
                                       << "*.TXT" << QStringList{"LEDGraph10.txt"};
    }
    void listing()
    {
        QFETCH(Screen, screen);
        QFETCH(bool, filterOn);
        QFETCH(QString, filterText);
        QFETCH(QString, ending);
        QFETCH(QStringList, listed);
        DirFixture fx;
        const QString f = fx.folder("msgs");
        for (const char* n :
             {"LEDGraphClock.txt", "ledgraphwave.TXT", "LEDGraphClock2.txt.bak", "LEDAnimClock.txt",
              "LEDAnimwave.txt", "LEDStatichello.txt", "LEDGraph10.txt", "LEDGraph9.txt",
              ".LEDGraphHidden.txt", "notes.txt"})
            fx.touch(f, n);
        fx.folder("msgs/LEDGraphFolder.txt"); // a folder is not a file
        fx.state.ActiveScreen = screen;
        // The ending comes from the row and is in place before the folder is set; the prefix
        // follows from the active screen.
        fx.state.FilePattern = ending;
        QVERIFY(fx.screen().setFolder(f, nullptr));

        auto* filter = fx.find<QCheckBox>(DirScreenNames::Filter);
        QVERIFY(filter->isChecked());
        // A check box answers only on its indicator and label, and a click without a position
        // lands in the middle of the widget, which may be empty space. Six pixels from the left
        // edge hits the indicator.
        if (!filterOn)
            QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(6, filter->height() / 2));
        QCOMPARE(filter->isChecked(), filterOn);
        QTest::keyClicks(fx.find<QLineEdit>(DirScreenNames::FilterText), filterText);
        // The list is read only after Refresh, when the check box and the typed text both have
        // their final values.
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Refresh), Qt::LeftButton);
        QCOMPARE(fx.find<FileList>(DirScreenNames::Files)->fileNames(), listed);
        QVERIFY(fx.errors.reports.isEmpty());
    }

    // Files whose names are not valid UTF-8 cannot be listed; the screen says how many of
    // those that match the pattern it left out.
    void namesThatCannotBeReadAreCounted()
    {
        DirFixture fx;
        const QString f = fx.folder("msgs");
        fx.touch(f, "LEDGraphA.txt");
        const QByteArray raw = QFile::encodeName(f) + '/';
        // The byte FF never occurs in UTF-8, and C3 must be followed by a continuation byte, which
        // "(" is not. The first two names fit LEDGraph*.TXT and the third does not, so the file
        // count below is 2, not 3.
        const QList<QByteArray> bad{"LEDGraph\xFF.txt", "LEDGraph\xC3(.TXT", "other\xFF.txt"};
        for (const QByteArray& name : bad) {
            // A QString cannot carry these bytes to the file system unchanged, so the files are
            // made, and later removed, with the POSIX calls.
            const int fd = ::open((raw + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // Folders are counted whatever their name: this one does not fit the file pattern and is
        // still the 1 in the message.
        QCOMPARE(::mkdir((raw + "sub\xFF").constData(), 0755), 0);
        fx.state.ActiveScreen = Screen::Main;
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Refresh), Qt::LeftButton);
        auto* list = fx.find<FileList>(DirScreenNames::Files);
        QCOMPARE(list->fileNames(), QStringList{"LEDGraphA.txt"});
        QCOMPARE(list->unreadableNames(), 2);
        // The label joins two counts, one from the file list and one from the folder list.
        QCOMPARE(fx.find<QLabel>(DirScreenNames::UnreadNames)->text(),
                 QStringLiteral("2 files and 1 folder here are not listed: their names are not "
                                "valid UTF-8 text, so they cannot be read. Rename them to use "
                                "them."));
        QCOMPARE(fx.find<FolderList>(DirScreenNames::Folders)->unreadableNames(), 1);
        QVERIFY(fx.errors.reports.isEmpty());

        // Removing the bad files one at a time walks through the wordings: 2 files and 1 folder,
        // then 1 file and 1 folder, still with "are", and at last the folder alone, where verb and
        // pronouns turn singular.
        QCOMPARE(::unlink((raw + bad.at(1)).constData()), 0);
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Refresh), Qt::LeftButton);
        QCOMPARE(fx.find<QLabel>(DirScreenNames::UnreadNames)->text(),
                 QStringLiteral("1 file and 1 folder here are not listed: their names are not "
                                "valid UTF-8 text, so they cannot be read. Rename them to use "
                                "them."));
        QCOMPARE(::unlink((raw + bad.at(0)).constData()), 0);
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Refresh), Qt::LeftButton);
        QCOMPARE(fx.find<QLabel>(DirScreenNames::UnreadNames)->text(),
                 QStringLiteral("1 folder here is not listed: its name is not valid UTF-8 text, "
                                "so it cannot be read. Rename it to use it."));
        // Another folder with none.
        QVERIFY(fx.screen().setFolder(fx.folder("plain"), nullptr));
        // No Refresh is clicked here: setFolder by itself must clear the message left by the
        // folder before.
        QCOMPARE(fx.find<QLabel>(DirScreenNames::UnreadNames)->text(), QString());
    }

    void refreshShowsTheScreenState()
    {
        DirFixture fx;
        const QString f = fx.folder("A");
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        // A text that differs from the folder, so the last check passes only if Refresh replaces
        // it.
        fx.screen().setHistoryText("elsewhere");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Refresh), Qt::LeftButton);
        // The label shows the pattern's ending without the star and dot: *.TXT becomes TXT.
        QCOMPARE(fx.find<QLabel>(DirScreenNames::Extension)->text(), QStringLiteral("TXT"));
        QCOMPARE(fx.find<QLabel>(DirScreenNames::HardDrive)->text(),
                 "Hard Drive = " + Paths::driveShortName(fx.state.DefaultDrive));
        // With no file selected the label keeps its bare heading, and the selected file box is
        // empty.
        QCOMPARE(fx.find<QLabel>(DirScreenNames::FileBytes)->text(),
                 QStringLiteral("File bytes = "));
        QCOMPARE(fx.find<QLineEdit>(DirScreenNames::SelectedFile)->text(), QString());
        QCOMPARE(Controls::colourOf(&fx.window), Rgb::Grey);
        // A folder on the hard drive becomes the History box text.
        QCOMPARE(fx.screen().historyText(), f);
    }

    void recordingAndLeaving()
    {
        DirFixture fx;
        const QString a = fx.folder("A"), b = fx.folder("B");
        // B is visited twice but counted once, so three visits give two entries. The second visit
        // still makes B the default path and the History box text.
        for (const QString& f : {b, a, b})
            QVERIFY(fx.screen().setFolder(f, nullptr));
        QCOMPARE(fx.state.FolderHistory.size(), 2);
        QCOMPARE(fx.state.DefaultPath, b);
        QCOMPARE(fx.screen().historyText(), b);
        // The drive root itself is never recorded.
        QVERIFY(fx.screen().setFolder(fx.state.DefaultDrive, nullptr));
        QCOMPARE(fx.state.FolderHistory.size(), 2);
        // The root is kept out of the history, yet it does become the default path.
        QCOMPARE(fx.state.DefaultPath, fx.state.DefaultDrive);

        fx.state.LastDirScreen = Screen::Animation;
        fx.state.ActiveScreen = Screen::Animation;
        fx.window.show();
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Exit), Qt::LeftButton);
        // The file holds one folder to a line, in Latin-1, each line ended by CR LF. A comes
        // before B although B was visited first, and after leaving the state and the combo box
        // show that same order.
        QCOMPARE(fx.historyFile(), (a + "\r\n" + b + "\r\n").toLatin1());
        QCOMPARE(fx.state.FolderHistory.size(), 2);
        QCOMPARE(fx.state.FolderHistory[0], a);
        QCOMPARE(fx.state.FolderHistory[1], b);
        auto* combo = fx.find<QComboBox>(DirScreenNames::History);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), a);
        QCOMPARE(fx.screen().historyText(), b); // the kept text, put back
        QVERIFY(!fx.window.isVisible());
        QCOMPARE(fx.state.ActiveScreen, Screen::Animation);
        QVERIFY(fx.errors.reports.isEmpty());
    }

    // Exit is pressed without dirshow having run. LastDirScreen then names no screen to go back
    // to, so the active screen must stay as it was.
    void leavingKeepsTheServedScreenBeforeAnyDir()
    {
        DirFixture fx;
        fx.state.ActiveScreen = Screen::Static;
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Exit), Qt::LeftButton);
        QCOMPARE(fx.state.ActiveScreen, Screen::Static); // LastDirScreen is still -1
        // The screen stands in the start-up folder, which is recorded on the way out.
        QCOMPARE(fx.historyFile(), (Paths::native(fx.services.startupFolder) + "\r\n").toLatin1());
    }

    void leavingReportsAHistoryFileThatCannotBeWritten()
    {
        DirFixture fx;
        QVERIFY(QDir(fx.services.startupFolder).mkdir("LumoraHistory.sys")); // a folder in its way
        QVERIFY(fx.screen().setFolder(fx.folder("A"), nullptr));
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Exit), Qt::LeftButton);
        QCOMPARE(fx.errors.reports.size(), 1);
        QCOMPARE(fx.errors.reports[0].actionText,
                 Paths::join(fx.services.startupFolder, "LumoraHistory.sys"));
        // The failed write costs only the file: the folder stays in the history held in memory.
        QCOMPARE(fx.state.FolderHistory.size(), 1);
    }

    void nothingIsRecordedWhenTheHardDriveIsAFolder()
    {
        DirFixture fx;
        fx.state.DefaultDrive = fx.folder(); // line 1 of the settings held a folder
        // This path and the History text below are markers. With a DefaultDrive that is not a
        // drive root, setFolder still succeeds but must leave both markers and the history alone.
        fx.state.DefaultPath = "untouched";
        fx.screen().setHistoryText("kept");
        QVERIFY(fx.screen().setFolder(fx.folder("A"), nullptr));
        QCOMPARE(fx.state.FolderHistory.size(), 0);
        QCOMPARE(fx.screen().historyText(), QStringLiteral("kept"));
        QCOMPARE(fx.state.DefaultPath, QStringLiteral("untouched"));
    }

    void aTwentyFirstFolderTakesThePlaceOfTheFirst()
    {
        DirFixture fx;
        QStringList folders;
        // The number is padded to two digits, F01 to F21, so the order by name is also the order
        // of creation.
        for (int i = 1; i <= 21; ++i)
            folders.append(fx.folder(QStringLiteral("F%1").arg(i, 2, 10, QChar(u'0'))));
        for (const QString& f : folders)
            QVERIFY(fx.screen().setFolder(f, nullptr));
        QCOMPARE(fx.state.FolderHistory.size(), 20);
        QCOMPARE(fx.screen().historyEntryCount(), 20);
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Exit), Qt::LeftButton);
        const QList<QByteArray> lines = fx.historyFile().split('\n');
        // Splitting at LF leaves the CR at the end of each piece, which is why the lines compared
        // below end in \r.
        QCOMPARE(lines.size(), 21); // 20 lines and the empty rest after the last LF
        // F01 has dropped out, so the file starts with F02, which is index 1 in folders, and its
        // twentieth line is F21, index 20.
        QCOMPARE(lines.first(), folders.at(1).toLatin1() + '\r');
        QCOMPARE(lines.at(19), folders.at(20).toLatin1() + '\r');
    }

    void aFolderLatin1CannotSpellIsNotRecorded()
    {
        DirFixture fx;
        // Capital omega is U+03A9, beyond U+00FF where Latin-1 ends, so the history file could not
        // hold the name. The folder can still be opened; it is just not recorded.
        QVERIFY(fx.screen().setFolder(fx.folder(QString::fromUtf8("\u03a9mega")), nullptr));
        QCOMPARE(fx.state.FolderHistory.size(), 0);
    }

    void setFolderRefusesWhatIsNoFolder_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << "no/such";
        QTest::newRow("a file") << "file.txt";
        QTest::newRow("empty") << "";
    }
    void setFolderRefusesWhatIsNoFolder()
    {
        QFETCH(QString, relative);
        DirFixture fx;
        fx.touch(fx.folder(), "file.txt");
        const QString before = fx.screen().folder();
        AppError error;
        // The empty case is passed as a null string, because joining an empty name to the work
        // folder would give a path that is no longer empty.
        QVERIFY(!fx.screen().setFolder(relative.isEmpty() ? QString() : fx.work.filePath(relative),
                                       &error));
        QCOMPARE(error.number, ErrorNumber::PathNotFound);
        QVERIFY(!error.description.isEmpty());
        // A refused folder leaves the screen standing where it was.
        QCOMPARE(fx.screen().folder(), before);
    }

    void fileClickShowsDetails()
    {
        DirFixture fx;
        const QString f = fx.folder("A");
        fx.touch(f, "LEDGraphA.txt", "0123456789");
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        // dirshow fills the file list with the pattern set above, so the row exists before it is
        // clicked.
        QVERIFY(fx.screen().dirshow(nullptr));
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        clickItem(fx.find<FileList>(DirScreenNames::Files), "LEDGraphA.txt");
        QCOMPARE(fx.find<QLineEdit>(DirScreenNames::SelectedFile)->text(),
                 QStringLiteral("LEDGraphA.txt"));
        const QFileInfo info(Paths::join(f, "LEDGraphA.txt"));
        // The label gives the modification time in the locale's short format and then the size;
        // the ten digits written above make 10 bytes. The time is read back from the file, so the
        // check does not depend on the clock.
        QCOMPARE(fx.find<QLabel>(DirScreenNames::FileBytes)->text(),
                 QLocale().toString(info.lastModified(), QLocale::ShortFormat) + " 10 bytes");
        QVERIFY(fx.errors.reports.isEmpty());
        QVERIFY(fx.state.ActionText.isEmpty());
    }

    // Follows one choice to its end: the path, name, folder and size go into the state for the
    // active screen, the client is asked to load once, the window closes and the history is
    // written.
    void doubleClickChoosesTheFile()
    {
        DirFixture fx;
        RecordingClient client(fx.state);
        fx.screen().setClient(Screen::Animation, &client);
        const QString f = fx.folder("Anim");
        fx.touch(f, "LEDAnimWave.txt", "0123456789\r\n");
        fx.state.LastDirScreen = Screen::Animation;
        fx.state.ActiveScreen = Screen::Animation;
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        QVERIFY(fx.screen().dirshow(nullptr));
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        clickItem(fx.find<FileList>(DirScreenNames::Files), "LEDAnimWave.txt", true);

        const QString full = Paths::join(f, "LEDAnimWave.txt");
        QCOMPARE(fx.state.SelectedPath[Screen::Animation],
                 full); // case kept where the file system keeps it
        QVERIFY(QFile::exists(fx.state.SelectedPath[Screen::Animation]));
        QCOMPARE(fx.state.SelectedName[Screen::Animation], QStringLiteral("LEDAnimWave.txt"));
        QCOMPARE(fx.state.ScreenFolder[Screen::Animation], f);
        // The file holds 12 bytes, ten digits and a CR LF, but the stored size is 10: the closing
        // line end is not counted.
        QCOMPARE(fx.state.SelectedBytes[Screen::Animation], QStringLiteral("10"));
        QCOMPARE(client.reloaded, QStringList{full});
        QVERIFY(!fx.window.isVisible());
        QCOMPARE(fx.historyFile(), (f + "\r\n").toLatin1());
        // Only the active screen's slot changes; the other screens keep their own selection.
        QCOMPARE(fx.state.SelectedPath[Screen::Main], NoFileSelectedYet);
        QVERIFY(fx.errors.reports.isEmpty());
    }

    void aFileTheEditorCannotLoadKeepsTheScreenOpen()
    {
        DirFixture fx;
        RecordingClient client(fx.state);
        client.loads = false;
        fx.screen().setClient(Screen::Main, &client);
        const QString f = fx.folder("A");
        fx.touch(f, "LEDGraphBad.txt", "x\r\n");
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        QVERIFY(fx.screen().dirshow(nullptr));
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        clickItem(fx.find<FileList>(DirScreenNames::Files), "LEDGraphBad.txt", true);
        QCOMPARE(client.reloaded, QStringList{Paths::join(f, "LEDGraphBad.txt")});
        // Another file can be chosen; nothing was recorded in the history.
        QVERIFY(fx.window.isVisible());
        // The history file is written on leaving, and a refused load does not leave the screen.
        QCOMPARE(fx.historyFile(), QByteArray("<missing>"));
    }

    void doubleClickOnAFileThatHasGone()
    {
        DirFixture fx;
        RecordingClient client(fx.state);
        fx.screen().setClient(Screen::Main, &client);
        const QString f = fx.folder("A");
        fx.touch(f, "LEDGraphGone.txt");
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        QVERIFY(fx.screen().dirshow(nullptr));
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        // The file is removed after the list was filled, so its row is still there to be clicked.
        QVERIFY(QFile::remove(Paths::join(f, "LEDGraphGone.txt")));
        clickItem(fx.find<FileList>(DirScreenNames::Files), "LEDGraphGone.txt", true);
        QVERIFY(!fx.errors.reports.isEmpty());
        // A double-click starts with a single click, which may report the lost file as well, so
        // the last report is checked and not their number.
        QCOMPARE(fx.errors.reports.last().error.number, ErrorNumber::FileNotFound);
        QCOMPARE(fx.errors.reports.last().actionText, Paths::join(f, "LEDGraphGone.txt"));
        QVERIFY(client.reloaded.isEmpty());
        QVERIFY(fx.window.isVisible());
        // The name stays selected after the failure, while the editor is not asked and the window
        // stays open.
        QCOMPARE(fx.state.SelectedName[Screen::Main], QStringLiteral("LEDGraphGone.txt"));
    }

    void aFileInTheRootFolderHasOneSeparator()
    {
        DirFixture fx;
        const QString root = Paths::systemDriveRoot();
        QVERIFY(fx.screen().setFolder(root, nullptr));
        QCOMPARE(fx.screen().fileListFolder(), root);
        // No such file: the report names the full path that was built.
        QVERIFY(!fx.screen().chooseFile("LEDGraphNoSuchFile.txt"));
        QCOMPARE(fx.errors.reports.size(), 1);
        // The root already ends in a separator, so plain joining gives the expected path; a second
        // separator would make the comparison fail.
        QCOMPARE(fx.errors.reports[0].actionText, root + "LEDGraphNoSuchFile.txt");
        // The path is stored before the choice fails, so it is in the state even though chooseFile
        // returned false.
        QCOMPARE(fx.state.SelectedPath[Screen::Main], root + "LEDGraphNoSuchFile.txt");
    }

    void fullPathMessage()
    {
        DirFixture fx;
        fx.state.ActiveScreen = Screen::Static;
        // The file need not exist: the message only repeats the path stored for the active screen.
        fx.state.SelectedPath[Screen::Static] = "/x/LEDStaticA.txt";
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        QTest::mouseDClick(fx.find<QLineEdit>(DirScreenNames::SelectedFile), Qt::LeftButton);
        // The order counts: the beep comes before the box.
        QCOMPARE(fx.dialogs.events, (QStringList{"beep", "box"}));
        QCOMPARE(fx.dialogs.boxes[0].icon, Icon::Information);
        QCOMPARE(fx.dialogs.lastText(), QStringLiteral("Full path name = \r\r/x/LEDStaticA.txt"));
    }

    void folderListOpensFolders()
    {
        DirFixture fx;
        const QString f = fx.folder("A");
        fx.folder("A/sub2");
        fx.folder("A/sub10");
        fx.folder("A/.hidden");
        fx.touch(fx.folder("A/sub10"), "LEDGraphIn10.txt");
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        QVERIFY(fx.screen().dirshow(nullptr));
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        auto* dir1 = fx.find<FolderList>(DirScreenNames::Folders);
        QStringList shown;
        for (int i = 0; i < dir1->count(); ++i)
            shown.append(dir1->item(i)->text().trimmed());
        // The rows above are the folders leading down to A, and their number depends on where the
        // work folder lies, so only the last three are compared. sub2 comes before sub10 by value,
        // and .hidden would push A out of these three if it were listed.
        QCOMPARE(shown.mid(shown.size() - 3), (QStringList{"A", "sub2", "sub10"}));

        clickItem(dir1, "sub10", true);
        QCOMPARE(fx.screen().folder(), Paths::join(f, "sub10"));
        QCOMPARE(fx.screen().fileListFolder(), Paths::join(f, "sub10"));
        QCOMPARE(fx.find<FileList>(DirScreenNames::Files)->fileNames(),
                 QStringList{"LEDGraphIn10.txt"});

        // Enter opens the current folder here, and does not press Make File.
        fx.find<QLineEdit>(DirScreenNames::NewName)->setText("clock");
        dir1->setFocus();
        // The screen now stands in sub10, so the row for A is its parent and Enter must move one
        // level up.
        dir1->setCurrentItem(itemNamed(dir1, "A"));
        QTest::keyClick(dir1, Qt::Key_Return);
        QCOMPARE(fx.screen().folder(), f);
        // The new name is filled in, so an Enter that reached Make File would leave a file behind.
        // Both folders are searched because the current folder changes during the key press.
        QVERIFY(!QFile::exists(Paths::join(f, "LEDgraphicclock.txt")));
        QVERIFY(!QFile::exists(Paths::join(Paths::join(f, "sub10"), "LEDgraphicclock.txt")));
    }

    // A change of folder reads the folder once for both lists: the folder list shows the new
    // folder's own sub-folders, in natural order, and the file list its files.
    void aChangeOfFolderListsItsSubfoldersAndFiles()
    {
        DirFixture fx;
        const QString a = fx.folder("A");
        fx.folder("A/old");
        const QString b = fx.folder("B");
        fx.folder("B/Deep10");
        fx.folder("B/deep9");
        fx.folder("B/.hidden");
        fx.touch(b, "LEDGraphB.txt");
        // A folder whose name fits the file pattern must appear among the folders and not among
        // the files.
        QVERIFY(QDir(b).mkdir("LEDGraphFolder.txt"));
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setFolder(a, nullptr));
        QVERIFY(fx.screen().setFolder(b, nullptr));
        auto* dir1 = fx.find<FolderList>(DirScreenNames::Folders);
        QStringList shown;
        for (int i = 0; i < dir1->count(); ++i)
            shown.append(dir1->item(i)->text().trimmed());
        // Comparing four rows from B downwards also shows that A's sub-folder "old" has gone.
        // Ignoring case puts deep9 before Deep10, where a plain character sort would put the
        // capital first.
        QCOMPARE(shown.mid(shown.size() - 4),
                 (QStringList{"B", "deep9", "Deep10", "LEDGraphFolder.txt"}));
        QCOMPARE(dir1->path(), b);
        QCOMPARE(fx.find<FileList>(DirScreenNames::Files)->fileNames(),
                 QStringList{"LEDGraphB.txt"});
        QVERIFY(fx.errors.reports.isEmpty());
    }

    void historyChoiceMovesThere()
    {
        DirFixture fx;
        const QString a = fx.folder("A"), b = fx.folder("B");
        fx.touch(b, "LEDGraphB.txt");
        fx.screen().addHistoryEntry(a);
        fx.screen().addHistoryEntry(b);
        fx.state.FilePattern = "*.TXT";
        auto* combo = fx.find<QComboBox>(DirScreenNames::History);
        // The combo box sends this signal when the user picks an entry, not when code sets the
        // index, so the test sends it itself. Index 1 is B, the second entry added.
        emit combo->activated(1);
        QCOMPARE(fx.screen().folder(), b);
        QCOMPARE(fx.state.DefaultPath, b);
        QCOMPARE(fx.find<FileList>(DirScreenNames::Files)->fileNames(),
                 QStringList{"LEDGraphB.txt"});
        QVERIFY(fx.errors.reports.isEmpty());
    }

    void driveChange()
    {
        // A shared memory mount serves as the second volume; where it is not a writable drive root
        // the test is skipped.
        const QString other = QStringLiteral("/dev/shm");
        if (!Paths::isDriveRoot(other) || !QFileInfo(other).isWritable())
            QSKIP("needs a second mounted volume");
        DirFixture fx;
        const QString a = fx.folder("A");
        QVERIFY(fx.screen().setFolder(a, nullptr));
        fx.drives.list = {fx.state.DefaultDrive, other};
        fx.state.FilePattern = "*.TXT";
        QVERIFY(fx.screen().setDrive(other, nullptr));
        QCOMPARE(fx.screen().drive(), other);
        QCOMPARE(fx.screen().folder(), other);
        // A change of drive resets the ending to *, so files of other endings are listed from then
        // on.
        QCOMPARE(fx.state.FilePattern, QStringLiteral("*"));
        QCOMPARE(fx.find<QLabel>(DirScreenNames::Extension)->text(), QStringLiteral("*"));
        // The one entry is A, recorded before the change of drive.
        QCOMPARE(fx.state.FolderHistory.size(), 1); // nothing off the hard drive is recorded
        // Back on the hard drive, the folder list returns to the History box folder.
        QVERIFY(fx.screen().setDrive(fx.state.DefaultDrive, nullptr));
        QCOMPARE(fx.screen().folder(), a);
        QVERIFY(fx.errors.reports.isEmpty());
        QVERIFY(fx.state.ActionText.isEmpty());
    }

    void aDriveThatHasGoneIsReportedAndPutBack()
    {
        DirFixture fx;
        // The second root does not exist, so it can be offered in the list but not opened.
        fx.drives.list = {fx.state.DefaultDrive, "/no/such/volume"};
        auto* drive1 = fx.find<QComboBox>(DirScreenNames::Drives);
        fx.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        fx.find<DriveBox>(DirScreenNames::Drives)->reloadRoots(); // as opening its list does
        const int index = drive1->findText("/no/such/volume");
        QVERIFY(index >= 0);
        emit drive1->activated(index);
        QCOMPARE(fx.errors.reports.size(), 1);
        QCOMPARE(fx.errors.reports[0].error.number, ErrorNumber::PathNotFound);
        // A failed drive change is reported with a fixed phrase as its action text, where a failed
        // file choice gives the file's path.
        QCOMPARE(fx.errors.reports[0].actionText, QStringLiteral("Problem Trying to Change Drive"));
        // Both the box and the screen must return to the old drive, or the box would name a drive
        // the screen is not on.
        QCOMPARE(drive1->currentText(), Paths::driveOf(fx.state.DefaultDrive));
        QCOMPARE(fx.screen().drive(), Paths::driveOf(fx.state.DefaultDrive));
    }

    void setDriveRefusesNoDrive()
    {
        DirFixture fx;
        AppError error;
        QVERIFY(!fx.screen().setDrive(QString(), &error));
        // No drive at all has its own error number, apart from the PathNotFound given for a drive
        // that does not exist.
        QCOMPARE(error.number, ErrorNumber::DeviceUnavailable);
        QVERIFY(fx.screen().setDrive(fx.state.DefaultDrive, &error)); // unchanged: nothing runs
        // A direct call hands its failure to the caller through the error argument and adds
        // nothing to the reports.
        QVERIFY(fx.errors.reports.isEmpty());
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestDirScreen)
#include "tst_dirscreen.moc"
