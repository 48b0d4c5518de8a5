#include "editor/LedGridAccessible.h"

#include "editor/GridDrawing.h"
#include "editor/LedGrid.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

// One cell: no object of its own, only the grid and the cell's index.
class CellInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CellInterface(LedGrid* grid, int index) : m_grid(grid), m_index(index) {}

    const LedGrid* grid() const { return m_grid; }
    int index() const { return m_index; }

    bool isValid() const override { return !m_grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return m_grid && t == QAccessible::Name ? m_grid->cellName(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_grid)
            return {};
        const QRect r = m_grid->cellRect(m_index);
        return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_grid) {
            s.invalid = true;
            return s;
        }
        s.invisible = !m_grid->isVisible();
        s.disabled = !m_grid->isEnabled();
        s.checkable = true;
        s.focusable = true;
        s.checked = m_grid->isLit(m_index);
        s.focused = m_grid->hasFocus() && m_grid->drawing().focusCell() == m_index;
        return s;
    }
    QColor backgroundColor() const override
    {
        return m_grid ? m_grid->colourOf(m_index) : QColor();
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (m_grid && (name == toggleAction() || name == pressAction()))
            m_grid->click(m_index);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    QPointer<LedGrid> m_grid;
    int m_index;
};

// The grid: its cells are its children, in index order. A cell's interface is registered
// with Qt's accessibility (which owns it from then on, under its id) when first asked for,
// and removed with the grid's.
class GridInterface : public QAccessibleWidget
{
public:
    explicit GridInterface(LedGrid* grid) : QAccessibleWidget(grid) {}
    ~GridInterface() override
    {
        for (QAccessible::Id id : m_ids)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return grid()->cellCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= grid()->cellCount())
            return nullptr;
        if (m_ids.empty())
            m_ids.assign(static_cast<std::size_t>(grid()->cellCount()), 0);
        QAccessible::Id& id = m_ids[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CellInterface(grid(), index));
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* childIfMade(int index) const
    {
        if (index < 0 || index >= int(m_ids.size()) || m_ids[std::size_t(index)] == 0)
            return nullptr;
        return QAccessible::accessibleInterface(m_ids[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const CellInterface*>(child);
        return cell && cell->grid() == grid() ? cell->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int focus = grid()->drawing().focusCell();
        if (grid()->hasFocus() && focus >= 0)
            return child(focus);
        return QAccessibleWidget::focusChild();
    }

private:
    LedGrid* grid() const { return static_cast<LedGrid*>(widget()); }

    mutable std::vector<QAccessible::Id> m_ids;
};

} // namespace

QAccessibleInterface* ledGridAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("LedGrid"))
        if (auto* grid = qobject_cast<LedGrid*>(object))
            return new GridInterface(grid);
    return nullptr;
}

void installLedGridAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(ledGridAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* ledCellIfMade(const LedGrid& grid, int index)
{
    auto* g = dynamic_cast<GridInterface*>(
        QAccessible::queryAccessibleInterface(const_cast<LedGrid*>(&grid)));
    return g ? g->childIfMade(index) : nullptr;
}
