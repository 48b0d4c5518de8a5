#include "screens/Lumora.h"

#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

// The directory screen, the editors' DIR buttons, new files and notes. The other editors'
// DIR buttons come with their windows.
void Lumora::bindFiles()
{
    addDirButton(Screen::Main, m_main);
}

void Lumora::addDirButton(Screen screen, EditorWindow* window)
{
    auto* dir = Controls::button(window, QStringLiteral("LumoraDirectory"), QStringLiteral("DIR"),
                                 Rgb::Green);
    window->controlsArea()->addWidget(dir);
    // The animation and static screens' DIR clears their own SendConfirm.
    QLabel* sendConfirm = screen == Screen::Main ? nullptr : m_link->panel(screen).SendConfirm();
    connect(dir, &QPushButton::clicked, this,
            [this, screen, sendConfirm] { this->dir().openFor(screen, sendConfirm); });
}
