#include "screens/Lumora.h"

#include "link/OrvexSerial.h"
#include "moving/MovingEditor.h"
#include "moving/MovingFiles.h"
#include "moving/MovingSend.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"

#include <QBoxLayout>
#include <QPushButton>

// The moving-message editor on the main screen.
void Lumora::bindMoving()
{
    m_movingEditor = new MovingEditor(m_state, *m_services, m_main);
    m_movingFiles = new MovingFiles(
        m_state, *m_services, *m_movingEditor, [this] { return m_dir->fileListFolder(); }, m_main);
    m_main->editorArea()->addWidget(m_movingEditor);
    m_main->editorArea()->addWidget(m_movingFiles);
    // The directory screen reloads this editor when a file is chosen for the main screen.
    m_dir->setClient(ScreenMain, m_movingFiles);

    // Send Moving lives in the main screen's program-mode group, which the display link
    // builds; the download goes through the main screen's serial component.
    auto* send = new MovingSend(
        m_state, *m_services, *m_movingEditor, *m_movingFiles,
        [this] { return m_main->findChild<OrvexSerial*>(QStringLiteral("OrvexSerial1")); }, this);
    if (auto* button = m_main->findChild<QPushButton*>(QStringLiteral("SendMessage")))
        connect(button, &QPushButton::clicked, send, &MovingSend::SendMessageClick);
}

DirectoryClient& Lumora::movingDirectoryClient()
{
    return *m_movingFiles;
}
