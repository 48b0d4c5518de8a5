#include "screens/Lumora.h"

#include "editor/DisplayBoxGrid.h"
#include "editor/DisplayBoxGridState.h"
#include "editor/DisplayChoice.h"
#include "link/DisplayLink.h"
#include "platform/Dialogs.h"
#include "protocol/AnimSendPlan.h"

// What the display-box grids of the animation and static screens hold. It lives from
// start-up on, so the start-up's display count reaches a screen whose controls are built
// later; the grids' controls come with their windows (buildWindow). Their editors connect to
// the grids' signals for what the frames, the Test button and the static text add.
void Lumora::bindGrids()
{
    auto hooksFor = [this](Screen screen) {
        DisplayBoxGridState::Hooks hooks;
        hooks.clearSendConfirm = [this, screen] { m_link->clearConfirmation(screen); };
        hooks.saveDefaults = [this] { saveDefaults(); };
        return hooks;
    };
    // One chosen display for both grids: a double-click on either screen moves the black box
    // on both, so each shows the display that Send Animate addresses.
    m_displayChoice = new DisplayChoice(m_state, this);
    m_gridStates[Screen::Animation] = std::make_unique<DisplayBoxGridState>(
        m_state, DisplayBoxGridState::Animation, hooksFor(Screen::Animation), nullptr,
        m_displayChoice);
    m_gridStates[Screen::Static] = std::make_unique<DisplayBoxGridState>(
        m_state, DisplayBoxGridState::Static, hooksFor(Screen::Static), nullptr, m_displayChoice);
    // Displays 127 and 128 have no address of their own; the user hears so when choosing
    // one, once for each new choice. Nothing is sent.
    connect(m_displayChoice, &DisplayChoice::chosen, this, [this, said = 0](int display) mutable {
        const QString note = sharedAddressNote(display);
        if (note.isEmpty()) {
            said = 0;
            return;
        }
        if (display == said)
            return;
        said = display;
        m_services->dialogs.message(Icon::Information, note, Buttons::Ok);
    });
}
