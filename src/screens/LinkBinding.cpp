#include "screens/Lumora.h"

#include "anim/AnimSend.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "moving/MovingSend.h"
#include "screens/LumoraMain.h"
#include "static/StaticSend.h"

#include <QBoxLayout>

// The serial component of each editor, the command buttons and the mirrored mode panel. The
// main screen's are built now; the others with their windows, or when first asked for.
void Lumora::bindLink()
{
    // Each editor makes its own download button; its panel places it.
    const DisplayLink::DownloadButtons downloadButtons{
        &MovingSend::makeButton, &AnimSend::makeButton, &StaticSend::makeButton};
    m_link = new DisplayLink(m_state, *m_services, m_main, downloadButtons, this);
    m_link->setScreenBuilder([this](Screen screen) { window(screen); });
    // Above the stretch that keeps the panel at the top of its column.
    m_main->panelArea()->insertWidget(0, &m_link->panel(Screen::Main));
}
