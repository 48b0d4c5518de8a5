#include "editor/EditorWindow.h"

#include "widgets/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The editors' background: dark, so the palette's bright labels and LEDs stand out.
static const QColor EditorBackground{0x20, 0x20, 0x40};

EditorWindow::EditorWindow(const QString& name, const QString& caption, QWidget* parent,
                           ControlsPlace place)
    : QWidget(parent, Qt::Window), m_editor(new QVBoxLayout), m_panel(new QVBoxLayout),
      m_controls(new QHBoxLayout)
{
    setObjectName(name);
    setWindowTitle(caption);
    Controls::setColour(this, EditorBackground);
    // Only the window itself is dark: text boxes and plain buttons keep the toolkit's own
    // colours, so a box to type in looks like one and its text can be read.
    QPalette palette = this->palette();
    const QPalette toolkit = QApplication::palette();
    for (QPalette::ColorRole role :
         {QPalette::Base, QPalette::AlternateBase, QPalette::Text, QPalette::PlaceholderText,
          QPalette::Button, QPalette::ButtonText}) {
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, toolkit.color(group, role));
    }
    setPalette(palette);
    auto* grid = new QGridLayout(this);
    grid->addLayout(m_editor, 0, 0);
    if (place == ControlsPlace::UnderPanel) {
        auto* side = new QVBoxLayout;
        side->addLayout(m_panel, 1);
        side->addLayout(m_controls);
        grid->addLayout(side, 0, 1);
    } else {
        grid->addLayout(m_panel, 0, 1);
        grid->addLayout(m_controls, 1, 0, 1, 2);
    }
    // A window made larger than its controls (the static screen opens maximised) leaves the
    // room empty on the right and at the bottom; the controls keep their own sizes and places.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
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
