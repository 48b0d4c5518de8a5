/*
 * Presents one painted widget to assistive technology as a tree: GridInterface stands for the grid
 * and hands out CellInterface children, made on demand by PaintedParts. Lookup by index, by screen
 * point or by focus ends in child(), so each gives the same registered interface for a cell. Cells
 * keep no state of their own: they read the grid on each call and send actions back through its
 * click().
 */
#include "editor/LedGridAccessible.h"

#include "editor/GridDrawing.h"
#include "editor/LedGrid.h"
#include "editor/PaintedParts.h"

#include <QAccessibleWidget>

namespace {

// One cell: a check box, checked while lit, whose toggle and press act as a click on it.
class CellInterface : public PaintedPart, public QAccessibleActionInterface
{
public:
    CellInterface(LedGrid* grid, int index) : PaintedPart(grid, index) {}

    QString text(QAccessible::Text t) const override
    {
        return grid() && t == QAccessible::Name ? grid()->cellName(index()) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const LedGrid* g = grid();
        if (!g) {
            // A tool may still hold the cell after its grid is gone; it then learns that the cell
            // is no longer valid.
            s.invalid = true;
            return s;
        }
        s.invisible = !g->isVisible();
        s.disabled = !g->isEnabled();
        s.checkable = true;
        s.focusable = true;
        s.checked = g->isLit(index());
        // The keyboard focus belongs to the grid widget, so a cell has it only when the grid does
        // and this is its focus cell.
        s.focused = g->hasFocus() && g->drawing().focusCell() == index();
        return s;
    }
    QColor backgroundColor() const override
    {
        return grid() ? grid()->colourOf(index()) : QColor();
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the action interface is the second base class and lies at another
        // address than the object's start, which a void pointer could not correct later.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        // Both actions only report a click; the handler of cellClicked decides what happens to the
        // cell.
        if (grid() && (name == toggleAction() || name == pressAction()))
            grid()->click(index());
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return {};
    }

protected:
    // Needs no null test, since rect() asks for the place only after checking the owner.
    QRect place() const override { return grid()->cellRect(index()); }

private:
    LedGrid* grid() const { return static_cast<LedGrid*>(owner()); }
};

// The grid: its cells are its children, in index order.
class GridInterface : public QAccessibleWidget
{
public:
    // The count is taken once, which holds because a grid keeps its number of cells for life.
    explicit GridInterface(LedGrid* grid)
        : QAccessibleWidget(grid),
          m_cells(grid->cellCount(), [grid](int i) { return new CellInterface(grid, i); })
    {}

    int childCount() const override { return m_cells.count(); }
    QAccessibleInterface* child(int index) const override { return m_cells.part(index); }
    QAccessibleInterface* childIfMade(int index) const { return m_cells.partIfMade(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_cells.indexOf(child, grid());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Tools give screen coordinates, while cellAt() wants the grid's own. A point in a gap has
        // no child.
        const int index = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Qt sees the focus on the grid as a whole, so the cell within it is named here.
        const int focus = grid()->drawing().focusCell();
        if (grid()->hasFocus() && focus >= 0)
            return child(focus);
        return QAccessibleWidget::focusChild();
    }

private:
    LedGrid* grid() const { return static_cast<LedGrid*>(widget()); }

    PaintedParts m_cells;
};

} // namespace

QAccessibleInterface* ledGridAccessible(const QString& className, QObject* object)
{
    // Qt offers its factories objects of many classes; nullptr leaves the others to be answered
    // elsewhere.
    if (className == QLatin1String("LedGrid"))
        if (auto* grid = qobject_cast<LedGrid*>(object))
            return new GridInterface(grid);
    return nullptr;
}

void installLedGridAccessible()
{
    // A function's static is initialised once, so the factory is installed by the first grid and
    // later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(ledGridAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* ledCellIfMade(const LedGrid& grid, int index)
{
    // The lookup may make the grid's own interface, but no cell's. The cast gives null for a
    // missing interface or one of another type.
    auto* g = dynamic_cast<GridInterface*>(
        QAccessible::queryAccessibleInterface(const_cast<LedGrid*>(&grid)));
    return g ? g->childIfMade(index) : nullptr;
}
