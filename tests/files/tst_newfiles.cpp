/*
 * Works the folder window as a user would, through the box for a new name and the buttons, and
 * checks what Make File and NOTES leave behind. Each test has its own DirFixture, whose dialogs,
 * errors and editor members keep a record of message boxes, reported failures and files handed to
 * the text editor. A test first sets up the folder and the state, then types and clicks, and at
 * the end compares the files on disk, the state and those records.
 */
#include "DirFixture.h"

#include "files/DirScreenNames.h"
#include "files/FileList.h"

#include <QLineEdit>
#include <QPushButton>

class TestNewFiles : public QObject
{
    Q_OBJECT
private slots:
    void makeFile_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("made");
        QTest::newRow("main, clock") << Screen::Main << "clock"
                                     << "LEDgraphicclock.txt";
        QTest::newRow("main, prefix and ending in other case")
            << Screen::Main << "LEDGRAPHICclock.TXT"
            << "LEDGRAPHICclock.TXT";
        QTest::newRow("anim, own prefix in lower case") << Screen::Animation << "ledanimwave"
                                                        << "ledanimwave.txt";
        QTest::newRow("anim, wave") << Screen::Animation << "wave"
                                    << "LEDAnimwave.txt";
        QTest::newRow("static, hello") << Screen::Static << "hello"
                                       << "LEDStatichello.txt";
    }
    void makeFile()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, typed);
        QFETCH(QString, made);
        DirFixture fx;
        const QString f = fx.folder("new");
        fx.state.ActiveScreen = screen;
        fx.state.FilePattern = "*.TXT";
        // An old selection, so that the check further down proves the new name has replaced it.
        fx.state.SelectedName[screen] = "LEDOld.txt";
        QVERIFY(fx.screen().setFolder(f, nullptr));
        // Shown first, so that the later check for a hidden window can only pass if the click has
        // hidden it.
        fx.window.show();
        QTest::keyClicks(fx.find<QLineEdit>(DirScreenNames::NewName), typed);
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);

        const QString full = Paths::join(f, made);
        QCOMPARE(fx.read(full), QByteArray());
        QCOMPARE(fx.state.SelectedPath[screen], full);
        QCOMPARE(fx.state.SelectedName[screen], made);
        // The list has to be read again after the file is made, and the new name must pass the
        // listing pattern set up above.
        QCOMPARE(fx.find<FileList>(DirScreenNames::Files)->fileNames(), QStringList{made});
        QCOMPARE(fx.dialogs.texts(), QStringList{full + " created ok"});
        QCOMPARE(fx.dialogs.boxes[0].icon, Icon::Information);
        QVERIFY(!fx.window.isVisible());
        QCOMPARE(fx.editor.opened, QStringList{full});
        QVERIFY(fx.errors.reports.isEmpty());
        // Make File does not do the work of EXIT.
        QCOMPARE(fx.historyFile(), QByteArray("<missing>"));
        QCOMPARE(fx.state.ActiveScreen, screen);
    }

    void enterPressesMakeFile()
    {
        DirFixture fx;
        const QString f = fx.folder("new");
        QVERIFY(fx.screen().setFolder(f, nullptr));
        fx.window.show();
        // Showing a window takes effect only later, so wait for it before sending keys.
        QVERIFY(QTest::qWaitForWindowExposed(&fx.window));
        auto* text3 = fx.find<QLineEdit>(DirScreenNames::NewName);
        QTest::keyClicks(text3, "clock");
        // No button is clicked here: Return in the name box has to make the file by itself.
        QTest::keyClick(text3, Qt::Key_Return);
        QVERIFY(QFile::exists(Paths::join(f, "LEDgraphicclock.txt")));
    }

    void anExistingFileIsNotTouched()
    {
        DirFixture fx;
        const QString f = fx.folder("new");
        // The content is there to show that the file is neither emptied nor written over.
        fx.touch(f, "LEDgraphicclock.txt", "keep me");
        QVERIFY(fx.screen().setFolder(f, nullptr));
        fx.window.show();
        QTest::keyClicks(fx.find<QLineEdit>(DirScreenNames::NewName), "clock");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);
        const QString full = Paths::join(f, "LEDgraphicclock.txt");
        QCOMPARE(fx.read(full), QByteArray("keep me"));
        QCOMPARE(fx.dialogs.events, (QStringList{"beep", "box"}));
        QCOMPARE(fx.dialogs.boxes[0].icon, Icon::Stop);
        QCOMPARE(fx.dialogs.lastText(), full + " already exists");
        // Refusing leaves everything as it was: no selection, nothing opened, and the window still
        // up for another name.
        QCOMPARE(fx.state.SelectedPath[Screen::Main], NoFileSelectedYet);
        QVERIFY(fx.state.ActionText.isEmpty());
        QVERIFY(fx.window.isVisible());
        QVERIFY(fx.editor.opened.isEmpty());
    }

    void namesThatLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("up and out") << "../evil";
        QTest::newRow("into a subfolder") << "sub/clock";
        // On Unix a backslash is an ordinary character in a file name, yet it is refused like a
        // slash.
        QTest::newRow("backslash") << "sub\\clock";
        // Unlike an empty box, which is passed over in silence, blanks alone bring the beep and
        // the message.
        QTest::newRow("blanks only") << "   ";
    }
    void namesThatLeaveTheFolderAreRefused()
    {
        QFETCH(QString, typed);
        DirFixture fx;
        // The subfolder really exists, so "sub/clock" must be stopped by the check of the name and
        // not by a missing folder.
        const QString f = fx.folder("new/sub");
        QVERIFY(fx.screen().setFolder(fx.folder("new"), nullptr));
        fx.find<QLineEdit>(DirScreenNames::NewName)->setText(typed);
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);
        QCOMPARE(fx.dialogs.events, (QStringList{"beep", "box"}));
        QCOMPARE(fx.dialogs.boxes[0].icon, Icon::Exclamation);
        QVERIFY(fx.dialogs.lastText().endsWith("\r\nNo file was made."));
        // Together with the next two lines this looks at the folder, its subfolder and the work
        // folder, the places where the typed names could have put a file.
        QCOMPARE(QDir(fx.folder("new")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(f).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(fx.work.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(fx.state.SelectedPath[Screen::Main], NoFileSelectedYet);
    }

    void anEmptyNameDoesNothing()
    {
        DirFixture fx;
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);
        QVERIFY(fx.dialogs.events.isEmpty());
        QVERIFY(fx.errors.reports.isEmpty());
    }

    void aFolderThatHasGoneIsReported()
    {
        DirFixture fx;
        const QString f = fx.folder("gone");
        QVERIFY(fx.screen().setFolder(f, nullptr));
        // The folder goes only after setFolder has accepted it, so the failure comes up when the
        // file is to be made.
        QVERIFY(QDir(f).removeRecursively());
        fx.find<QLineEdit>(DirScreenNames::NewName)->setText("clock");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);
        QCOMPARE(fx.errors.reports.size(), 1);
        QCOMPARE(fx.errors.reports[0].error.number, ErrorNumber::PathNotFound);
        // The report carries the full path of the file that was wanted, prefix and ending
        // included, not the "clock" that was typed.
        QCOMPARE(fx.errors.reports[0].actionText, Paths::join(f, "LEDgraphicclock.txt"));
        QCOMPARE(fx.state.SelectedPath[Screen::Main], NoFileSelectedYet);
    }

    void anEditorThatWillNotStartIsReported()
    {
        DirFixture fx;
        // Makes the fixture's editor refuse to start, so the one report expected below comes from
        // opening the new file.
        fx.editor.fail = true;
        QVERIFY(fx.screen().setFolder(fx.folder("new"), nullptr));
        fx.find<QLineEdit>(DirScreenNames::NewName)->setText("clock");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);
        QCOMPARE(fx.errors.reports.size(), 1);
        QCOMPARE(fx.errors.reports[0].actionText,
                 Paths::join(fx.folder("new"), "LEDgraphicclock.txt"));
    }

    // A text editor that does not start is one failure wherever it happens.
    void anEditorThatWillNotStartIsOneError()
    {
        DirFixture fx;
        fx.editor.fail = true;
        QVERIFY(fx.screen().setFolder(fx.folder("new"), nullptr));
        fx.find<QLineEdit>(DirScreenNames::NewName)->setText("clock");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::CreateNew), Qt::LeftButton);
        // The notes have to be there, or the click would report a missing file and never reach the
        // editor.
        fx.touch(fx.services.startupFolder, "NotesLumoraDIR.TXT");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Notes), Qt::LeftButton);
        // One report for each of the two clicks, and both must have the same number and the same
        // text.
        QCOMPARE(fx.errors.reports.size(), 2);
        for (const auto& r : fx.errors.reports) {
            QCOMPARE(r.error.number, ErrorNumber::EditorNotStarted);
            QCOMPARE(r.error.description, QStringLiteral("No text editor could be started"));
        }
    }

    void notes()
    {
        DirFixture fx;
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Notes), Qt::LeftButton);
        QCOMPARE(fx.errors.reports.size(), 1);
        QCOMPARE(fx.errors.reports[0].error.number, ErrorNumber::FileNotFound);
        QCOMPARE(fx.errors.reports[0].actionText, QStringLiteral("NotesLumoraDIR.TXT"));
        QVERIFY(fx.editor.opened.isEmpty());

        fx.touch(fx.services.startupFolder, "NotesLumoraDIR.TXT");
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Notes), Qt::LeftButton);
        // Reports add up over the test, so a count that is still 1 means the second click reported
        // nothing new.
        QCOMPARE(fx.errors.reports.size(), 1);
        QCOMPARE(fx.editor.opened,
                 QStringList{Paths::join(fx.services.startupFolder, "NotesLumoraDIR.TXT")});
        // The name reported by the first click must not stay behind in the state once a later
        // click has worked.
        QVERIFY(fx.state.ActionText.isEmpty());
    }

    // A start-up folder that has no notes (the installed program's first run was elsewhere)
    // gets the installed copy at NOTES, and the editor opens that copy.
    void notesComeFromTheInstalledProgram()
    {
        DirFixture fx;
        QTemporaryDir installed;
        fx.touch(installed.path(), "NotesLumoraDIR.TXT", "Shipped\r\n");
        fx.services.installedFiles = installed.path();
        QTest::mouseClick(fx.find<QPushButton>(DirScreenNames::Notes), Qt::LeftButton);
        QVERIFY(fx.errors.reports.isEmpty());
        const QString copy = Paths::join(fx.services.startupFolder, "NotesLumoraDIR.TXT");
        // The editor gets the copy in the start-up folder, not the installed file, so what the
        // user changes there goes into the copy.
        QCOMPARE(fx.editor.opened, QStringList{copy});
        QCOMPARE(DirFixture::read(copy), QByteArray("Shipped\r\n"));
        QVERIFY(fx.state.ActionText.isEmpty());
    }

    void theShippedNotesFileIsPlainCrLfText()
    {
        // The path is joined at compile time from the test data folder, and cleanPath then works
        // out the ".." steps.
        const QByteArray notes = DirFixture::read(
            QDir::cleanPath(QStringLiteral(LUMORA_TEST_DATA "/../../../docs/NotesLumoraDIR.TXT")));
        // Keeps a missing or empty file from passing: with no bytes, the counts below would all be
        // 0 and agree.
        QVERIFY(notes.size() > 500);
        QVERIFY(notes.endsWith("\r\n"));
        // Equal counts mean that each line feed belongs to a CR LF pair; "a\r\nb\n" has two line
        // feeds but one pair. The next line does the same for carriage returns.
        QCOMPARE(notes.count('\n'), notes.count("\r\n"));
        QCOMPARE(notes.count('\r'), notes.count("\r\n"));
        // Only printable ASCII and line ends pass. A byte such as 0xE9 fails either way: as a
        // signed char it is below the blank, as an unsigned one it is above the tilde.
        for (char c : notes)
            QVERIFY(c == '\r' || c == '\n' || (c >= ' ' && c <= '~'));
    }
};

QTEST_MAIN(TestNewFiles)
#include "tst_newfiles.moc"
