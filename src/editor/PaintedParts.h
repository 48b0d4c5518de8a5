#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// A part that a widget paints itself (a cell of an LED grid, a blank column of the main
// screen's legend), seen by assistive tools as a child of the widget's interface. It has no
// object of its own, only its widget and its number, and reads what it says from the widget
// each time it is asked.
class PaintedPart : public QAccessibleInterface
{
public:
    PaintedPart(QWidget* owner, int index) : m_owner(owner), m_index(index) {}

    // Null once the widget is gone.
    QWidget* owner() const { return m_owner.data(); }
    int index() const { return m_index; }

    bool isValid() const override { return !m_owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // The part's place on the screen.
    QRect rect() const override;

protected:
    // Where the part lies in its widget; called only while the widget is there.
    virtual QRect place() const = 0;

private:
    QPointer<QWidget> m_owner;
    int m_index;
};

// The painted parts of one widget's interface, numbered from 0, which holds this. A part's
// interface is made and registered with Qt's accessibility (which keeps it under its id) the
// first time it is asked for, and removed with the widget's interface.
class PaintedParts
{
public:
    using Make = std::function<PaintedPart*(int index)>;
    PaintedParts(int count, Make make);
    ~PaintedParts();
    PaintedParts(const PaintedParts&) = delete;
    PaintedParts& operator=(const PaintedParts&) = delete;

    int count() const { return int(m_ids.size()); }
    // Part i, made when first asked for; nullptr outside 0 to count() - 1.
    QAccessibleInterface* part(int index) const;
    // Part i if a tool has asked for it, else nullptr; makes none.
    QAccessibleInterface* partIfMade(int index) const;
    // The number of one of these parts of the widget, -1 for any other interface.
    int indexOf(const QAccessibleInterface* part, const QWidget* owner) const;

private:
    Make m_make;
    mutable std::vector<QAccessible::Id> m_ids;
};
