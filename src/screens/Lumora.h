#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QList>
#include <QObject>

#include <array>
#include <memory>

class DisplayLink;
class PortsWindow;
class SerialPortList;
class LumoraAnim;
class LumoraDir;
class LumoraMain;
class LumoraShowError;
class LumoraStatic;
class QButtonGroup;
class StartupScreens;
class EditorPart;
class EditorWindow;
class DirectoryClient;
class DirectoryScreen;
class DisplayBoxGrid;
class DisplayBoxGridState;
class DisplayChoice;

// The running program: AppState, the five windows and the binding between them. Built
// once at start with the main window; the others come when first touched, and every window
// lives until the program ends.
class Lumora : public QObject
{
    Q_OBJECT
public:
    // The services' ErrorSink is the error screen that Lumora builds, so it is not passed in.
    struct Platform
    {
        Dialogs& dialogs;
        Clock& clock;
        TextEditorLauncher& editor;
        SerialBackendFactory& serial;
        DriveList& drives;
        QString startupFolder;
        // What the Ports window lists; none: the ports that Qt Serial Port finds.
        const SerialPortList* ports = nullptr;
        // Services::installedFiles.
        QString installedFiles = {};
    };

    explicit Lumora(const Platform& platform);
    ~Lumora() override;

    // Runs the start-up and shows the main screen. False when the start-up was fatal and
    // the program must end.
    bool start();

    // The five windows. Those the user has not reached yet are built when first touched: a
    // screen opened, a report, a caller asking for one below.
    enum class Window { Main, Anim, Static, Dir, Error };
    bool built(Window window) const;

    AppState& state() { return m_state; }
    Services& services() { return *m_services; }
    LumoraMain& main() { return *m_main; }
    // The animation and static screens, their editors built (see part()).
    LumoraAnim& anim();
    LumoraStatic& statics();
    // The directory screen's window, built when first shown (a DIR button) or asked for here.
    LumoraDir& dir();
    // Its handlers and what its controls show, there from start-up on.
    DirectoryScreen& directory() { return *m_directory; }
    // The error screen, built on its first report (or when first asked for here).
    LumoraShowError& errorScreen();
    DisplayLink& link() { return *m_link; }
    // The serial ports window that the main screen's Ports button opens.
    PortsWindow& ports();
    // The built editors, by screen number.
    // The animation and static editors are built when their screen is first opened (or
    // first asked for here), from what AppState and the screen's panel and grid hold then,
    // so the main screen paints without waiting for two hidden screens.
    EditorPart& part(Screen screen);
    // The display-box grids of the animation and static screens (their windows built).
    DisplayBoxGrid& animGrid();
    DisplayBoxGrid& staticGrid();
    // The editor window of a screen number, built when it is not yet.
    EditorWindow& window(Screen screen);
    // The main screen's editor as the directory screen serves it (Reload File, Label7).
    DirectoryClient& movingDirectoryClient();

    // Writes the settings file from AppState; a failure is reported on the error screen.
    void saveDefaults();

    // Ends the program, once: Final Exit, or an editor window whose closing went through.
    // Later closings of windows ask nothing.
    void endProgram();
    bool ending() const { return m_ending; }

signals:
    // The program is to end (Final Exit, or an editor window closed); emitted once.
    void quitRequested();

private:
    // Reports go through here to the error screen, which is built for the first one.
    class ErrorChannel;

    // Each subsystem builds its parts, places them in the windows and binds their events.
    void bindShell();
    void bindStartup();
    void bindLink();
    void bindGrids();
    void bindEditors();
    void bindFiles();
    // The animation or static screen's window with its panel, grid and buttons; its
    // editor comes later (ensurePart).
    void buildWindow(Screen screen);
    void addDirButton(Screen screen, EditorWindow* window);
    void addNavButton(EditorWindow* on, const QString& name, const QString& caption, Screen target);

    // Shell handlers.
    void comClicked(int index);
    // Brings a window to the front; the animation and static screens first take the display
    // count and grid columns from AppState.
    void openScreen(EditorWindow* window);
    void editorClosing(EditorWindow* window, bool* accept);
    // The screen number of one of the three editor windows.
    Screen screenOf(const EditorWindow* window) const;
    // Builds the editor of that screen if it is not built yet.
    void ensurePart(Screen screen);
    // The exit prompt's Yes: saves every editor that holds changes; false (and said why)
    // when one could not be saved.
    bool saveForLeaving(EditorWindow* window);
    // The built editors whose documents hold changes that no Save File has written.
    QList<EditorPart*> partsHoldingChanges();

    AppState m_state;
    Dialogs& m_dialogs;
    LumoraShowError* m_error = nullptr; // built on first use; see errorScreen()
    std::unique_ptr<ErrorChannel> m_errorChannel;
    std::unique_ptr<Services> m_services;
    LumoraMain* m_main;
    LumoraAnim* m_anim = nullptr;     // built on first use; see window()
    LumoraStatic* m_static = nullptr; // built on first use; see window()
    std::unique_ptr<DirectoryScreen> m_directory;
    LumoraDir* m_dir = nullptr; // built on first use; see dir()
    QButtonGroup* m_com = nullptr;
    std::unique_ptr<StartupScreens> m_startupScreens;
    DisplayLink* m_link = nullptr;                 // a child of this object
    std::unique_ptr<SerialPortList> m_ownPortList; // when the platform gives none
    const SerialPortList& m_portList;
    PortsWindow* m_ports = nullptr;                 // a window owned by the main screen
    PerScreen<std::unique_ptr<EditorPart>> m_parts; // built on first use; see part()
    bool m_ending = false;
    // What the animation and static screens' grids hold from start-up on, by screen number;
    // their controls come with the windows.
    PerScreen<std::unique_ptr<DisplayBoxGridState>> m_gridStates; // none on the main screen
    DisplayChoice* m_displayChoice = nullptr; // SelectedDisplay as both grids mark it
    DisplayBoxGrid* m_animGrid = nullptr;     // a child of the animation screen
    DisplayBoxGrid* m_staticGrid = nullptr;   // a child of the static screen
};

// How the program ends: main.cpp wires the running Lumora to the application this way, and
// the tests of leaving use the same wiring.
void endThrough(Lumora& lumora);
