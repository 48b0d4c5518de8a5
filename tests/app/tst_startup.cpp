/*
 * Runs the whole start-up against marker, settings and history files that each test lays out in
 * the fixture's folder, then compares the files left behind, the AppState, the message boxes and
 * the error screen. Most of the cases turn on which file is absent, damaged or impossible to
 * write, since that decides between a normal start, a first run with its welcome, a reported error
 * and a fatal end. Tests that start twice drop the app in between but keep the folder, so the
 * second start reads what the first one wrote.
 */
#include "support/Fixture.h"

#include "app/Startup.h"
#include "files/DirScreenNames.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Start-up against real files in a temporary start-up folder, through the real windows.
class TestStartup : public QObject
{
    Q_OBJECT

    static QByteArray freshSettings() { return "/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n"; }

    // The app is destroyed between the two starts while the fixture and its folder live on, so the
    // second start meets the files of the first as a real restart would.
    static void startTwice(LumoraFixture& f)
    {
        QVERIFY(f.start());
        f.app.reset();
        f.dialogs.clear();
        QVERIFY(f.start());
    }

private slots:
    void firstRunInEmptyFolder()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        // The expected time is a constant, so the marker depends on the fixture's start-up using a
        // fixed clock and not the real one.
        QCOMPARE(f.readFile(QStringLiteral("LumoraClear.sys")),
                 QByteArray("Lumora first loaded 05-27-2006 14:03:09\r\n"));
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), freshSettings());
        QCOMPARE(f.readFile(QStringLiteral("LumoraHistory.sys")), f.folder().toLatin1() + "\r\n");
        QCOMPARE(f.startup.texts(), QStringList{Startup::welcomeText()});
        QCOMPARE(f.startup.boxes.first().icon, Icon::Information);
        // The order counts: the beep has to come before the box, because the box would hold up
        // anything placed after it until the user answers.
        QCOMPARE(f.startup.events, (QStringList{"beep", "box"}));
        // The first run writes its own folder to the history file but does not list it in this
        // session; the History box offers it from the second start on.
        QCOMPARE(f.directory().historyEntryCount(), 0);
        QCOMPARE(f.app->state().FolderHistory.size(), 0);
        // Despite its wording this text is no error here. The start-up sets it at its end, so the
        // tests use it as proof that no step was skipped; after a history failure it is still
        // empty.
        QCOMPARE(f.app->state().ActionText, QStringLiteral("Problem after end of setting-up"));
        QCOMPARE(f.app->state().DefaultDrive, QStringLiteral("/"));
        QVERIFY(f.app->main().findChild<QRadioButton*>(QStringLiteral("Com_0"))->isChecked());
        QVERIFY(f.app->main().isVisible());
        QVERIFY(!f.app->errorScreen().isVisible());
    }

    // An installed program started in an empty folder gives it the notes file, so NOTES works
    // there; a notes file the folder has is never replaced, at the first run or later.
    void theFirstRunOfAnInstalledProgramBringsTheNotes()
    {
        QTemporaryDir installed;
        QFile shipped(installed.filePath(QStringLiteral("NotesLumoraDIR.TXT")));
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        shipped.write("Notes as shipped\r\n");
        // QFile buffers what is written, so the file must be closed before the start-up can be
        // sure to find the full text in it.
        shipped.close();

        LumoraFixture f;
        f.installedFiles = installed.path();
        QVERIFY(f.start());
        QCOMPARE(f.readFile(QStringLiteral("NotesLumoraDIR.TXT")),
                 QByteArray("Notes as shipped\r\n"));
        // Changing the text between the starts makes a second copy visible: had the start-up
        // copied again, the shipped notes would be back.
        f.writeFile(QStringLiteral("NotesLumoraDIR.TXT"), "My own notes\r\n");
        f.app.reset();
        QVERIFY(f.start());
        QCOMPARE(f.readFile(QStringLiteral("NotesLumoraDIR.TXT")), QByteArray("My own notes\r\n"));

        // Here the notes file is there before the first run. The welcome text is checked as well,
        // because without a first run the kept file would say nothing about the copying.
        LumoraFixture own;
        own.installedFiles = installed.path();
        own.writeFile(QStringLiteral("NotesLumoraDIR.TXT"), "Kept\r\n");
        QVERIFY(own.start());
        QCOMPARE(own.startup.texts(), QStringList{Startup::welcomeText()}); // a first run
        QCOMPARE(own.readFile(QStringLiteral("NotesLumoraDIR.TXT")), QByteArray("Kept\r\n"));
    }

    void welcomeTextIsExact()
    {
        // The paragraphs are parted by lone carriage returns, not by the CR and LF pairs of the
        // kept files. The text is spelled out in full here, so any change of wording has to be
        // made in both places.
        QCOMPARE(
            Startup::welcomeText(),
            QStringLiteral(
                "WELCOME!\r\rOrvex Lumora has now been loaded and it detects that this is the "
                "first time that you have run it on this computer.\r\rIf you cannot see all of "
                "the screen, your display may be set to 640 x 480 pixels. For optimum viewing, "
                "set it to 800 x 600 pixels through the PC's My Computer/Control "
                "Panel/Display/Settings option.\r\rFor all other information read the Orvex "
                "Lumora text published in Orvex xxx 2006. This message will not be shown "
                "again."));
    }

    void secondStartOffersTheFolder()
    {
        LumoraFixture f;
        startTwice(f);
        QVERIFY(f.startup.boxes.isEmpty());
        QCOMPARE(f.directory().historyEntryCount(), 1);
        QCOMPARE(f.app->state().FolderHistory[0], f.folder());
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), freshSettings());
    }

    // The marker alone does not make a later start: without the settings file the full first-run
    // handling comes back, and the two old history entries are replaced by the start-up folder.
    void missingSettingsBringsTheWelcomeBack()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.app.reset();
        f.dialogs.clear();
        QVERIFY(QFile::remove(f.path(QStringLiteral("LumoraSettings.sys"))));
        f.writeFile(QStringLiteral("LumoraHistory.sys"), "/old/A\r\n/old/B\r\n");
        QVERIFY(f.start());
        QCOMPARE(f.startup.texts(), QStringList{Startup::welcomeText()});
        QCOMPARE(f.readFile(QStringLiteral("LumoraHistory.sys")), f.folder().toLatin1() + "\r\n");
        QCOMPARE(f.directory().historyEntryCount(), 0);
    }

    void missingMarkerResetsTheSettings()
    {
        LumoraFixture f;
        // Every value that differs from the fresh ones (8 columns, 40 displays, /x, port 2) is
        // well formed, so it is only the absent marker that causes the reset.
        f.writeFile(QStringLiteral("LumoraSettings.sys"), "/\r\n 8 \r\n 40 \r\n/x\r\n 2 \r\n");
        QVERIFY(f.start());
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), freshSettings());
        QCOMPARE(f.app->state().ComPort, 1);
        QVERIFY(QFile::exists(f.path(QStringLiteral("LumoraClear.sys"))));
    }

    void goodFilesAreReadAndWrittenBack()
    {
        LumoraFixture f;
        f.writeFile(QStringLiteral("LumoraClear.sys"),
                    "Lumora first loaded 01-01-2006 00:00:00\r\n");
        const QString x = f.path(QStringLiteral("x"));
        QVERIFY(QDir().mkpath(x));
        f.writeFile(QStringLiteral("LumoraHistory.sys"), x.toLatin1() + "\r\n");
        // These are the very bytes the start-up would write for such values, blanks and line ends
        // included. With any other spelling the file would be rewritten and the checks below would
        // fail.
        const QByteArray settings = "/\r\n 8 \r\n 40 \r\n" + x.toLatin1() + "\r\n 2 \r\n";
        f.writeFile(QStringLiteral("LumoraSettings.sys"), settings);
        // A file that already holds the five lines is not replaced: the same file, its time
        // untouched.
        const QString settingsPath = f.path(QStringLiteral("LumoraSettings.sys"));
        const QDateTime written(QDate(2006, 5, 27), QTime(14, 3, 9));
        {
            // The file time can only be set on an open file, and ReadWrite opens it without
            // cutting its contents. The block closes the file before its state is recorded.
            QFile file(settingsPath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        // The word struct is needed because stat is also the name of the function called below;
        // the empty braces set the fields to zero.
        struct stat before
        {
        };
        QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &before), 0);
        QVERIFY(f.start());
        QVERIFY(f.startup.boxes.isEmpty());
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")), settings);
        struct stat after
        {
        };
        QCOMPARE(::stat(QFile::encodeName(settingsPath).constData(), &after), 0);
        // Two checks for two ways of writing: a new file renamed into place would have another
        // inode number even with equal bytes, and writing into the old file would move its
        // modification time.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(QFileInfo(settingsPath).lastModified(), written);
        QCOMPARE(f.app->state().GridColumns, 8);
        QCOMPARE(f.app->state().DisplayCount, 40.0);
        QCOMPARE(f.app->state().ComPort, 2);
        QVERIFY(f.app->main().findChild<QRadioButton*>(QStringLiteral("Com_1"))->isChecked());
        QCOMPARE(f.directory().historyText(), x);
        QVERIFY(!f.app->errorScreen().isVisible());
    }

    // Line 1 holds a drive root or the start-up folder, and a bad port gives way to port 1.
    void settingsRewritten_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("written"); // "@" stands for the start-up folder
        QTest::addColumn<bool>("welcome");
        QTest::newRow("folder below a root")
            << QByteArray("/home/led\r\n 16 \r\n 128 \r\n\r\n 1 \r\n")
            << QByteArray("@\r\n 16 \r\n 128 \r\n\r\n 1 \r\n") << false;
        QTest::newRow("root kept") << QByteArray("/\r\n 20 \r\n 64 \r\n\r\n 2 \r\n")
                                   << QByteArray("/\r\n 20 \r\n 64 \r\n\r\n 2 \r\n") << false;
        // Port 3 parses as a number, yet it brings the welcome back as an absent port does. The 20
        // columns and 64 displays are kept.
        QTest::newRow("bad port") << QByteArray("/\r\n 20 \r\n 64 \r\n\r\n 3 \r\n")
                                  << QByteArray("/\r\n 20 \r\n 64 \r\n\r\n 1 \r\n") << true;
        QTest::newRow("port line not a number")
            << QByteArray("/home/led\r\n 20 \r\n 64 \r\n/\r\nCOM1\r\n")
            << QByteArray("/\r\n 20 \r\n 64 \r\n/\r\n 1 \r\n") << true;
        // What was read before the file ended survives: the 20 columns stay, while displays,
        // History box folder and port get their fresh values.
        QTest::newRow("too short") << QByteArray("/home/led\r\n 20 \r\n")
                                   << QByteArray("/\r\n 20 \r\n 128 \r\n\r\n 1 \r\n") << true;
        // Bad columns or displays are replaced without a word; it is the port line that decides
        // about the welcome.
        QTest::newRow("columns 0 and displays 900")
            << QByteArray("/\r\n 0 \r\n 900 \r\n\r\n 1 \r\n")
            << QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n") << false;
        // Lines ending in LF alone are read like the others, and the file is written back with CR
        // and LF.
        QTest::newRow("lone line feeds") << QByteArray("/\n 12 \n 24 \n\n 1 \n")
                                         << QByteArray("/\r\n 12 \r\n 24 \r\n\r\n 1 \r\n") << false;
    }
    void settingsRewritten()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, written);
        QFETCH(bool, welcome);
        LumoraFixture f;
        // The marker counts by being there, not by its text: rows without a welcome pass with this
        // x.
        f.writeFile(QStringLiteral("LumoraClear.sys"), "x\r\n");
        // An empty history file is not the same as none: it gives an empty list, while an absent
        // one is reported as error 53.
        f.writeFile(QStringLiteral("LumoraHistory.sys"), "");
        f.writeFile(QStringLiteral("LumoraSettings.sys"), settings);
        QVERIFY(f.start());
        // Only rows with "@" change here; QByteArray::replace works on the fetched copy, so the
        // table stays as it was.
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 written.replace("@", f.folder().toLatin1()));
        QCOMPARE(f.startup.texts().contains(Startup::welcomeText()), welcome);
        QVERIFY(!f.app->errorScreen().isVisible());
    }

    // The start-up's last step sends the directory screen to the History box folder of line 4.
    void historyBoxFolderOpensOnTheDirectoryScreen()
    {
        LumoraFixture f;
        // A folder below the start-up folder is used so that the file list can be told from one
        // that was simply left at the start-up folder.
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("songs")));
        const QString songs = f.path(QStringLiteral("songs"));
        f.writeFile(QStringLiteral("LumoraClear.sys"), "x\r\n");
        f.writeFile(QStringLiteral("LumoraHistory.sys"), songs.toLatin1() + "\r\n");
        f.writeFile(QStringLiteral("LumoraSettings.sys"),
                    "/\r\n 16 \r\n 128 \r\n" + songs.toLatin1() + "\r\n 1 \r\n");
        QVERIFY(f.start());
        QVERIFY(!f.app->errorScreen().isVisible());
        QCOMPARE(f.directory().fileListFolder(), songs);
        QCOMPARE(f.app->state().ActionText, QStringLiteral("Problem after end of setting-up"));
    }

    // A History box folder that is gone is reported once, naming it and the settings file;
    // the settings file forgets it, so the next start is clean.
    void goneHistoryBoxFolderIsReportedOnce()
    {
        LumoraFixture f;
        f.writeFile(QStringLiteral("LumoraClear.sys"), "x\r\n");
        f.writeFile(QStringLiteral("LumoraHistory.sys"), "");
        const QString gone = f.path(QStringLiteral("gone"));
        // Columns, displays and port all differ from the fresh values, so the later checks can
        // tell kept settings from settings that were reset.
        f.writeFile(QStringLiteral("LumoraSettings.sys"),
                    "/\r\n 8 \r\n 40 \r\n" + gone.toLatin1() + "\r\n 2 \r\n");
        QVERIFY(f.start());
        QVERIFY(f.app->errorScreen().isVisible());
        auto text = [&](const char* name) {
            return f.app->errorScreen().findChild<QLabel*>(QLatin1String(name))->text();
        };
        QCOMPARE(text(ErrorScreenNames::ErrorNumber), QStringLiteral("Error number 76"));
        // The two paths go into one arg call, which fills both places in a single pass; a percent
        // sign followed by a digit in the first path is then not taken for a place to fill.
        QCOMPARE(text(ErrorScreenNames::ActionLine),
                 QStringLiteral("Problem with setting LumoraDir.Dir1.Path: the History box folder "
                                "%1, line 4 of %2, cannot be opened. Line 4 has been emptied, so "
                                "the next start will not try it.")
                     .arg(gone, f.path(QStringLiteral("LumoraSettings.sys"))));
        QCOMPARE(text(ErrorScreenNames::VantorLine),
                 QStringLiteral("Drive not ready or your disk is corrupted"));
        QCOMPARE(f.directory().historyText(), QString());
        // The other settings are kept.
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 8 \r\n 40 \r\n\r\n 2 \r\n"));

        // The second start runs on the file that the first one rewrote. The recorded boxes are
        // cleared, so what is checked below belongs to this start alone.
        f.app.reset();
        f.dialogs.clear();
        f.startup.clear();
        QVERIFY(f.start());
        QVERIFY(!f.app->errorScreen().isVisible());
        QVERIFY(f.startup.boxes.isEmpty());
        QCOMPARE(f.app->state().ActionText, QStringLiteral("Problem after end of setting-up"));
        QCOMPARE(f.app->state().ComPort, 2);
        QCOMPARE(f.app->state().GridColumns, 8);
    }

    void historyRepeatsAndEmptyLines()
    {
        LumoraFixture f;
        f.writeFile(QStringLiteral("LumoraClear.sys"), "x\r\n");
        f.writeFile(QStringLiteral("LumoraSettings.sys"), freshSettings());
        // Empty lines are dropped, and so is an entry equal to the one before it. Of the five
        // lines, /A, /B and /A remain: the last /A stays because /B stands between.
        f.writeFile(QStringLiteral("LumoraHistory.sys"), "/A\r\n/A\r\n\r\n/B\r\n/A\r\n");
        QVERIFY(f.start());
        const AppState& s = f.app->state();
        QCOMPARE(s.FolderHistory.size(), 3);
        QCOMPARE((QStringList{s.FolderHistory[0], s.FolderHistory[1], s.FolderHistory[2]}),
                 (QStringList{"/A", "/B", "/A"}));
        QCOMPARE(f.directory().historyEntryCount(), 3);
        auto* combo = f.app->dir().findChild<QComboBox*>(DirScreenNames::History);
        // The box shows its entries sorted while FolderHistory keeps the order of the file, so a
        // position in one is not a position in the other.
        QCOMPARE((QStringList{combo->itemText(0), combo->itemText(1), combo->itemText(2)}),
                 (QStringList{"/A", "/A", "/B"}));
    }

    void historyFailuresAreReported_data()
    {
        QTest::addColumn<QByteArray>("history"); // empty: no history file at all
        QTest::addColumn<int>("number");
        QByteArray many;
        // The names /F1 to /F21 all differ, so none is dropped as a repeat and all 21 count
        // against the size of the list. The overrun is reported, not cut off silently.
        for (int i = 1; i <= 21; ++i)
            many += "/F" + QByteArray::number(i) + "\r\n";
        QTest::newRow("missing") << QByteArray() << 53;
        QTest::newRow("21 folders") << many << 9;
    }
    void historyFailuresAreReported()
    {
        QFETCH(QByteArray, history);
        QFETCH(int, number);
        LumoraFixture f;
        f.writeFile(QStringLiteral("LumoraClear.sys"), "x\r\n");
        f.writeFile(QStringLiteral("LumoraSettings.sys"), freshSettings());
        if (!history.isEmpty())
            f.writeFile(QStringLiteral("LumoraHistory.sys"), history);
        QVERIFY(f.start());
        QVERIFY(f.app->errorScreen().isVisible());
        auto text = [&](const char* name) {
            return f.app->errorScreen().findChild<QLabel*>(QLatin1String(name))->text();
        };
        QCOMPARE(text(ErrorScreenNames::ErrorNumber),
                 QStringLiteral("Error number %1").arg(number));
        // Both failures share this line, so the error number is all that tells an absent file from
        // one with too many folders.
        QCOMPARE(text(ErrorScreenNames::ActionLine),
                 QStringLiteral("Cannot find LumoraHistory.sys file, or its data is corrupted"));
        // The steps after the failure are skipped.
        QCOMPARE(f.app->state().ActionText, QString());
    }

    // A settings file that cannot be written is reported and the start-up goes on.
    void unwritableSettingsAreReported()
    {
        LumoraFixture f;
        // A folder under the file's name blocks reading and writing alike, and does so for root
        // too, whom permission bits would not stop.
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("LumoraSettings.sys")));
        QVERIFY(f.start());
        QVERIFY(f.app->errorScreen().isVisible());
        const auto* label7 =
            f.app->errorScreen().findChild<QLabel*>(QLatin1String(ErrorScreenNames::ActionLine));
        QCOMPARE(label7->text(), f.path(QStringLiteral("LumoraSettings.sys")));
        // No marker exists either, so this is a first run: the welcome is still shown and the last
        // step is still reached after the report.
        QVERIFY(f.startup.texts().contains(Startup::welcomeText()));
        QCOMPARE(f.app->state().ActionText, QStringLiteral("Problem after end of setting-up"));
    }

    void unwritableHistoryEndsTheStartup()
    {
        LumoraFixture f;
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("LumoraHistory.sys")));
        // start() returns true although the start-up broke off: the error screen carries the
        // report, and false is left for the fatal cases below.
        QVERIFY(f.start());
        QVERIFY(f.app->errorScreen().isVisible());
        const auto* label7 =
            f.app->errorScreen().findChild<QLabel*>(QLatin1String(ErrorScreenNames::ActionLine));
        QCOMPARE(label7->text(), f.path(QStringLiteral("LumoraHistory.sys")));
        // Unlike a failed settings file, a failed history file ends the first run before its
        // welcome.
        QVERIFY(!f.startup.texts().contains(Startup::welcomeText()));
    }

    void goneStartupFolderIsFatal()
    {
        LumoraFixture f;
        // The folder is removed after the fixture has made it, so the start-up is given a path
        // that no longer exists.
        f.dir.remove();
        QVERIFY(!f.start());
        QCOMPARE(
            f.startup.texts(),
            QStringList{Startup::fatalText(QStringLiteral(
                "An unknown problem exists right at the start of loading Lumora MainProgram."))});
        QCOMPARE(f.startup.boxes.first().icon, Icon::Stop);
        // The comparison above has fatalText on both sides and would pass with any wording, so the
        // closing sentence is checked here on its own.
        QVERIFY(f.startup.texts().first().endsWith(
            QStringLiteral("\r\rThe loading has been aborted and you will be returned to the "
                           "previous screen.")));
    }

    // A start-up folder whose name is not valid UTF-8 reaches the program with characters it
    // cannot read; the fatal message names the folder, its bad bytes shown, as the cause.
    void undecodableStartupFolderNamesItself()
    {
        LumoraFixture f;
        // The bytes FF and FE never occur in UTF-8. They are joined as raw bytes and passed to the
        // system call directly, because a QString could not carry them unchanged.
        const QByteArray raw = QFile::encodeName(f.folder()) + "/Lumora\xFF\xFE";
        QCOMPARE(::mkdir(raw.constData(), 0755), 0);
        const QString before = QDir::currentPath();
        QCOMPARE(::chdir(raw.constData()), 0);
        f.startupFolder = QDir::currentPath(); // the folder as the program is given it
        const bool started = f.start();
        // The working folder is put back before the result is checked. A failed check leaves the
        // function at once, and later tests would then run inside a folder that goes away with the
        // fixture.
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(!started);
        // The doubled backslashes put the visible text \xFF\xFE into the expected message, not the
        // two bytes themselves.
        const QString cause =
            QStringLiteral("The name of the start-up folder, %1/Lumora\\xFF\\xFE, is not valid "
                           "UTF-8 text, so the files that Lumora keeps there cannot be reached. "
                           "Rename the folder, or start Lumora from another one.")
                .arg(f.folder());
        QCOMPARE(Startup::undecodableFolderText(f.startupFolder).isEmpty(), false);
        QCOMPARE(f.startup.texts(), QStringList{Startup::fatalText(cause)});
        QCOMPARE(f.startup.boxes.first().icon, Icon::Stop);
    }

    void portButtonsWriteTheSettings()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        // Object names count from 0, while captions and the stored port count from 1: Com_1 is the
        // button Com2 and writes 2.
        auto* com2 = f.app->main().findChild<QRadioButton*>(QStringLiteral("Com_1"));
        QCOMPARE(com2->text(), QStringLiteral("Com2"));
        // The click alone writes the settings file; there is no separate step for saving.
        QTest::mouseClick(com2, Qt::LeftButton);
        QCOMPARE(f.app->state().ComPort, 2);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 2 \r\n"));
    }

    // The settings file holds Latin-1: a History box folder it cannot spell would be written
    // as another name, which the next start-up could not open.
    void aHistoryBoxFolderLatin1CannotSpellIsLeftOut()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        // U+0416 lies above U+00FF, the last character of Latin-1. Qt's conversion would put a
        // question mark in its place.
        const QString folder = f.path(QStringLiteral("\u0416"));
        QVERIFY(QDir().mkpath(folder));
        f.directory().setHistoryText(folder);
        QTest::mouseClick(f.app->main().findChild<QRadioButton*>(QStringLiteral("Com_1")),
                          Qt::LeftButton);
        QCOMPARE(f.readFile(QStringLiteral("LumoraSettings.sys")),
                 QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 2 \r\n"));
        // The restart shows why the line is left out: with nothing to open, it reports no error
        // and reaches its last step.
        f.app.reset();
        QVERIFY(f.start());
        QVERIFY(!f.app->errorScreen().isVisible());
        QCOMPARE(f.app->state().ActionText, QStringLiteral("Problem after end of setting-up"));
    }
};

// These tests build real windows, so they need the QApplication that this macro creates. The moc
// file below has to be included because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
