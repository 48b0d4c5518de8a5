#pragma once

#include "files/DirectoryClient.h"
#include "platform/FileErrors.h"

#include <QWidget>

#include <memory>

class DirectoryOpener;
class DirectoryScreen;
class QLabel;
struct AppState;
struct Services;

// The directory screen, where an editor's message file is chosen.
class LumoraDir : public QWidget, public DirectoryHost
{
    Q_OBJECT
public:
    // A screen with handlers of its own.
    LumoraDir(AppState& state, Services& services, QWidget* parent = nullptr);
    // The window of handlers that the program keeps from start-up on: its controls show
    // what they hold now.
    LumoraDir(AppState& state, Services& services, DirectoryScreen& screen,
              QWidget* parent = nullptr);
    ~LumoraDir() override;

    // The History box Combo1: its text is a folder, its list the folder history.
    QString historyText() const;
    void setHistoryText(const QString& text);
    void addHistoryEntry(const QString& folder);
    int historyEntryCount() const;
    void clearHistoryEntries();

    // The folder that the file list shows; Rename File saves into it.
    QString fileListFolder() const override;

    // Sets Drive1 to the drive that holds driveRoot. When the drive changes, the drive
    // handling runs and reports its own failures on the error screen. False, with error 68,
    // only when that drive is not there.
    bool setDrive(const QString& driveRoot, AppError* error);
    // Sets Dir1's path; when the path changes, the folder handling runs (the file list
    // follows, the folder is recorded). False with error 76 when the path is not a folder
    // (also when it is empty), 70 when it cannot be read; nothing changes then.
    bool setFolder(const QString& path, AppError* error);

    // An editor's DIR button: prepares the screen for editor 1, 2 or 3 and shows it.
    void openFor(int screen, QLabel* sendConfirm);

    // The editors plug in here, one client per screen number.
    void setClient(int screen, DirectoryClient* client) override;
    DirectoryClient* client(int screen) const;

    DirectoryScreen& screen() { return *m_screen; }

protected:
    void showEvent(QShowEvent* event) override;
    // Closed from its title bar: the screen is built again in its design state for the next
    // DIR (EXIT and a chosen file only hide it, and it keeps its state then).
    void closeEvent(QCloseEvent* event) override;

private:
    void build(AppState& state, Services& services);
    void buildControls();

    Services& m_services;
    std::unique_ptr<DirectoryScreen> m_own; // when it has handlers of its own
    DirectoryScreen* m_screen;
    std::unique_ptr<DirectoryOpener> m_opener;
    bool m_placed = false;
};
