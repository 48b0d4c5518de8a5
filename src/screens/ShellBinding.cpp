#include "screens/Lumora.h"

#include "app/SettingsFiles.h"
#include "app/Startup.h"
#include "editor/EditorPart.h"
#include "files/DirectoryClient.h"
#include "files/DirectoryScreen.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "link/PortsWindow.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/DisplayBoxGridState.h"
#include "widgets/Controls.h"
#include "platform/Dialogs.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"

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
        m_app.part(ScreenMain).directoryClient()->setReminderShown(false);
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

// Port buttons, navigation between the editors, and leaving the program.
void Lumora::bindShell()
{
    m_com = new QButtonGroup(m_main);
    for (int i = 0; i < 2; ++i) {
        auto* com = Controls::optionButton(m_main, Controls::arrayName(QStringLiteral("Com"), i),
                                           QStringLiteral("Com%1").arg(i + 1), Rgb::Green);
        m_com->addButton(com, i);
        m_main->controlsArea()->insertWidget(i, com);
    }
    Controls::onChosen(m_com, this, [this](int id) { comClicked(id); });
    // Beside the port buttons: which devices COM1 and COM2 open.
    auto* ports =
        Controls::button(m_main, QStringLiteral("Ports"), QStringLiteral("Ports"), Rgb::Cyan);
    m_main->controlsArea()->insertWidget(2, ports);
    connect(ports, &QPushButton::clicked, this, [this] { this->ports().open(); });

    auto* animate = Controls::button(m_main, QStringLiteral("Animate"),
                                     QStringLiteral("Animate Screen"), Rgb::Yellow);
    auto* staticScreen = Controls::button(m_main, QStringLiteral("StaticScreen"),
                                          QStringLiteral("Static Screen"), Rgb::Green);
    auto* finalExit = Controls::button(m_main, QStringLiteral("FinalExit"),
                                       QStringLiteral("Final Exit"), Rgb::Orange);
    m_main->controlsArea()->addWidget(animate);
    m_main->controlsArea()->addWidget(staticScreen);
    m_main->controlsArea()->addWidget(finalExit);
    connect(animate, &QPushButton::clicked, this, [this] { openScreen(&window(ScreenAnim)); });
    connect(staticScreen, &QPushButton::clicked, this,
            [this] { openScreen(&window(ScreenStatic)); });
    // Final Exit ends at once: no prompt, nothing saved, whatever DataChanged holds.
    connect(finalExit, &QPushButton::clicked, this, &Lumora::endProgram);

    connect(m_main, &EditorWindow::closeRequested, this,
            [this](bool* accept) { editorClosing(m_main, accept); });

    m_startupScreens = std::make_unique<ShellStartupScreens>(
        *this, *m_com, *m_gridStates[ScreenAnim], *m_gridStates[ScreenStatic]);
}

EditorWindow& Lumora::window(int screen)
{
    if (screen == ScreenAnim || screen == ScreenStatic)
        buildWindow(screen);
    return screen == ScreenAnim     ? static_cast<EditorWindow&>(*m_anim)
           : screen == ScreenStatic ? static_cast<EditorWindow&>(*m_static)
                                    : static_cast<EditorWindow&>(*m_main);
}

void Lumora::buildWindow(int screen)
{
    EditorWindow* w = nullptr;
    if (screen == ScreenAnim && !m_anim)
        w = m_anim = new LumoraAnim;
    else if (screen == ScreenStatic && !m_static)
        w = m_static = new LumoraStatic;
    if (!w)
        return;
    // Its panel shows the mirrored state and whatever the start-up gave it, its grid what
    // the grid's state holds.
    m_link->attach(screen, w);
    w->panelArea()->insertWidget(0, &m_link->panel(screen));
    auto* grid = new DisplayBoxGrid(*m_gridStates[std::size_t(screen)], w);
    w->editorArea()->addWidget(grid);
    (screen == ScreenAnim ? m_animGrid : m_staticGrid) = grid;
    addDirButton(screen, w);
    addNavButton(w, QStringLiteral("MainScreen"), QStringLiteral("Main Screen"), ScreenMain);
    if (screen == ScreenAnim)
        addNavButton(w, QStringLiteral("StaticScreen"), QStringLiteral("Static Screen"),
                     ScreenStatic);
    else
        addNavButton(w, QStringLiteral("AnimScreen"), QStringLiteral("Anim Screen"), ScreenAnim);
    connect(w, &EditorWindow::closeRequested, this,
            [this, w](bool* accept) { editorClosing(w, accept); });
}

void Lumora::addNavButton(EditorWindow* on, const QString& name, const QString& caption, int target)
{
    auto* b = Controls::button(on, name, caption, Rgb::Green);
    on->controlsArea()->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, target] { openScreen(&window(target)); });
}

DisplayBoxGrid& Lumora::animGrid()
{
    window(ScreenAnim);
    return *m_animGrid;
}

DisplayBoxGrid& Lumora::staticGrid()
{
    window(ScreenStatic);
    return *m_staticGrid;
}

PortsWindow& Lumora::ports()
{
    // Built on the first click of Ports, not at start-up.
    if (!m_ports)
        m_ports = new PortsWindow(m_state, *m_services, m_portList, m_main);
    return *m_ports;
}

void Lumora::comClicked(int index)
{
    m_state.ComPort = static_cast<std::int16_t>(index + 1);
    saveDefaults();
}

void Lumora::openScreen(EditorWindow* window)
{
    const int number = screenOf(window);
    ensurePart(number);
    if (number != ScreenMain)
        m_gridStates[std::size_t(number)]->takeSettings();
    if (window->isVisible()) {
        // Already open: brought to the front where the user left it, out of the task bar
        // if it was minimised.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    } else if (window == m_static) {
        window->showMaximized();
    } else if (window == m_anim) {
        window->adjustSize();
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred; on a screen too small for it, it starts at the screen's top left
            // edge, so the title bar and the left edge stay within reach.
            const QRect available = screen->availableGeometry();
            const QSize outer = window->frameGeometry().size();
            window->move(available.x() + std::max(0, (available.width() - outer.width()) / 2),
                         available.y() + std::max(0, (available.height() - outer.height()) / 2));
        }
        window->show();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

int Lumora::screenOf(const EditorWindow* window) const
{
    return window == m_main ? ScreenMain : window == m_anim ? ScreenAnim : ScreenStatic;
}

void Lumora::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    emit quitRequested();
}

static QString screenName(int screen)
{
    switch (screen) {
    case ScreenMain:
        return QStringLiteral("main screen");
    case ScreenAnim:
        return QStringLiteral("animation screen");
    default:
        return QStringLiteral("static screen");
    }
}

QList<EditorPart*> Lumora::partsHoldingChanges()
{
    QList<EditorPart*> holding;
    // An editor not built yet has never been shown, so it holds nothing.
    for (int screen = ScreenMain; screen <= ScreenStatic; ++screen)
        if (m_parts[static_cast<std::size_t>(screen)] && part(screen).holdsChanges())
            holding.append(&part(screen));
    return holding;
}

bool Lumora::saveForLeaving(EditorWindow* window)
{
    // Yes saves every editor whose document holds changes, not only the one whose window is
    // closing. When none does (DataChanged was set some other way), the closing window's
    // editor saves.
    QList<EditorPart*> holding = partsHoldingChanges();
    if (holding.isEmpty())
        holding.append(&part(screenOf(window)));
    for (EditorPart* p : holding) {
        // A save that wrote nothing of what the user drew ("Nothing to save!") leaves the
        // document holding its changes: ending then would lose them.
        if (savedEnough(p->save()) && !p->holdsChanges())
            continue;
        // The save has said why; ending now would lose the changes.
        m_services->dialogs.message(
            Icon::Exclamation,
            QStringLiteral("The changes on the %1 were not saved, so Lumora stays open.\r\n"
                           "Save them there, or close the window again and answer No to "
                           "leave without saving.")
                .arg(screenName(p->screen())),
            Buttons::Ok);
        return false;
    }
    return true;
}

void Lumora::editorClosing(EditorWindow* window, bool* accept)
{
    // Once the program ends, a window that closes with it asks nothing.
    if (m_ending)
        return;
    // DataChanged is cleared by any editor's Save File and by every DIR button, so an
    // editor's unsaved document asks as well.
    if (m_state.DataChanged == 1 || !partsHoldingChanges().isEmpty()) {
        m_services->dialogs.beep();
        const Answer a = m_services->dialogs.message(
            Icon::Exclamation,
            QStringLiteral("You have not saved changes made to the data\r\r\n"
                           "Do you wish to save now (Yes)\r\n"
                           "exit without saving (No)\r\n"
                           "or cancel Exit routine (Cancel)?"),
            Buttons::YesNoCancel);
        if (a == Answer::Cancel || (a == Answer::Yes && !saveForLeaving(window))) {
            *accept = false;
            return;
        }
    }
    endProgram();
}

void endThrough(Lumora& lumora)
{
    // Leaving the event loop, not QApplication::quit(): quit closes every window in turn, and
    // each editor window's closing would prompt again, after the program was told to end.
    QObject::connect(&lumora, &Lumora::quitRequested, &lumora, [] { QCoreApplication::exit(0); });
}
