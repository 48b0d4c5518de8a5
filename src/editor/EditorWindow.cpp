#include "editor/EditorWindow.h"

#include "widgets/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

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

namespace {

// The controls of a layout that the keyboard can reach, the layout's nested layouts and
// widgets included; a control that takes the focus stands for the whole of it (a list, a
// drop-down box, the LED grid).
void collectFocusable(QWidget* w, QList<QWidget*>& out)
{
    if (w->isWindow())
        return;
    if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy()) {
        out.append(w);
        return;
    }
    for (QObject* child : w->children())
        if (child->isWidgetType())
            collectFocusable(static_cast<QWidget*>(child), out);
}

void collectFocusable(QLayout* layout, QList<QWidget*>& out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            collectFocusable(w, out);
        else if (QLayout* inner = item->layout())
            collectFocusable(inner, out);
    }
}

// Sorts controls as they read: lines from top to bottom, each from left to right. Two
// controls stand on one line when their heights overlap by half the lower one's height.
void sortReadingOrder(QList<QWidget*>& controls, const QWidget* window)
{
    QHash<const QWidget*, QRect> rects;
    for (const QWidget* w : std::as_const(controls))
        rects.insert(w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    const auto rectOf = [&rects](const QWidget* w) { return rects.value(w); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        return rectOf(a).center().y() < rectOf(b).center().y();
    });
    QList<QWidget*> sorted;
    qsizetype lineStart = 0;
    for (qsizetype i = 1; i <= controls.size(); ++i) {
        bool sameLine = false;
        if (i < controls.size()) {
            const QRect first = rectOf(controls[lineStart]);
            const QRect next = rectOf(controls[i]);
            const int overlap =
                std::min(first.bottom(), next.bottom()) - std::max(first.top(), next.top()) + 1;
            sameLine = 2 * overlap >= std::min(first.height(), next.height());
        }
        if (sameLine)
            continue;
        QList<QWidget*> line = controls.mid(lineStart, i - lineStart);
        std::stable_sort(line.begin(), line.end(), [&](const QWidget* a, const QWidget* b) {
            return rectOf(a).x() < rectOf(b).x();
        });
        sorted << line;
        lineStart = i;
    }
    controls = sorted;
}

} // namespace

bool EditorWindow::focusNextPrevChild(bool next)
{
    // Ordered at the first Tab, so that a start-up pays nothing for it.
    if (!m_tabsOrdered && isVisible()) {
        m_tabsOrdered = true;
        orderTabs();
    }
    return QWidget::focusNextPrevChild(next);
}

void EditorWindow::orderTabs()
{
    QList<QWidget*> chain;
    for (QLayout* area : {static_cast<QLayout*>(m_editor), static_cast<QLayout*>(m_panel),
                          static_cast<QLayout*>(m_controls)}) {
        QList<QWidget*> controls;
        collectFocusable(area, controls);
        sortReadingOrder(controls, this);
        chain << controls;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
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
