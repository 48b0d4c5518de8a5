#include "screens/Lumora.h"

#include "app/SettingsFiles.h"
#include "app/Startup.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/DisplayBoxGridState.h"
#include "editor/EditorPart.h"
#include "files/DirectoryClient.h"
#include "files/DirectoryScreen.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "link/PortsWindow.h"
#include "platform/Dialogs.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

// What the start-up sets on the screens: the main screen's controls, and for the others what
// their controls will show (grid states, the directory screen's view, AppState::Panel).
class ShellStartupScreens : public StartupScreens
{
public:
    ShellStartupScreens(Lumora& app, QButtonGroup& com, DisplayBoxGridState& animGrid,
                        DisplayBoxGridState& staticGrid)
        : m_app(app), m_com(com), m_animGrid(animGrid), m_staticGrid(staticGrid)
    {}

    void clearMainGrid() override
    {
        m_app.part(Screen::Main).directoryClient()->setReminderShown(false);
    }
    void showPicLabel(int display) override { m_app.link().showPicLabel(display); }
    void chooseComPort(int index) override
    {
        if (auto* b = m_com.button(index))
            b->click();
    }
    void setDisplayCountBoxes(double count) override
    {
        // Into what the grids hold: the screens need not be built for it.
        const QString text = DisplayBoxGridState::countTextOf(count);
        m_staticGrid.setCountText(text);
        m_animGrid.setCountText(text);
    }
    // The directory screen's handlers: its window need not be built for them.
    QString historyText() const override { return m_app.directory().historyText(); }
    void setHistoryText(const QString& text) override { m_app.directory().setHistoryText(text); }
    void addHistoryEntry(const QString& folder) override
    {
        m_app.directory().addHistoryEntry(folder);
    }
    bool setDirDrive(const QString& drive, AppError* error) override
    {
        return m_app.directory().setDrive(drive, error);
    }
    bool setDirFolder(const QString& path, AppError* error) override
    {
        return m_app.directory().setFolder(path, error);
    }

private:
    Lumora& m_app;
    QButtonGroup& m_com;
    DisplayBoxGridState& m_animGrid;
    DisplayBoxGridState& m_staticGrid;
};

} // namespace

void Lumora::saveDefaults()
{
    SaveDefaults(m_state, *m_services, m_directory->historyText());
}

// What the start-up reaches of the screens, and the start-up itself.
void Lumora::bindStartup()
{
    m_startupScreens = std::make_unique<ShellStartupScreens>(
        *this, *m_com, *m_gridStates[Screen::Animation], *m_gridStates[Screen::Static]);
}

bool Lumora::start()
{
    Startup startup(m_state, *m_services, *m_startupScreens);
    if (startup.run() == Startup::Outcome::Fatal)
        return false;
    // One size for the whole run, fixed for the user: the panel keeps the room of its hidden
    // groups and the progress line has a place of its own, so neither a panel mode nor a send
    // has anything to grow into.
    m_main->setFixedSize(m_main->sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_main->move(screen->availableGeometry().center() - m_main->rect().center());
    m_main->show();
    // A report the start-up made waits for its OK in front of the main screen, which is shown
    // after it (and after the welcome): behind it, the report would go unread.
    if (m_error && m_error->isVisible()) {
        m_error->raise();
        m_error->activateWindow();
    }
    return true;
}
