#include "screens/LumoraStatic.h"

#include "platform/Controls.h"

#include <QBoxLayout>
#include <QLabel>

LumoraStatic::LumoraStatic(QWidget* parent)
    : EditorWindow(QStringLiteral("LumoraStatic"), QStringLiteral("Lumora Static Characters"),
                   parent)
{
    // The unsaved-changes reminder; the editor that arrives with its files shows it.
    m_label7 = Controls::label(this, QStringLiteral("Label7"),
                               QStringLiteral("Don't forget to save this file!"), Rgb::Yellow);
    m_label7->hide();
    editorArea()->addWidget(m_label7);
}
