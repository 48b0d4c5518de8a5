/*
 * Presents LED cells to assistive technology as check boxes. The installed factory wraps a cell in
 * an interface that asks the parent grid for its state at each query, and toggles through the
 * grid's click, the same path that mouse and keyboard drawing take.
 */
#include "editor/LedCellAccessible.h"

#include "editor/GridDrawing.h"
#include "editor/LedGrid.h"

#include <QAccessibleWidget>

namespace {

class CellInterface : public QAccessibleWidget
{
public:
    explicit CellInterface(LedCell* cell) : QAccessibleWidget(cell, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.focusable = true;
        if (const LedGrid* g = grid()) {
            s.checked = g->isLit(cell()->index());
            // Keyboard focus belongs to the grid widget, so a cell reports it only while the grid
            // has it and the drawing's focus cell is this one.
            s.focused = g->hasFocus() && g->drawing().focusCell() == cell()->index();
        }
        return s;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (LedGrid* g = grid(); g && (name == toggleAction() || name == pressAction()))
            g->click(cell()->index());
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    LedCell* cell() const { return static_cast<LedCell*>(widget()); }
    // Null when the parent is no LedGrid, so callers test it first.
    LedGrid* grid() const { return qobject_cast<LedGrid*>(widget()->parentWidget()); }
};

} // namespace

QAccessibleInterface* ledCellAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("LedCell"))
        if (auto* cell = qobject_cast<LedCell*>(object))
            return new CellInterface(cell);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

void installLedCellAccessible()
{
    // The static's initialiser runs once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(ledCellAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
