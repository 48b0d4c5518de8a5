#pragma once

#include "platform/FileErrors.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <memory>

class DirectoryClient;
class DriveBox;
class FileList;
class FolderList;
class NewFiles;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppState;
struct Services;

// The controls and handlers of the directory screen: drive, folder and file lists, the
// History box, the filter, the choice of a file for the editor being served (ActiveScreen)
// and leaving, which writes the folder history.
class DirectoryScreen : public QWidget
{
    Q_OBJECT
public:
    DirectoryScreen(AppState& state, Services& services, QWidget* parent = nullptr);
    ~DirectoryScreen() override;

    // The History box Combo1: its text is a folder, its list the folder history (sorted).
    QString historyText() const;
    void setHistoryText(const QString& text);
    void addHistoryEntry(const QString& folder);
    int historyEntryCount() const;
    void clearHistoryEntries();

    // The folder that the file list shows.
    QString fileListFolder() const;
    // Dir1's path and Drive1's drive.
    QString folder() const;
    QString drive() const;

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

    // The editors' side of the screen, one per screen number 1 to 3.
    void setClient(int screen, DirectoryClient* client);
    DirectoryClient* client(int screen) const;

    // The screen's window takes the grey background of a refreshed screen.
    void showGrey();
    void clearLabel1();
    // Hides the screen's window (Make File, a failed DIR).
    void hideScreen();
    // Shows the screen's window in front.
    void showScreen();

    // Text3, the name typed for a new file.
    QString typedName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOut();
    void connectEvents();

    // The screen number served, kept in 1 to 3 for the per-screen entries.
    int served() const;
    void driveChanged(const QString& newDrive);
    bool changeFolder(const QString& path, AppError* error);
    bool folderHandling(AppError* error);
    void folderChosenByUser(const QString& path);
    void recordCurrentFolder();
    void historyChosen(int index);
    QString fullName(const QString& name) const;
    void report(const AppError& error);

    AppState& m_state;
    Services& m_services;
    std::array<DirectoryClient*, 4> m_clients{};
    // The folder last shown on each drive, so a change of drive returns there.
    QHash<QString, QString> m_lastFolderOn;
    std::unique_ptr<NewFiles> m_newFiles;

    QLabel* m_label14 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QCheckBox* m_filterBox = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_refresh = nullptr;
    QLabel* m_hardDrive = nullptr;
    DriveBox* m_drive1 = nullptr;
    QPushButton* m_notes = nullptr;
    FolderList* m_dir1 = nullptr;
    QLabel* m_label19 = nullptr;
    QLabel* m_label20 = nullptr;
    QPushButton* m_quit = nullptr;
    FileList* m_file1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_unreadNames = nullptr;
    QLabel* m_label13 = nullptr;
    QLabel* m_label12 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QPushButton* m_createNew = nullptr;
    QLabel* m_label16 = nullptr;
};
