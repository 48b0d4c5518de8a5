#include "screens/Lumora.h"

#include "editor/DisplayBoxGrid.h"
#include "editor/DisplayBoxGridState.h"
#include "link/DisplayLink.h"

// What the display-box grids of the animation and static screens hold. It lives from
// start-up on, so the start-up's display count reaches a screen whose controls are built
// later; the grids' controls come with their windows (buildWindow). Their editors connect to
// the grids' signals for what the frames, the Test button and the static text add.
void Lumora::bindGrids()
{
    auto hooksFor = [this](int screen) {
        DisplayBoxGridState::Hooks hooks;
        hooks.clearSendConfirm = [this, screen] { m_link->clearConfirmation(screen); };
        hooks.saveDefaults = [this] { saveDefaults(); };
        return hooks;
    };
    m_gridStates[ScreenAnim] = std::make_unique<DisplayBoxGridState>(
        m_state, DisplayBoxGridState::Animation, hooksFor(ScreenAnim));
    m_gridStates[ScreenStatic] = std::make_unique<DisplayBoxGridState>(
        m_state, DisplayBoxGridState::Static, hooksFor(ScreenStatic));
}
