#include "moving/BlanksLegend.h"

#include "editor/LedGrid.h"
#include "moving/MovingGrid.h"
#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {

// One blank column: no object of its own, only the legend and the column's number.
class BlankColumnInterface : public QAccessibleInterface
{
public:
    BlankColumnInterface(BlanksLegend* legend, int column) : m_legend(legend), m_column(column) {}

    const BlanksLegend* legend() const { return m_legend; }
    int column() const { return m_column; }

    bool isValid() const override { return !m_legend.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_legend ? m_legend->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return m_legend ? QAccessible::queryAccessibleInterface(m_legend.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return m_legend && t == QAccessible::Name ? BlanksLegend::columnName(m_column) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_legend)
            return {};
        const QRect r = BlanksLegend::columnRect(m_column);
        return QRect(m_legend->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invalid = m_legend.isNull();
        s.invisible = m_legend && !m_legend->isVisible();
        return s;
    }
    QColor backgroundColor() const override { return Rgb::Unlit; }

private:
    QPointer<BlanksLegend> m_legend;
    int m_column;
};

// The legend: its caption first (its one widget child), then the four columns. A column's
// interface is registered with Qt's accessibility when first asked for and removed with the
// legend's.
class LegendInterface : public QAccessibleWidget
{
public:
    explicit LegendInterface(BlanksLegend* legend) : QAccessibleWidget(legend) {}
    ~LegendInterface() override
    {
        for (QAccessible::Id id : m_ids)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + BlanksLegend::Columns;
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return column(index - widgets + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const auto* c = dynamic_cast<const BlankColumnInterface*>(child))
            return c->legend() == widget() ? QAccessibleWidget::childCount() + c->column() - 1 : -1;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 1; i <= BlanksLegend::Columns; ++i)
            if (BlanksLegend::columnRect(i).contains(p))
                return column(i);
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* column(int i) const
    {
        if (i < 1 || i > BlanksLegend::Columns)
            return nullptr;
        QAccessible::Id& id = m_ids[std::size_t(i - 1)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new BlankColumnInterface(static_cast<BlanksLegend*>(widget()), i));
        return QAccessible::accessibleInterface(id);
    }

private:
    mutable std::array<QAccessible::Id, BlanksLegend::Columns> m_ids{};
};

QAccessibleInterface* legendAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("BlanksLegend"))
        if (auto* legend = qobject_cast<BlanksLegend*>(object))
            return new LegendInterface(legend);
    return nullptr;
}

} // namespace

BlanksLegend::BlanksLegend(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(legendAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("BlanksLegend"));
    setFixedSize(LedGrid::widthOf(Columns), Top + LedGrid::widthOf(Grid::Rows));
    m_caption = Controls::label(this, QStringLiteral("Label17"), QStringLiteral("Blanks"));
    m_caption->setGeometry(0, 0, width(), Top - 2);
    m_caption->setAlignment(Qt::AlignCenter);
}

QRect BlanksLegend::columnRect(int i)
{
    return QRect((i - 1) * LedGrid::Pitch, Top, LedGrid::CellSize, LedGrid::widthOf(Grid::Rows));
}

QString BlanksLegend::columnName(int i)
{
    return QStringLiteral("blank column %1").arg(i);
}

void BlanksLegend::paintEvent(QPaintEvent*)
{
    // Each column in the grid's unlit colour, broken where the grid has its gaps between rows
    // (there the window's own background shows).
    QPainter p(this);
    for (int i = 1; i <= Columns; ++i) {
        const QRect column = columnRect(i);
        for (int r = 0; r < Grid::Rows; ++r)
            p.fillRect(QRect(column.left(), column.top() + r * LedGrid::Pitch, LedGrid::CellSize,
                             LedGrid::CellSize),
                       Rgb::Unlit);
    }
}

QAccessibleInterface* blankColumnAccessible(BlanksLegend* legend, int i)
{
    auto* iface = dynamic_cast<LegendInterface*>(QAccessible::queryAccessibleInterface(legend));
    return iface ? iface->column(i) : nullptr;
}
