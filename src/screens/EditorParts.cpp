#include "screens/Lumora.h"

#include "anim/AnimPart.h"
#include "editor/EditorContext.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "moving/MovingPart.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"
#include "static/StaticPart.h"

namespace {

// Each editor's build function hands out its own part type; the program keeps them as parts.
template <auto build> std::unique_ptr<EditorPart> asPart(EditorContext& context)
{
    return build(context);
}

} // namespace

// The three editors, each built by the one function that the tests use as well.
void Lumora::bindEditors()
{
    const std::array<EditorBuilder, 4> builders{nullptr, asPart<buildMoving>, asPart<buildAnim>,
                                                asPart<buildStatic>};
    const std::array<EditorWindow*, 4> windows{nullptr, m_main, m_anim, m_static};
    const std::array<DisplayBoxGrid*, 4> grids{nullptr, nullptr, m_animGrid, m_staticGrid};
    for (int screen = ScreenMain; screen <= ScreenStatic; ++screen) {
        EditorContext context{screen,
                              m_state,
                              *m_services,
                              *windows[screen],
                              m_link->panel(screen),
                              m_link->serial(screen),
                              *m_dir,
                              grids[screen]};
        m_parts[screen] = builders[screen](context);
    }
    // Send Scroll Rate reads the moving-message editor's rate box.
    m_link->setScrollRateBox(m_parts[ScreenMain]->rateBox());
}

EditorPart& Lumora::part(int screen) const
{
    return *m_parts.at(static_cast<std::size_t>(screen));
}

DirectoryClient& Lumora::movingDirectoryClient()
{
    return *part(ScreenMain).directoryClient();
}
