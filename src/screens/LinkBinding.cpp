#include "screens/Lumora.h"

#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"

#include <QBoxLayout>

// The serial component of each editor, the command buttons and the mirrored mode panel.
void Lumora::bindLink()
{
    m_link = new DisplayLink(m_state, *m_services, m_main, m_anim, m_static, this);
    const std::array<EditorWindow*, 3> windows{m_main, m_anim, m_static};
    for (int screen = ScreenMain; screen <= ScreenStatic; ++screen) {
        QBoxLayout* area = windows[screen - 1]->panelArea();
        // Above the stretch that keeps the panel at the top of its column.
        area->insertWidget(0, &m_link->panel(screen));
    }
}
