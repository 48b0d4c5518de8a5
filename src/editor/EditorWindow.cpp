#include "editor/EditorWindow.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The editors' background: dark, so the palette's bright labels and LEDs stand out.
static const QColor EditorBackground{0x20, 0x20, 0x40};

EditorWindow::EditorWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window), m_editor(new QVBoxLayout), m_panel(new QVBoxLayout),
      m_controls(new QHBoxLayout)
{
    setObjectName(name);
    setWindowTitle(caption);
    Controls::setColour(this, EditorBackground);
    auto* grid = new QGridLayout(this);
    // A larger window (the static screen opens maximised) widens the editor, whose text
    // lines run across it, not the panel; the editor's rows keep their height at the top.
    grid->addLayout(m_editor, 0, 0, Qt::AlignTop);
    grid->addLayout(m_panel, 0, 1);
    grid->addLayout(m_controls, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    m_panel->addStretch(1);
    m_controls->addStretch(1);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    bool accept = true;
    emit closeRequested(&accept);
    if (accept)
        event->accept();
    else
        event->ignore();
}
