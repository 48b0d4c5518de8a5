/*
 * Sets up and tears down the running program. The constructor assembles the services from the
 * platform, makes the main window and runs the bind steps. The directory and error windows are
 * made by the first call of dir() or errorScreen(), and later calls return the same object. A
 * report made through the services passes ErrorChannel and reaches the error screen that way.
 */
#include "screens/Lumora.h"

#include "app/Startup.h"
#include "editor/DisplayBoxGridState.h"
#include "editor/EditorPart.h"
#include "files/DirectoryScreen.h"
#include "platform/FileErrors.h"
#include "platform/TextEditor.h"
#include "protocol/SerialPortList.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QGuiApplication>
#include <QScreen>

class Lumora::ErrorChannel : public ErrorSink
{
public:
    explicit ErrorChannel(Lumora& app) : m_app(app) {}
    void report(const AppError& error) override { m_app.errorScreen().report(error); }

private:
    Lumora& m_app;
};

// Members are initialised in the order the header declares them: the error channel before the
// services that refer to it, and m_ownPortList before m_portList, which falls back on it.
Lumora::Lumora(const Platform& platform)
    : m_dialogs(platform.dialogs), m_errorChannel(std::make_unique<ErrorChannel>(*this)),
      m_services(new Services{platform.dialogs, platform.clock, platform.editor, *m_errorChannel,
                              platform.serial, platform.drives, platform.startupFolder,
                              platform.installedFiles}),
      m_directory(std::make_unique<DirectoryScreen>(m_state, *m_services)),
      m_ownPortList(platform.ports ? nullptr : std::make_unique<QtSerialPortList>()),
      m_portList(platform.ports ? *platform.ports : *m_ownPortList)
{
    Controls::useProgramFont();
    m_main = new LumoraMain;
    m_directory->setWindowBuilder([this] { dir(); });
    bindLink();
    bindGrids();
    bindEditors();
    bindFiles();
    bindShell();
    bindStartup();
    // A text editor that could not be found after all (View File, Make File, NOTES) is
    // reported as the handler would have, naming the file.
    m_services->editor.setLateFailure([this](const QString& path, const QString& why) {
        // The error screen shows ActionText and then clears it, so the path must be set before the
        // report.
        m_state.ActionText = path;
        m_services->errors.report({ErrorNumber::EditorNotStarted, why});
    });
}

Lumora::~Lumora()
{
    // The launcher comes from the platform and may outlive this object, so the callback that
    // captures it is dropped first.
    m_services->editor.setLateFailure({});
    // Deleted here, while the state, services and directory handlers that windows refer to still
    // exist; a window never built is null.
    delete m_dir;
    delete m_static;
    delete m_anim;
    delete m_main;
    delete m_error;
}

bool Lumora::built(Window window) const
{
    switch (window) {
    case Window::Anim:
        return m_anim != nullptr;
    case Window::Static:
        return m_static != nullptr;
    case Window::Dir:
        return m_dir != nullptr;
    case Window::Error:
        return m_error != nullptr;
    default:
        return true;
    }
}

LumoraDir& Lumora::dir()
{
    if (!m_dir)
        m_dir = new LumoraDir(m_state, *m_services, *m_directory);
    return *m_dir;
}

LumoraShowError& Lumora::errorScreen()
{
    // Nothing here reports, so a report that builds the screen is shown on it as it came.
    if (!m_error) {
        m_error = new LumoraShowError(m_state, m_dialogs);
        connect(m_error, &LumoraShowError::exitClicked, this, [this] {
            if (m_dir)
                m_dir->hide();
            openScreen(m_main);
        });
    }
    return *m_error;
}
