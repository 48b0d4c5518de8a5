#pragma once

#include "platform/FileErrors.h"

#include <QString>

struct AppState;
struct Services;

// What the start-up sets on the screens. The screens implement it; a screen that is not
// there yet simply does nothing.
class StartupScreens
{
public:
    virtual ~StartupScreens() = default;
    // All cells of the main grid unlit and the main reminder hidden.
    virtual void clearMainGrid() = 0;
    // The animation screen's label "PIC " and the display.
    virtual void showPicLabel(int display) = 0;
    // Chooses the port button Com(index), which runs its handling (the settings are written).
    virtual void chooseComPort(int index) = 0;
    // The display-count boxes of the static screen, then the animation screen.
    virtual void setDisplayCountBoxes(double count) = 0;
    // The directory screen's History box.
    virtual QString historyText() const = 0;
    virtual void setHistoryText(const QString& text) = 0;
    virtual void addHistoryEntry(const QString& folder) = 0;
    // The directory screen's drive and folder lists; false when it cannot be set.
    virtual bool setDirDrive(const QString& drive, AppError* error) = 0;
    virtual bool setDirFolder(const QString& path, AppError* error) = 0;
};

// The start-up of the program, run once when the main screen loads.
class Startup
{
public:
    enum class Outcome {
        Completed, // all steps ran
        Reported,  // a failure was reported on the error screen and the remaining steps skipped
        Fatal      // the fatal start-up message was shown; the program ends
    };

    Startup(AppState& state, Services& services, StartupScreens& screens);

    Outcome run();

    bool firstRun() const { return m_firstRun; }

    // The texts of the start-up's own messages.
    static QString welcomeText();
    static QString fatalText(const QString& actionText);
    // The cause shown when the start-up folder's name (as the system gave it) could not be
    // read as text.
    static QString undecodableFolderText(const QString& folder);

private:
    Outcome runSteps();
    void firstRunHandling();
    bool readSettings();
    bool loadHistory(AppError* error);
    bool writeNewHistory(AppError* error);
    void saveDefaults();
    Outcome fail(const AppError& error);
    Outcome forgetHistoryBoxFolder(const QString& folder, const AppError& error);

    AppState& m_state;
    Services& m_services;
    StartupScreens& m_screens;
    bool m_firstRun = false;
};
