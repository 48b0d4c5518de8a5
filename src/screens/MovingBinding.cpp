#include "screens/Lumora.h"

#include "moving/MovingEditor.h"
#include "screens/LumoraMain.h"

#include <QBoxLayout>

// The moving-message editor on the main screen.
void Lumora::bindMoving()
{
    m_movingEditor = new MovingEditor(m_state, *m_services, m_main);
    m_main->editorArea()->addWidget(m_movingEditor);
}
