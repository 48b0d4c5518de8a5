#pragma once

#include "app/Screen.h"

#include <QWidget>

#include <memory>

class DirectoryOpener;
class DirectoryScreen;
class QLabel;
struct AppState;
struct Services;

// The directory screen, where an editor's message file is chosen.
class LumoraDir : public QWidget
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

    // An editor's DIR button: prepares the screen for editor 1, 2 or 3 and shows it.
    void openFor(Screen screen, QLabel* sendConfirm);

    // Its handlers and what they show: the History box, the drive, the folder, the file
    // list and the editors served (the directory screen's DirectoryHost).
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
