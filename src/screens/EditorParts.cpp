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
    ensurePart(Screen::Main);
    // Send Scroll Rate reads the moving-message editor's rate box.
    m_link->setScrollRateBox(m_parts[Screen::Main]->rateBox());
}

void Lumora::ensurePart(Screen screen)
{
    auto& built = m_parts[screen];
    if (built)
        return;
    const PerScreen<EditorBuilder> builders{asPart<buildMoving>, asPart<buildAnim>,
                                            asPart<buildStatic>};
    EditorWindow& editorWindow = window(screen);
    const PerScreen<DisplayBoxGrid*> grids{nullptr, m_animGrid, m_staticGrid};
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

EditorPart& Lumora::part(Screen screen)
{
    ensurePart(screen);
    return *m_parts[screen];
}

LumoraAnim& Lumora::anim()
{
    ensurePart(Screen::Animation);
    return *m_anim;
}

LumoraStatic& Lumora::statics()
{
    ensurePart(Screen::Static);
    return *m_static;
}

DirectoryClient& Lumora::movingDirectoryClient()
{
    return *part(Screen::Main).directoryClient();
}
