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

// The port buttons and the navigation between the editors; Final Exit and the closing of an
// editor window lead to the leaving (Leaving.cpp).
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
    connect(animate, &QPushButton::clicked, this,
            [this] { openScreen(&window(Screen::Animation)); });
    connect(staticScreen, &QPushButton::clicked, this,
            [this] { openScreen(&window(Screen::Static)); });
    // Final Exit ends at once: no prompt, nothing saved, whatever DataChanged holds.
    connect(finalExit, &QPushButton::clicked, this, &Lumora::endProgram);

    connect(m_main, &EditorWindow::closeRequested, this,
            [this](bool* accept) { editorClosing(m_main, accept); });
}

EditorWindow& Lumora::window(Screen screen)
{
    if (screen == Screen::Animation || screen == Screen::Static)
        buildWindow(screen);
    return screen == Screen::Animation ? static_cast<EditorWindow&>(*m_anim)
           : screen == Screen::Static  ? static_cast<EditorWindow&>(*m_static)
                                       : static_cast<EditorWindow&>(*m_main);
}

void Lumora::buildWindow(Screen screen)
{
    EditorWindow* w = nullptr;
    if (screen == Screen::Animation && !m_anim)
        w = m_anim = new LumoraAnim;
    else if (screen == Screen::Static && !m_static)
        w = m_static = new LumoraStatic;
    if (!w)
        return;
    // Its panel shows the mirrored state and whatever the start-up gave it, its grid what
    // the grid's state holds.
    m_link->attach(screen, w);
    w->panelArea()->insertWidget(0, &m_link->panel(screen));
    auto* grid = new DisplayBoxGrid(*m_gridStates[screen], w);
    w->editorArea()->addWidget(grid);
    (screen == Screen::Animation ? m_animGrid : m_staticGrid) = grid;
    addDirButton(screen, w);
    addNavButton(w, QStringLiteral("MainScreen"), QStringLiteral("Main Screen"), Screen::Main);
    if (screen == Screen::Animation)
        addNavButton(w, QStringLiteral("StaticScreen"), QStringLiteral("Static Screen"),
                     Screen::Static);
    else
        addNavButton(w, QStringLiteral("AnimScreen"), QStringLiteral("Anim Screen"),
                     Screen::Animation);
    connect(w, &EditorWindow::closeRequested, this,
            [this, w](bool* accept) { editorClosing(w, accept); });
}

void Lumora::addNavButton(EditorWindow* on, const QString& name, const QString& caption,
                          Screen target)
{
    auto* b = Controls::button(on, name, caption, Rgb::Green);
    on->controlsArea()->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, target] { openScreen(&window(target)); });
}

DisplayBoxGrid& Lumora::animGrid()
{
    window(Screen::Animation);
    return *m_animGrid;
}

DisplayBoxGrid& Lumora::staticGrid()
{
    window(Screen::Static);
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
    const Screen number = screenOf(window);
    ensurePart(number);
    if (number != Screen::Main)
        m_gridStates[number]->takeSettings();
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

Screen Lumora::screenOf(const EditorWindow* window) const
{
    return window == m_main ? Screen::Main : window == m_anim ? Screen::Animation : Screen::Static;
}
