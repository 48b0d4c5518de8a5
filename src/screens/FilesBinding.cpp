#include "screens/Lumora.h"

#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "platform/Controls.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

// The directory screen, the editors' DIR buttons, new files and notes.
void Lumora::bindFiles()
{
    const struct
    {
        int screen;
        EditorWindow* window;
        bool clearsSendConfirm;
    } editors[] = {
        {ScreenMain, m_main, false}, {ScreenAnim, m_anim, true}, {ScreenStatic, m_static, true}};
    for (const auto& e : editors) {
        auto* dir = Controls::button(e.window, QStringLiteral("LumoraDirectory"),
                                     QStringLiteral("DIR"), Rgb::Green);
        e.window->controlsArea()->addWidget(dir);
        const int screen = e.screen;
        QLabel* sendConfirm = e.clearsSendConfirm ? m_link->panel(screen).SendConfirm() : nullptr;
        connect(dir, &QPushButton::clicked, this,
                [this, screen, sendConfirm] { m_dir->openFor(screen, sendConfirm); });
    }
}
