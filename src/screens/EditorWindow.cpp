#include "screens/EditorWindow.h"

#include "platform/Controls.h"

#include <QCloseEvent>
#include <QGridLayout>

// The editors' background: dark, so the palette's bright labels and LEDs stand out.
static const QColor EditorBackground{0x20, 0x20, 0x40};

EditorWindow::EditorWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window), m_grid(new QGridLayout(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    Controls::setColour(this, EditorBackground);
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
