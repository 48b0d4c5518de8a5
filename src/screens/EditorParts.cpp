#include "screens/Lumora.h"

#include "anim/AnimPart.h"
#include "editor/EditorContext.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "moving/MovingPart.h"
#include "screens/LumoraAnim.h"
#include "files/DirectoryScreen.h"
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

// The three editors, each built by the one function that the tests use as well. The main
// screen's editor is built now; the others when their screen is first opened.
void Lumora::bindEditors()
{
    ensurePart(ScreenMain);
    // Send Scroll Rate reads the moving-message editor's rate box.
    m_link->setScrollRateBox(m_parts[ScreenMain]->rateBox());
}

void Lumora::ensurePart(int screen)
{
    auto& built = m_parts.at(static_cast<std::size_t>(screen));
    if (built)
        return;
    const std::array<EditorBuilder, 4> builders{nullptr, asPart<buildMoving>, asPart<buildAnim>,
                                                asPart<buildStatic>};
    EditorWindow& editorWindow = window(screen);
    const std::array<DisplayBoxGrid*, 4> grids{nullptr, nullptr, m_animGrid, m_staticGrid};
    EditorContext context{screen,
                          m_state,
                          *m_services,
                          editorWindow,
                          m_link->panel(screen),
                          m_link->serial(screen),
                          *m_directory,
                          grids[screen]};
    built = builders[screen](context);
}

EditorPart& Lumora::part(int screen)
{
    ensurePart(screen);
    return *m_parts.at(static_cast<std::size_t>(screen));
}

LumoraAnim& Lumora::anim()
{
    ensurePart(ScreenAnim);
    return *m_anim;
}

LumoraStatic& Lumora::statics()
{
    ensurePart(ScreenStatic);
    return *m_static;
}

DirectoryClient& Lumora::movingDirectoryClient()
{
    return *part(ScreenMain).directoryClient();
}
