#pragma once

#include "app/Screen.h"
#include "files/DirectoryClient.h"
#include "platform/FileErrors.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class DirectoryControls;
class NewFiles;
struct FolderEntries;
struct AppState;
struct Services;

// What the directory screen's controls show, held without them: the program keeps it from
// start-up on, so the start-up can set the drive, the folder and the History box of a
// screen whose controls are built only when it is first shown.
struct DirectoryView
{
    QString drive;      // Drive1
    QString folder;     // Dir1's path
    QString listFolder; // File1's folder
    QString listPattern = QStringLiteral("*");
    QStringList files; // File1's names, as last read
    int unreadableFiles = 0;
    // Dir1's sub-folders, as read with the files when the folder changed; the folder they
    // are of, so that they are not shown for another.
    QString subfoldersOf;
    QStringList subfolders;
    int unreadableFolders = 0;
    QString historyText;                                  // Combo1's text
    QStringList historyEntries;                           // Combo1's list, sorted by character code
    bool filterOn = true;                                 // FilterBox
    QString filterText;                                   // Text2
    QString hardDrive = QStringLiteral("Hard Drive = C"); // Defaultharddrive
    QString extension = QStringLiteral("ASM");            // Label20
    QString selected = QStringLiteral("Selected File - Nil"); // Text1
    QString details = QStringLiteral("File bytes = 0");       // Label2
    QString label1;
    bool grey = false; // the background of a refreshed screen
    QString typedName; // Text3
};

// The handlers of the directory screen: drive, folder and file lists, the History box, the
// filter, the choice of a file for the editor being served (ActiveScreen) and leaving, which
// writes the folder history. They work on a DirectoryView; the controls (DirectoryControls),
// when built, show it and hand their events here.
class DirectoryScreen : public QObject, public DirectoryHost
{
    Q_OBJECT
public:
    DirectoryScreen(AppState& state, Services& services, QObject* parent = nullptr);
    ~DirectoryScreen() override;

    const DirectoryView& view() const { return m_view; }

    // The controls that show the view, or none; they attach and detach themselves.
    void attach(DirectoryControls* controls);
    DirectoryControls* controls() const { return m_controls; }
    // How the screen's window is built when it must be shown before it exists.
    void setWindowBuilder(std::function<void()> build) { m_buildWindow = std::move(build); }

    // The History box Combo1: its text is a folder, its list the folder history (sorted).
    QString historyText() const { return m_view.historyText; }
    void setHistoryText(const QString& text);
    void addHistoryEntry(const QString& folder);
    int historyEntryCount() const { return int(m_view.historyEntries.size()); }
    void clearHistoryEntries();

    // The folder that the file list shows.
    QString fileListFolder() const override { return m_view.listFolder; }
    // Dir1's path and Drive1's drive.
    QString folder() const { return m_view.folder; }
    QString drive() const { return m_view.drive; }

    // Sets Drive1 to the drive that holds the path. When the drive changes, the drive
    // handling runs and reports its own failures. False only when the drive cannot be set.
    bool setDrive(const QString& driveRoot, AppError* error);
    // Sets Dir1's path; when it changes, the folder handling runs. False with error 76 when
    // the path is not a folder, or with the error of the folder handling.
    bool setFolder(const QString& path, AppError* error);

    // The refresh of the screen. False, with the error, when the file list cannot be read.
    bool dirshow(AppError* error);
    // dirshow for the screen's own events: a failure is reported on the error screen.
    void refreshReported();

    // EXIT: records the folder, writes the history file, hides the screen.
    void leave();
    // File click: the file's details. False when the file cannot be read (reported).
    bool showFileDetails(const QString& name);
    // File double-click: chooses the file for the editor served, reloads it and leaves.
    bool chooseFile(const QString& name);
    // Double-click on Text1.
    void showFullPath();

    // What the user does on the controls.
    void driveChosen(const QString& root);
    void folderChosenByUser(const QString& path);
    void historyChosen(const QString& folder);
    void filterChanged(bool on, const QString& text);
    void historyTyped(const QString& text) { m_view.historyText = text; }
    void nameTyped(const QString& text) { m_view.typedName = text; }
    void makeFile();
    void openNotes();

    // The editors' side of the screen, one per screen number 1 to 3.
    void setClient(Screen screen, DirectoryClient* client) override;
    DirectoryClient* client(Screen screen) const;

    // The screen's window takes the grey background of a refreshed screen.
    void showGrey();
    void clearLabel1();
    // Hides the screen's window (Make File, a failed DIR).
    void hideScreen();
    // Shows the screen's window in front, built first when it is not yet.
    void showScreen();
    // The window was closed from its title bar: the view goes back to the screen's design
    // (filter ticked, filter text, History box, new name and captions empty or as designed;
    // the drive, the folder and the files listed stay), and the next DIR prepares the screen
    // for its editor as for one it has not served yet.
    void backToDesign();

    // Text3, the name typed for a new file.
    QString typedName() const { return m_view.typedName; }

private:
    // The editor screen served.
    Screen served() const;
    void driveChanged(const QString& newDrive);
    bool changeFolder(const QString& path, AppError* error);
    void folderHandling(FolderEntries& entries);
    void recordCurrentFolder();
    void removeHistoryEntry(const QString& folder);
    bool refreshFiles(AppError* error);
    // The file list from entries already read.
    void showFiles(FolderEntries& entries);
    void showDrive(const QString& root);
    void showCaptions();
    QString fullName(const QString& name) const;
    void report(const AppError& error);

    AppState& m_state;
    Services& m_services;
    DirectoryView m_view;
    DirectoryControls* m_controls = nullptr;
    std::function<void()> m_buildWindow;
    PerScreen<DirectoryClient*> m_clients{nullptr, nullptr, nullptr};
    // The folder last shown on each drive, so a change of drive returns there.
    QHash<QString, QString> m_lastFolderOn;
    std::unique_ptr<NewFiles> m_newFiles;
};
