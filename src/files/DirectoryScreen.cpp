#include "files/DirectoryScreen.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/ReportedStep.h"
#include "app/Services.h"
#include "app/SettingsFiles.h"
#include "files/DirectoryClient.h"
#include "files/DirectoryControls.h"
#include "files/FileList.h"
#include "files/FileNames.h"
#include "files/FolderEntries.h"
#include "files/FolderHistory.h"
#include "files/NewFiles.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>

DirectoryScreen::DirectoryScreen(AppState& state, Services& services, QObject* parent)
    : QObject(parent), m_state(state), m_services(services)
{
    m_newFiles = std::make_unique<NewFiles>(state, services, *this);

    // Until the start-up moves it, the screen stands where the program was started.
    QString start = services.startupFolder.isEmpty() ? QDir::currentPath() : services.startupFolder;
    if (!QFileInfo(start).isDir())
        start = Paths::systemDriveRoot();
    start = Paths::native(QFileInfo(start).absoluteFilePath());
    m_view.folder = start;
    m_view.listFolder = start;
    m_view.drive = Paths::driveOf(start);
}

DirectoryScreen::~DirectoryScreen() = default;

void DirectoryScreen::attach(DirectoryControls* controls)
{
    m_controls = controls;
}

// ---- History box ----------------------------------------------------------------------

void DirectoryScreen::setHistoryText(const QString& text)
{
    m_view.historyText = text;
    if (m_controls)
        m_controls->showHistory();
}

void DirectoryScreen::addHistoryEntry(const QString& folder)
{
    // A sorted list: the entry goes in its place by character code, the text stays.
    QStringList& entries = m_view.historyEntries;
    qsizetype i = 0;
    while (i < entries.size() && entries.at(i) < folder)
        ++i;
    entries.insert(i, folder);
    if (m_controls)
        m_controls->showHistory();
}

void DirectoryScreen::removeHistoryEntry(const QString& folder)
{
    m_view.historyEntries.removeOne(folder);
    if (m_controls)
        m_controls->showHistory();
}

void DirectoryScreen::clearHistoryEntries()
{
    m_view.historyEntries.clear();
    if (m_controls)
        m_controls->showHistory();
}

void DirectoryScreen::historyChosen(const QString& folder)
{
    setHistoryText(folder);
    AppError error;
    if (!setDrive(Paths::driveOf(m_state.DefaultDrive), &error)) {
        report(error);
        return;
    }
    m_state.ActionText = folder;
    if (!changeFolder(folder, &error)) {
        if (m_state.ActionText.isEmpty())
            m_state.ActionText = folder;
        report(error);
        return;
    }
    m_state.DefaultPath = folder;
    refreshReported();
    m_state.ActionText.clear();
}

void DirectoryScreen::filterChanged(bool on, const QString& text)
{
    m_view.filterOn = on;
    m_view.filterText = text;
    refreshReported();
}

void DirectoryScreen::makeFile()
{
    m_newFiles->makeFile();
}

void DirectoryScreen::openNotes()
{
    m_newFiles->openNotes();
}

// ---- Lists ----------------------------------------------------------------------------

Screen DirectoryScreen::served() const
{
    return m_state.ActiveScreen;
}

bool DirectoryScreen::setDrive(const QString& driveRoot, AppError* error)
{
    const QString root = Paths::driveOf(driveRoot);
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        if (error) {
            *error = errorFromErrno(ENODEV);
            error->number = ErrorNumber::DeviceUnavailable;
        }
        return false;
    }
    if (root == m_view.drive)
        return true;
    showDrive(root);
    driveChanged(root);
    return true;
}

void DirectoryScreen::showDrive(const QString& root)
{
    m_view.drive = root;
    if (m_controls)
        m_controls->showDrive();
}

void DirectoryScreen::driveChosen(const QString& root)
{
    showDrive(root);
    driveChanged(root);
}

void DirectoryScreen::driveChanged(const QString& newDrive)
{
    static const QString Step = QStringLiteral("Problem Trying to Change Drive");
    ReportedStep step(m_state, m_services.errors, Step);
    QString target;
    if (!Paths::samePath(newDrive, Paths::driveOf(m_state.DefaultDrive)))
        target = m_lastFolderOn.value(newDrive, newDrive);
    else
        target = historyText().isEmpty() ? newDrive : historyText();
    m_state.FilePattern = QStringLiteral("*");
    AppError error;
    bool ok = changeFolder(target, &error);
    if (ok) {
        step.rename(Step);
        ok = dirshow(&error);
    }
    if (!ok) {
        step.rename(Step);
        step.failed(error);
        showDrive(Paths::driveOf(m_state.DefaultDrive));
        return;
    }
    step.done();
}

bool DirectoryScreen::setFolder(const QString& path, AppError* error)
{
    return changeFolder(path, error);
}

bool DirectoryScreen::changeFolder(const QString& path, AppError* error)
{
    const QFileInfo info(path);
    AppError failure;
    if (path.isEmpty() || !info.isDir()) {
        failure = errorFromErrno(info.exists() ? ENOTDIR : ENOENT);
        failure.number = ErrorNumber::PathNotFound;
    } else if (!QDir(path).isReadable()) {
        failure = errorFromErrno(EACCES);
    }
    if (failure.isSet()) {
        if (error)
            *error = failure;
        return false;
    }
    const QString folder = Paths::native(info.absoluteFilePath());
    if (folder == m_view.folder)
        return true;
    m_view.folder = folder;
    // One pass over the folder gives both lists: a large folder is read once, not twice.
    FolderEntries entries;
    AppError readError;
    const bool read = listFolder(folder, m_view.listPattern, &entries, &readError);
    m_view.subfoldersOf = folder;
    m_view.subfolders = std::move(entries.folders);
    m_view.unreadableFolders = entries.unreadableFolders;
    if (m_controls)
        m_controls->showFolder();
    m_lastFolderOn.insert(Paths::driveOf(folder), folder);
    if (!read) {
        // The folder went or became unreadable after the check: the file list is read as
        // before, and says why.
        m_state.ActionText = QStringLiteral("Problem Trying to Change Directory Path");
        m_view.listFolder = m_view.folder;
        return refreshFiles(error);
    }
    folderHandling(entries);
    return true;
}

void DirectoryScreen::folderHandling(FolderEntries& entries)
{
    m_state.ActionText = QStringLiteral("Problem Trying to Change Directory Path");
    m_view.listFolder = m_view.folder;
    showFiles(entries);
    recordCurrentFolder();
    const QString path = Paths::storedCase(m_view.folder);
    if (Paths::driveOf(path) == m_state.DefaultDrive)
        m_state.DefaultPath = path;
    m_state.ActionText.clear();
}

void DirectoryScreen::folderChosenByUser(const QString& path)
{
    ReportedStep step(m_state, m_services.errors, path);
    AppError error;
    if (!changeFolder(path, &error)) {
        step.failed(error);
        return;
    }
    step.done();
}

void DirectoryScreen::recordCurrentFolder()
{
    const QString path = Paths::storedCase(m_view.folder);
    if (Paths::isDriveRoot(path) || Paths::driveOf(path) != m_state.DefaultDrive)
        return;
    // The history file holds Latin-1; a folder it cannot spell would come back as another.
    if (!fitsLatin1(path))
        return;
    setHistoryText(path);
    QString dropped;
    switch (FolderHistory::add(m_state, path, &dropped)) {
    case FolderHistory::Recorded::AlreadyThere:
        break;
    case FolderHistory::Recorded::Replaced:
        removeHistoryEntry(dropped);
        setHistoryText(path);
        addHistoryEntry(path);
        break;
    case FolderHistory::Recorded::Added:
        addHistoryEntry(path);
        break;
    }
    m_state.DefaultPath = path;
}

// ---- Refresh --------------------------------------------------------------------------

bool DirectoryScreen::dirshow(AppError* error)
{
    m_view.hardDrive =
        QStringLiteral("Hard Drive = ") + Paths::driveShortName(m_state.DefaultDrive);
    m_view.extension = m_state.FilePattern.right(3);
    showCaptions();
    showGrey();
    if (Paths::driveOf(m_view.folder) == m_state.DefaultDrive)
        setHistoryText(m_view.folder);
    const Screen screen = served();
    m_view.listPattern =
        FileNames::listingPattern(screen, m_view.filterOn, m_view.filterText, m_state.FilePattern);
    if (!refreshFiles(error))
        return false;
    m_view.selected = m_state.SelectedName[screen];
    m_view.details = QStringLiteral("File bytes = ") + m_state.SelectedBytes[screen];
    showCaptions();
    return true;
}

void DirectoryScreen::showFiles(FolderEntries& entries)
{
    m_view.files = std::move(entries.files);
    m_view.unreadableFiles = entries.unreadableFiles;
    if (m_controls)
        m_controls->showFiles();
}

bool DirectoryScreen::refreshFiles(AppError* error)
{
    const bool listed = listFiles(m_view.listFolder, m_view.listPattern, &m_view.files,
                                  &m_view.unreadableFiles, error);
    if (m_controls)
        m_controls->showFiles();
    return listed;
}

void DirectoryScreen::showCaptions()
{
    if (m_controls)
        m_controls->showCaptions();
}

void DirectoryScreen::refreshReported()
{
    AppError error;
    if (dirshow(&error))
        return;
    if (m_state.ActionText.isEmpty())
        m_state.ActionText = m_view.listFolder;
    report(error);
}

// ---- Files ----------------------------------------------------------------------------

QString DirectoryScreen::fullName(const QString& name) const
{
    return Paths::storedCase(Paths::join(m_view.listFolder, name));
}

bool DirectoryScreen::showFileDetails(const QString& name)
{
    const QString full = fullName(name);
    ReportedStep step(m_state, m_services.errors, full);
    AppError error;
    // Opened without waiting: a pipe among the files would otherwise freeze the screen.
    if (!probeFile(full, nullptr, &error))
        return step.failed(error);
    step.done();
    const QFileInfo info(full);
    m_view.selected = name;
    m_view.details = QLocale().toString(info.lastModified(), QLocale::ShortFormat) + u' ' +
                     QString::number(info.size()) + QStringLiteral(" bytes");
    showCaptions();
    return true;
}

bool DirectoryScreen::chooseFile(const QString& name)
{
    const Screen screen = served();
    const QString full = fullName(name);
    const QString before[] = {m_state.ScreenFolder[screen], m_state.SelectedPath[screen],
                              m_state.SelectedName[screen], m_state.SelectedBytes[screen]};
    m_state.ScreenFolder[screen] = m_view.folder;
    m_state.SelectedPath[screen] = full;
    m_state.SelectedName[screen] = name;
    ReportedStep step(m_state, m_services.errors, full);
    qint64 length = 0;
    AppError error;
    if (!probeFile(full, &length, &error))
        return step.failed(error);
    step.done();
    m_state.SelectedBytes[screen] = QString::number(FileNames::shownBytes(length));
    // A file the editor could not load leaves the screen open, so another can be chosen.
    if (DirectoryClient* c = client(screen); c && !c->reloadFile()) {
        if (c->reloadDeclined()) {
            // The editor goes on with its file; a later Save File must not write the
            // document over the file that was declined.
            m_state.ScreenFolder[screen] = before[0];
            m_state.SelectedPath[screen] = before[1];
            m_state.SelectedName[screen] = before[2];
            m_state.SelectedBytes[screen] = before[3];
            m_view.selected = before[2];
            showCaptions();
        }
        return false;
    }
    leave();
    return true;
}

void DirectoryScreen::showFullPath()
{
    m_services.dialogs.beep();
    m_services.dialogs.message(Icon::Information, QStringLiteral("Full path name = \r\r") +
                                                      m_state.SelectedPath[served()]);
    if (m_controls)
        m_controls->focusFiles();
}

// ---- Leaving --------------------------------------------------------------------------

void DirectoryScreen::leave()
{
    recordCurrentFolder();
    const QString historyPath = Paths::join(m_services.startupFolder, HistoryFileName);
    const QStringList entries = FolderHistory::sortedUnique(m_state);
    m_state.ActionText = historyPath;
    AppError error;
    const bool written = writeFileAtomic(historyPath, FolderHistory::fileBytes(entries), &error);

    const QString kept = historyText();
    clearHistoryEntries();
    for (const QString& e : entries)
        addHistoryEntry(e);
    FolderHistory::assign(m_state, entries);
    setHistoryText(kept);

    hideScreen();
    // Before the first DIR there is no screen to go back to.
    if (m_state.LastDirScreen)
        m_state.ActiveScreen = *m_state.LastDirScreen;
    if (!written)
        report(error);
    else
        m_state.ActionText.clear();
}

// ---- Clients and window ---------------------------------------------------------------

void DirectoryScreen::setClient(Screen screen, DirectoryClient* client)
{
    m_clients[screen] = client;
}

DirectoryClient* DirectoryScreen::client(Screen screen) const
{
    return m_clients[screen];
}

void DirectoryScreen::showGrey()
{
    m_view.grey = true;
    if (m_controls)
        m_controls->showGrey();
}

void DirectoryScreen::clearLabel1()
{
    m_view.label1.clear();
    showCaptions();
}

void DirectoryScreen::hideScreen()
{
    // A screen not built yet is not shown either.
    if (m_controls)
        m_controls->window()->hide();
}

void DirectoryScreen::showScreen()
{
    if (!m_controls && m_buildWindow)
        m_buildWindow();
    if (!m_controls)
        return;
    QWidget* w = m_controls->window();
    w->show();
    w->raise();
    w->activateWindow();
}

void DirectoryScreen::backToDesign()
{
    DirectoryView design;
    design.drive = m_view.drive;
    design.folder = m_view.folder;
    design.listFolder = m_view.listFolder;
    design.listPattern = m_view.listPattern;
    design.files = m_view.files;
    design.unreadableFiles = m_view.unreadableFiles;
    m_view = design;
    // A screen built anew lists no editor's files until a DIR has prepared it, so the next
    // DIR runs its folder and refresh steps even for the editor served last.
    m_state.LastDirScreen.reset();
}

void DirectoryScreen::report(const AppError& error)
{
    m_services.errors.report(error);
}
