#include "files/DirectoryScreen.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "app/SettingsFiles.h"
#include "files/DirectoryClient.h"
#include "files/DriveBox.h"
#include "files/FileList.h"
#include "files/FileNames.h"
#include "files/FolderHistory.h"
#include "files/FolderList.h"
#include "files/NewFiles.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextIO.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cerrno>

DirectoryScreen::DirectoryScreen(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("DirectoryScreen"));
    buildControls();
    layOut();
    m_newFiles = std::make_unique<NewFiles>(state, services, *this);
    connectEvents();

    // Until the start-up moves it, the screen stands where the program was started.
    QString start = services.startupFolder.isEmpty() ? QDir::currentPath() : services.startupFolder;
    if (!QFileInfo(start).isDir())
        start = Paths::systemDriveRoot();
    start = Paths::native(QFileInfo(start).absoluteFilePath());
    m_dir1->setPath(start);
    m_file1->setFolder(start);
    m_drive1->setDrive(Paths::driveOf(start));
}

DirectoryScreen::~DirectoryScreen() = default;

void DirectoryScreen::connectEvents()
{
    connect(m_filterBox, &QCheckBox::toggled, this, &DirectoryScreen::refreshReported);
    connect(m_refresh, &QPushButton::clicked, this, &DirectoryScreen::refreshReported);
    connect(m_text2, &QLineEdit::textChanged, this, &DirectoryScreen::refreshReported);
    connect(m_combo1, &QComboBox::activated, this, &DirectoryScreen::historyChosen);
    connect(m_drive1, &DriveBox::driveChosen, this, [this](const QString& root) {
        m_drive1->setDrive(root);
        driveChanged(root);
    });
    connect(m_dir1, &FolderList::folderChosen, this, &DirectoryScreen::folderChosenByUser);
    connect(m_file1, &FileList::fileClicked, this, &DirectoryScreen::showFileDetails);
    connect(m_file1, &FileList::fileDoubleClicked, this, &DirectoryScreen::chooseFile);
    connect(m_quit, &QPushButton::clicked, this, &DirectoryScreen::leave);
    connect(m_createNew, &QPushButton::clicked, this, [this] { m_newFiles->makeFile(); });
    connect(m_notes, &QPushButton::clicked, this, [this] { m_newFiles->openNotes(); });
    m_text1->installEventFilter(this);
}

// ---- History box ----------------------------------------------------------------------

QString DirectoryScreen::historyText() const
{
    return m_combo1->currentText();
}

void DirectoryScreen::setHistoryText(const QString& text)
{
    m_combo1->setEditText(text);
}

void DirectoryScreen::addHistoryEntry(const QString& folder)
{
    // A sorted list: the entry goes in its place by character code, the text stays.
    const QString text = m_combo1->currentText();
    int i = 0;
    while (i < m_combo1->count() && m_combo1->itemText(i) < folder)
        ++i;
    m_combo1->insertItem(i, folder);
    m_combo1->setEditText(text);
}

int DirectoryScreen::historyEntryCount() const
{
    return m_combo1->count();
}

void DirectoryScreen::clearHistoryEntries()
{
    const QString text = m_combo1->currentText();
    m_combo1->clear();
    m_combo1->setEditText(text);
}

void DirectoryScreen::historyChosen(int index)
{
    const QString folder = m_combo1->itemText(index);
    m_combo1->setEditText(folder);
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

// ---- Lists ----------------------------------------------------------------------------

QString DirectoryScreen::fileListFolder() const
{
    return m_file1->folder();
}

QString DirectoryScreen::folder() const
{
    return m_dir1->path();
}

QString DirectoryScreen::drive() const
{
    return m_drive1->drive();
}

int DirectoryScreen::served() const
{
    return m_state.ActiveScreen >= 1 && m_state.ActiveScreen <= 3 ? m_state.ActiveScreen : 1;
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
    if (root == m_drive1->drive())
        return true;
    m_drive1->setDrive(root);
    driveChanged(root);
    return true;
}

void DirectoryScreen::driveChanged(const QString& newDrive)
{
    static const QString Step = QStringLiteral("Problem Trying to Change Drive");
    m_state.ActionText = Step;
    QString target;
    if (!Paths::samePath(newDrive, Paths::driveOf(m_state.DefaultDrive)))
        target = m_lastFolderOn.value(newDrive, newDrive);
    else
        target = historyText().isEmpty() ? newDrive : historyText();
    m_state.FilePattern = QStringLiteral("*");
    AppError error;
    bool ok = changeFolder(target, &error);
    if (ok) {
        m_state.ActionText = Step;
        ok = dirshow(&error);
    }
    if (!ok) {
        m_state.ActionText = Step;
        report(error);
        m_drive1->setDrive(Paths::driveOf(m_state.DefaultDrive));
        return;
    }
    m_state.ActionText.clear();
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
    if (folder == m_dir1->path())
        return true;
    m_dir1->setPath(folder);
    m_lastFolderOn.insert(Paths::driveOf(folder), folder);
    return folderHandling(error);
}

bool DirectoryScreen::folderHandling(AppError* error)
{
    m_state.ActionText = QStringLiteral("Problem Trying to Change Directory Path");
    m_file1->setFolder(m_dir1->path());
    if (!m_file1->refresh(error))
        return false;
    recordCurrentFolder();
    const QString path = Paths::storedCase(m_dir1->path());
    if (Paths::driveOf(path) == m_state.DefaultDrive)
        m_state.DefaultPath = path;
    m_state.ActionText.clear();
    return true;
}

void DirectoryScreen::folderChosenByUser(const QString& path)
{
    m_state.ActionText = path;
    AppError error;
    if (!changeFolder(path, &error)) {
        report(error);
        return;
    }
    m_state.ActionText.clear();
}

void DirectoryScreen::recordCurrentFolder()
{
    const QString path = Paths::storedCase(m_dir1->path());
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
        m_combo1->removeItem(
            m_combo1->findText(dropped, Qt::MatchExactly | Qt::MatchCaseSensitive));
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
    Controls::setCaption(m_hardDrive, QStringLiteral("Hard Drive = ") +
                                          Paths::driveShortName(m_state.DefaultDrive));
    Controls::setCaption(m_label20, m_state.FilePattern.right(3));
    showGrey();
    if (Paths::driveOf(m_dir1->path()) == m_state.DefaultDrive)
        setHistoryText(m_dir1->path());
    const int screen = served();
    m_file1->setPattern(FileNames::listingPattern(screen, m_filterBox->isChecked(), m_text2->text(),
                                                  m_state.FilePattern));
    if (!m_file1->refresh(error))
        return false;
    m_text1->setText(m_state.SelectedName[screen]);
    Controls::setCaption(m_label2, QStringLiteral("File bytes = ") + m_state.SelectedBytes[screen]);
    return true;
}

void DirectoryScreen::refreshReported()
{
    AppError error;
    if (dirshow(&error))
        return;
    if (m_state.ActionText.isEmpty())
        m_state.ActionText = m_file1->folder();
    report(error);
}

// ---- Files ----------------------------------------------------------------------------

QString DirectoryScreen::fullName(const QString& name) const
{
    return Paths::storedCase(Paths::join(m_file1->folder(), name));
}

bool DirectoryScreen::showFileDetails(const QString& name)
{
    const QString full = fullName(name);
    m_state.ActionText = full;
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly)) {
        report(fileError(file));
        return false;
    }
    file.close();
    m_state.ActionText.clear();
    m_text1->setText(name);
    const QFileInfo info(full);
    Controls::setCaption(m_label2, QLocale().toString(info.lastModified(), QLocale::ShortFormat) +
                                       u' ' + QString::number(info.size()) +
                                       QStringLiteral(" bytes"));
    return true;
}

bool DirectoryScreen::chooseFile(const QString& name)
{
    const int screen = served();
    const QString full = fullName(name);
    const QString before[] = {m_state.ScreenFolder[screen], m_state.SelectedPath[screen],
                              m_state.SelectedName[screen], m_state.SelectedBytes[screen]};
    m_state.ScreenFolder[screen] = m_dir1->path();
    m_state.SelectedPath[screen] = full;
    m_state.SelectedName[screen] = name;
    m_state.ActionText = full;
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly)) {
        report(fileError(file));
        return false;
    }
    const qint64 length = file.size();
    m_state.ActionText.clear();
    file.close();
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
            m_text1->setText(before[2]);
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
    m_file1->setFocus();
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
    // Before the first DIR there is no screen to go back to; an index outside 1 to 3 would
    // break every per-screen entry.
    if (m_state.LastDirScreen >= 1 && m_state.LastDirScreen <= 3)
        m_state.ActiveScreen = m_state.LastDirScreen;
    if (!written)
        report(error);
    else
        m_state.ActionText.clear();
}

// ---- Clients and window ---------------------------------------------------------------

void DirectoryScreen::setClient(int screen, DirectoryClient* client)
{
    if (screen >= 1 && screen <= 3)
        m_clients[std::size_t(screen)] = client;
}

DirectoryClient* DirectoryScreen::client(int screen) const
{
    return screen >= 1 && screen <= 3 ? m_clients[std::size_t(screen)] : nullptr;
}

void DirectoryScreen::showGrey()
{
    Controls::setColour(window(), Rgb::Grey);
}

void DirectoryScreen::clearLabel1()
{
    Controls::setCaption(m_label1, QString());
}

void DirectoryScreen::hideScreen()
{
    window()->hide();
}

void DirectoryScreen::showScreen()
{
    window()->show();
    window()->raise();
    window()->activateWindow();
}

QString DirectoryScreen::typedName() const
{
    return m_text3->text();
}

void DirectoryScreen::report(const AppError& error)
{
    m_services.errors.report(error);
}

void DirectoryScreen::keyPressEvent(QKeyEvent* event)
{
    // Make File is the screen's default button: Enter in any control presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_createNew->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DirectoryScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text1 && event->type() == QEvent::MouseButtonDblClick) {
        showFullPath();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
