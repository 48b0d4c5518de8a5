#include "screens/Lumora.h"

#include "app/SettingsFiles.h"
#include "app/Startup.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/DisplayBoxGridState.h"
#include "editor/EditorPart.h"
#include "files/DirectoryClient.h"
#include "files/DirectoryScreen.h"
#include "link/DisplayLink.h"
#include "link/ModePanel.h"
#include "link/PortsWindow.h"
#include "platform/Dialogs.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

void Lumora::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    emit quitRequested();
}

static QString screenName(Screen screen)
{
    static const PerScreen<QString> names{QStringLiteral("main screen"),
                                          QStringLiteral("animation screen"),
                                          QStringLiteral("static screen")};
    return names[screen];
}

QList<EditorPart*> Lumora::partsHoldingChanges()
{
    QList<EditorPart*> holding;
    // An editor not built yet has never been shown, so it holds nothing.
    for (const Screen screen : AllScreens)
        if (m_parts[screen] && part(screen).holdsChanges())
            holding.append(&part(screen));
    return holding;
}

bool Lumora::saveForLeaving(EditorWindow* window)
{
    // Yes saves every editor whose document holds changes, not only the one whose window is
    // closing. When none does (DataChanged was set some other way), the closing window's
    // editor saves.
    QList<EditorPart*> holding = partsHoldingChanges();
    if (holding.isEmpty())
        holding.append(&part(screenOf(window)));
    for (EditorPart* p : holding) {
        // A save that wrote nothing of what the user drew ("Nothing to save!") leaves the
        // document holding its changes: ending then would lose them.
        if (savedEnough(p->save()) && !p->holdsChanges())
            continue;
        // The save has said why; ending now would lose the changes.
        m_services->dialogs.message(
            Icon::Exclamation,
            QStringLiteral("The changes on the %1 were not saved, so Lumora stays open.\r\n"
                           "Save them there, or close the window again and answer No to "
                           "leave without saving.")
                .arg(screenName(p->screen())),
            Buttons::Ok);
        return false;
    }
    return true;
}

void Lumora::editorClosing(EditorWindow* window, bool* accept)
{
    // Once the program ends, a window that closes with it asks nothing.
    if (m_ending)
        return;
    // DataChanged is cleared by any editor's Save File and by every DIR button, so an
    // editor's unsaved document asks as well.
    if (m_state.DataChanged == 1 || !partsHoldingChanges().isEmpty()) {
        m_services->dialogs.beep();
        const Answer a = m_services->dialogs.message(
            Icon::Exclamation,
            QStringLiteral("You have not saved changes made to the data\r\r\n"
                           "Do you wish to save now (Yes)\r\n"
                           "exit without saving (No)\r\n"
                           "or cancel Exit routine (Cancel)?"),
            Buttons::YesNoCancel);
        if (a == Answer::Cancel || (a == Answer::Yes && !saveForLeaving(window))) {
            *accept = false;
            return;
        }
    }
    endProgram();
}

void endThrough(Lumora& lumora)
{
    // Leaving the event loop, not QApplication::quit(): quit closes every window in turn, and
    // each editor window's closing would prompt again, after the program was told to end.
    QObject::connect(&lumora, &Lumora::quitRequested, &lumora, [] { QCoreApplication::exit(0); });
}
