#include "screens/Lumora.h"

#include "moving/MovingEditor.h"
#include "moving/MovingFiles.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"

#include <QBoxLayout>

// The moving-message editor on the main screen.
void Lumora::bindMoving()
{
    m_movingEditor = new MovingEditor(m_state, *m_services, m_main);
    m_movingFiles = new MovingFiles(
        m_state, *m_services, *m_movingEditor, [this] { return m_dir->fileListFolder(); }, m_main);
    m_main->editorArea()->addWidget(m_movingEditor);
    m_main->editorArea()->addWidget(m_movingFiles);
}

DirectoryClient& Lumora::movingDirectoryClient()
{
    return *m_movingFiles;
}
