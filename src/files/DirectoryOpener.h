#pragma once

#include "app/Screen.h"

class DirectoryScreen;
class QLabel;
struct AppError;
struct AppState;
struct Services;

// The editors' DIR button: prepares the directory screen for one editor and shows it.
class DirectoryOpener
{
public:
    DirectoryOpener(AppState& state, Services& services, DirectoryScreen& screen);

    // Runs the DIR of screen 1, 2 or 3. sendConfirm is that editor's confirmation line,
    // emptied and hidden first (null where the editor has none to clear).
    void open(Screen screen, QLabel* sendConfirm);

private:
    // The failure path: true when the user asks to retry the failed step.
    bool retryAfter(Screen screen, const AppError& error);

    AppState& m_state;
    Services& m_services;
    DirectoryScreen& m_screen;
};
