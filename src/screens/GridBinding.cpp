#include "screens/Lumora.h"

#include "editor/DisplayBoxGrid.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "platform/Controls.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraStatic.h"

#include <QBoxLayout>
#include <QLabel>

// The display-box grids of the animation and static screens. Their editors connect to the
// grids' signals for what the frames, the Test button and the static text add.
void Lumora::bindGrids()
{
    auto hooksFor = [this](int screen) {
        DisplayBoxGrid::Hooks hooks;
        hooks.clearSendConfirm = [this, screen] {
            Controls::clearCaption(m_link->panel(screen).SendConfirm());
        };
        hooks.saveDefaults = [this] { saveDefaults(); };
        return hooks;
    };
    m_animGrid =
        new DisplayBoxGrid(m_state, DisplayBoxGrid::Animation, hooksFor(ScreenAnim), m_anim);
    m_anim->editorArea()->addWidget(m_animGrid);
    m_staticGrid =
        new DisplayBoxGrid(m_state, DisplayBoxGrid::Static, hooksFor(ScreenStatic), m_static);
    m_static->editorArea()->addWidget(m_staticGrid);
}
