#include "screens/Lumora.h"

#include "files/DirectoryClient.h"
#include "platform/Controls.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Serves an editor until its own file handling registers: nothing to reload yet, and the
// reminder is the window's Label7 wherever the editor puts it.
class WindowStandIn : public QObject, public DirectoryClient
{
public:
    explicit WindowStandIn(QWidget* window) : QObject(window), m_window(window) {}
    void reloadFile() override {}
    void setReminderShown(bool shown) override
    {
        if (auto* label7 = m_window->findChild<QLabel*>(QStringLiteral("Label7")))
            label7->setVisible(shown);
    }

private:
    QWidget* m_window;
};

} // namespace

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
        if (!m_dir->client(e.screen))
            m_dir->setClient(e.screen, new WindowStandIn(e.window));
        auto* dir = Controls::button(e.window, QStringLiteral("LumoraDirectory"),
                                     QStringLiteral("DIR"), Rgb::Green);
        e.window->controlsArea()->addWidget(dir);
        const int screen = e.screen;
        EditorWindow* window = e.window;
        const bool clears = e.clearsSendConfirm;
        connect(dir, &QPushButton::clicked, this, [this, screen, window, clears] {
            // The confirmation line belongs to the display link; it may not be built yet.
            QLabel* sendConfirm =
                clears ? window->findChild<QLabel*>(QStringLiteral("SendConfirm")) : nullptr;
            m_dir->openFor(screen, sendConfirm);
        });
    }
}
