/*
 * Ties painted parts to Qt's accessibility registry. PaintedParts keeps one id per part, 0 until
 * part() first makes and registers it, and its destructor removes those that were made. A
 * PaintedPart works out its window, parent and screen place from its widget, and gives null or
 * empty answers once that is gone.
 */
#include "editor/PaintedParts.h"

#include <QWindow>

#include <algorithm>

QWindow* PaintedPart::window() const
{
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PaintedPart::parent() const
{
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
}

QRect PaintedPart::rect() const
{
    if (!m_owner)
        return {};
    const QRect r = place();
    return QRect(m_owner->mapToGlobal(r.topLeft()), r.size());
}

PaintedParts::PaintedParts(int count, Make make)
    : m_make(std::move(make)), m_ids(static_cast<std::size_t>(std::max(count, 0)), 0)
{}

PaintedParts::~PaintedParts()
{
    for (QAccessible::Id id : m_ids)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PaintedParts::part(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    // A reference, so the new id lands in the vector and the next call finds the same interface.
    QAccessible::Id& id = m_ids[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(m_make(index));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* PaintedParts::partIfMade(int index) const
{
    if (index < 0 || index >= count() || m_ids[static_cast<std::size_t>(index)] == 0)
        return nullptr;
    return QAccessible::accessibleInterface(m_ids[static_cast<std::size_t>(index)]);
}

int PaintedParts::indexOf(const QAccessibleInterface* part, const QWidget* owner) const
{
    const auto* p = dynamic_cast<const PaintedPart*>(part);
    if (!p || !owner || p->owner() != owner || p->index() < 0 || p->index() >= count())
        return -1;
    // A matching widget and number are not enough: it must be the very interface registered here.
    return partIfMade(p->index()) == part ? p->index() : -1;
}
