#include "screens/Lumora.h"

#include "editor/EditorContext.h"
#include "files/DirectoryClient.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "moving/MovingPart.h"
#include "platform/Controls.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"
#include "static/StaticPart.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// Serves a screen whose editor is not built yet: nothing to reload or save, and the
// reminder Label7 in the editor area.
class StandInPart : public EditorPart, public DirectoryClient
{
public:
    explicit StandInPart(EditorContext& context)
        : EditorPart(context.screen, context.state,
                     {&context.serial, context.panel.downloadButton(), nullptr, this})
    {
        m_label7 = Controls::label(&context.window, QStringLiteral("Label7"),
                                   QStringLiteral("Don't forget to save this file!"), Rgb::Yellow);
        m_label7->hide();
        context.window.editorArea()->addWidget(m_label7);
        context.directory.setClient(context.screen, this);
    }
    bool reloadFile() override { return true; }
    void setReminderShown(bool shown) override { m_label7->setVisible(shown); }

private:
    QLabel* m_label7;
};

std::unique_ptr<EditorPart> buildMovingEditor(EditorContext& context)
{
    return buildMoving(context);
}

std::unique_ptr<EditorPart> buildStaticEditor(EditorContext& context)
{
    return buildStatic(context);
}

std::unique_ptr<EditorPart> buildStandIn(EditorContext& context)
{
    return std::make_unique<StandInPart>(context);
}

} // namespace

// The three editors, each built by the one function that the tests use as well.
void Lumora::bindEditors()
{
    const std::array<EditorBuilder, 4> builders{nullptr, buildMovingEditor, buildStandIn,
                                                buildStaticEditor};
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
