#include "app/Startup.h"

#include "app/NotesFile.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "app/SettingsFiles.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RawNames.h"
#include "platform/TextIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Startup::Startup(AppState& state, Services& services, StartupScreens& screens)
    : m_state(state), m_services(services), m_screens(screens)
{}

QString Startup::welcomeText()
{
    return QStringLiteral(
        "WELCOME!\r\rOrvex Lumora has now been loaded and it detects that this is "
        "the first time that you have run it on this computer.\r\r"
        "If you cannot see all of the screen, your display may be set"
        " to 640 x 480 pixels. For optimum viewing, set it to"
        " 800 x 600 pixels through the PC's My Computer/Control "
        "Panel/Display/Settings option.\r\r"
        "For all other information read the Orvex Lumora text published in "
        "Orvex xxx 2006. This message will not be shown again.");
}

QString Startup::fatalText(const QString& actionText)
{
    return QStringLiteral("A non-recoverable error has occurred during program loading and "
                          "involves the following Vantor-generated statement:\r\r") +
           actionText +
           QStringLiteral("\r\rPlease check that all the Lumora files are in the same folder "
                          "(directory) as the program you are now trying to run. The folder "
                          "must be on the Hard Drive.\r\r"
                          "If the data is corrupted re-copy the file of the same name from your "
                          "original disk or FTP download.\r\r"
                          "If you cannot resolve the problem please advise Halvard of the details "
                          "via the Orvex Editorial Office (not via the Chatvale).\r\r"
                          "The loading has been aborted and you will be returned to the previous "
                          "screen.");
}

QString Startup::undecodableFolderText(const QString& folder)
{
    // The folder's name reached the program with characters it could not read; the
    // working folder's own bytes, when they are that name, show which.
    const QByteArray raw = RawNames::currentFolder();
    const QString shown =
        !raw.isEmpty() && QFile::decodeName(raw) == folder ? RawNames::shown(raw) : folder;
    return QStringLiteral("The name of the start-up folder, %1, is not valid UTF-8 text, so "
                          "the files that Lumora keeps there cannot be reached. Rename the "
                          "folder, or start Lumora from another one.")
        .arg(shown);
}

Startup::Outcome Startup::run()
{
    m_state.StartingUp = true;
    m_state.KeptFileFailureReported.clear();
    const Outcome outcome = runSteps();
    m_state.StartingUp = false;
    m_state.KeptFileFailureReported.clear();
    return outcome;
}

Startup::Outcome Startup::runSteps()
{
    const QString folder = m_services.startupFolder;

    // The start values: the start-up folder as drive and path, the grid and display count,
    // no edits, display 1, port 1, no file chosen on any screen.
    m_state.DefaultDrive = m_state.DefaultPath = folder;
    m_state.GridColumns = DefaultGridColumns;
    m_state.DisplayCount = MaxDisplays;
    m_screens.clearMainGrid();
    m_state.DataChanged = 0;
    m_state.SelectedDisplay = 1;
    m_screens.showPicLabel(1);
    m_state.ComPort = 1;
    m_state.ActiveScreen = Screen::Main;
    m_state.LastDirScreen.reset();
    for (const Screen s : AllScreens)
        m_state.SelectedPath[s] = NoFileSelectedYet;

    // The start-up folder: until the first-run check, a failure is fatal. The one thing that can
    // fail here is the start-up folder itself, where every file of the system lives.
    m_state.ActionText = QStringLiteral(
        "An unknown problem exists right at the start of loading Lumora MainProgram.");
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isReadable()) {
        if (folder.contains(QChar::ReplacementCharacter))
            m_state.ActionText = undecodableFolderText(folder);
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Stop, fatalText(m_state.ActionText));
        return Outcome::Fatal;
    }

    // The first-run check: no marker file means a first run.
    // Opened for reading without waiting; anything but a regular file (a pipe, a folder, a
    // looping link) is no marker.
    m_firstRun = false;
    if (!probeFile(Paths::join(folder, MarkerFileName), nullptr, nullptr))
        firstRunHandling();

    // The settings file: one that cannot be read or holds bad data counts as a first run.
    m_state.ActionText = Paths::join(
        folder,
        QStringLiteral("LumoraSettings.sys file cannot be found, or its data is corrupted"));
    if (!readSettings())
        firstRunHandling();

    // The port button; a port other than 1 or 2 counts as a settings failure.
    // A bad port would otherwise be written back and fail again at every start, greeting the
    // user as new each time; it gives way to port 1, the start value, before the rewrite.
    if (m_state.ComPort != 1 && m_state.ComPort != 2) {
        m_state.ComPort = 1;
        firstRunHandling();
    }
    m_screens.chooseComPort(m_state.ComPort - 1);

    // The display-count boxes, the directory screen's drive and folder, the folder history
    // and the welcome: from here a failure is reported and ends the start-up.
    m_state.DefaultDrive = m_state.DefaultPath;
    m_screens.setDisplayCountBoxes(m_state.DisplayCount);
    m_state.SelectedPath[Screen::Main] = NoFileSelectedYet;
    m_state.SelectedName[Screen::Main] = NoFileSelectedYet;

    AppError error;
    m_state.ActionText =
        QStringLiteral("Cannot correctly access Lumora Directory Default Drive path  ") +
        m_state.DefaultDrive;
    if (!m_screens.setDirDrive(Paths::driveOf(m_state.DefaultDrive), &error))
        return fail(error);

    m_state.ActionText =
        QStringLiteral("Cannot correctly access Lumora Directory (Drive C$) path  ") +
        m_state.DefaultPath;
    if (!m_screens.setDirFolder(m_state.DefaultPath, &error))
        return fail(error);

    m_state.FolderHistory.clear();
    m_state.FolderHistoryUsed.clear();
    if (!m_firstRun ? !loadHistory(&error) : !writeNewHistory(&error)) {
        if (m_firstRun) {
            // Told once with the folder when the folder is the cause; the start-up ends all
            // the same.
            reportKeptFileFailure(m_state, m_services, m_state.ActionText, error);
            return Outcome::Reported;
        }
        return fail(error);
    }

    m_state.ActionText = QStringLiteral("Problem at Welcome Message!");
    if (m_firstRun) {
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Information, welcomeText());
    }

    m_state.ActiveScreen = Screen::Main;
    m_state.LastDirScreen.reset();

    m_state.ActionText = QStringLiteral("Problem with setting LumoraDir.Drive1.Drive");
    if (!m_screens.setDirDrive(Paths::driveOf(m_state.DefaultDrive), &error))
        return fail(error);

    // After a first run the History box is empty; the folder list then stays where the
    // start-up folder put it rather than being sent to an empty path.
    m_state.ActionText = QStringLiteral("Problem with setting LumoraDir.Dir1.Path");
    const QString historyFolder = m_screens.historyText();
    if (!historyFolder.isEmpty() && !m_screens.setDirFolder(historyFolder, &error))
        return forgetHistoryBoxFolder(historyFolder, error);

    m_state.ActionText = QStringLiteral("Problem after end of setting-up");
    return Outcome::Completed;
}

Startup::Outcome Startup::forgetHistoryBoxFolder(const QString& folder, const AppError& error)
{
    // The folder comes from line 4 of the settings file, which every start rewrites: left
    // there, a folder that is gone would fail this start and every later one. It is emptied
    // before the one report, which names the folder and the file.
    const QString settings = Paths::join(m_services.startupFolder, SettingsFileName);
    m_screens.setHistoryText(QString());
    AppError writeError;
    const bool emptied = SaveDefaults(m_state, m_services.startupFolder, QString(), &writeError);
    m_state.ActionText =
        QStringLiteral("Problem with setting LumoraDir.Dir1.Path: the History box folder %1, "
                       "line 4 of %2, cannot be opened. ")
            .arg(shortQuote(folder), settings) +
        (emptied ? QStringLiteral("Line 4 has been emptied, so the next start will not try it.")
                 : QStringLiteral("Line 4 could not be emptied either (%1).")
                       .arg(writeError.description));
    return fail(error);
}

Startup::Outcome Startup::fail(const AppError& error)
{
    m_services.errors.report(error);
    return Outcome::Reported;
}

void Startup::saveDefaults()
{
    const QString step = m_state.ActionText;
    SaveDefaults(m_state, m_services, m_screens.historyText());
    m_state.ActionText = step;
}

void Startup::firstRunHandling()
{
    AppError error;
    const QString marker = Paths::join(m_services.startupFolder, MarkerFileName);
    const QString step = m_state.ActionText;
    if (writeFileAtomic(marker, markerBytes(m_services.clock.now()), &error)) {
        keptFileWritten(m_state);
    } else {
        // The program can go on without the marker; the user must know it will greet again.
        reportKeptFileFailure(m_state, m_services, marker, error);
        m_state.ActionText = step;
    }
    m_state.DefaultPath = Paths::systemDriveRoot();
    m_firstRun = true;
    // The first run of an installed program puts the notes where NOTES looks for them; a
    // folder that cannot take them is told so by NOTES itself.
    NotesFile::provide(m_services);
    saveDefaults();
}

bool Startup::readSettings()
{
    QStringList lines;
    AppError error;
    const QString path = Paths::join(m_services.startupFolder, SettingsFileName);
    if (!readFileLines(path, &lines, &error))
        return false;
    const SettingsRead r = parseSettings(lines);
    // The fields read before a failure keep their values.
    if (r.linesRead >= 1)
        m_state.DefaultPath = r.defaultPath;
    if (r.linesRead >= 2)
        m_state.GridColumns = r.gridColumns;
    if (r.linesRead >= 3)
        m_state.DisplayCount = r.displayCount;
    if (r.linesRead >= 4)
        m_screens.setHistoryText(r.historyBoxText);
    if (r.linesRead >= 5)
        m_state.ComPort = static_cast<std::int16_t>(r.comPort);
    return r.complete;
}

bool Startup::loadHistory(AppError* error)
{
    m_state.ActionText =
        QStringLiteral("Cannot find LumoraHistory.sys file, or its data is corrupted");
    QStringList lines;
    if (!readFileLines(Paths::join(m_services.startupFolder, HistoryFileName), &lines, error))
        return false;
    const HistoryRead read = readHistory(lines);
    for (const QString& entry : read.entries) {
        m_state.FolderHistory.append(entry);
        m_screens.addHistoryEntry(entry);
    }
    if (read.overflow) {
        *error = {ErrorNumber::IndexOutOfRange,
                  QStringLiteral("The history file holds more than %1 folders")
                      .arg(AppState::HistoryCapacity)};
        return false;
    }
    return true;
}

bool Startup::writeNewHistory(AppError* error)
{
    m_state.ActionText = Paths::join(m_services.startupFolder, HistoryFileName);
    if (!writeFileAtomic(m_state.ActionText, historyFileBytes({m_services.startupFolder}), error))
        return false;
    keptFileWritten(m_state);
    return true;
}
