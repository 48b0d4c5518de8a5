/*
 * Paints four unlit columns under a caption and describes them to assistive tools, though no
 * column is a widget. The constructor registers a factory with Qt; when the legend's accessible
 * interface is asked for, the factory builds one that lists the caption and then a painted part
 * for each column. Painting, hit testing and the parts' places all take their rectangles from
 * columnRect(), so they stay in agreement. Column numbers run from 1 in the public functions and
 * from 0 inside the parts.
 */
#include "moving/BlanksLegend.h"

#include "editor/LedGrid.h"
#include "editor/PaintedParts.h"
#include "moving/MovingGrid.h"
#include "widgets/Controls.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace {

// One blank column, by its number from 0.
class BlankColumnInterface : public PaintedPart
{
public:
    BlankColumnInterface(BlanksLegend* legend, int index) : PaintedPart(legend, index) {}

    QString text(QAccessible::Text t) const override
    {
        // When owner() is null the name is empty, and state() marks the part invalid.
        return owner() && t == QAccessible::Name ? BlanksLegend::columnName(index() + 1)
                                                 : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invalid = !owner();
        s.invisible = owner() && !owner()->isVisible();
        return s;
    }
    QColor backgroundColor() const override { return Rgb::Unlit; }

protected:
    QRect place() const override { return BlanksLegend::columnRect(index() + 1); }
};

// The legend: its caption first (its one widget child), then the four columns.
class LegendInterface : public QAccessibleWidget
{
public:
    explicit LegendInterface(BlanksLegend* legend)
        : QAccessibleWidget(legend), m_columns(BlanksLegend::Columns, [legend](int i) {
              return new BlankColumnInterface(legend, i);
          })
    {}

    int childCount() const override { return QAccessibleWidget::childCount() + m_columns.count(); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        // Indexes past the widget children are columns: with the caption as the one widget child,
        // index 1 is part 0, blank column 1.
        return m_columns.part(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The columns are tried first because the base class knows only widget children and would
        // not find a painted part.
        const int column = m_columns.indexOf(child, widget());
        if (column >= 0)
            return QAccessibleWidget::childCount() + column;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        // A point on the caption or in the gap between two columns matches no rectangle and is
        // left to the base class.
        for (int i = 1; i <= BlanksLegend::Columns; ++i)
            if (BlanksLegend::columnRect(i).contains(p))
                return column(i);
        return QAccessibleWidget::childAt(x, y);
    }

    // Blank column i, from 1.
    QAccessibleInterface* column(int i) const { return m_columns.part(i - 1); }

private:
    PaintedParts m_columns;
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
    // The static initialiser registers the factory once for the whole program, however many
    // legends are made, and before the first of them can be queried.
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
    // Column 1 starts at x = 0 and column 3 two pitches along. The rectangle spans all the rows
    // with their gaps, so a point in a row gap still counts as the column.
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
    // The cast gives null when Qt has no interface for the legend or has one of another type, and
    // the caller then gets null too.
    auto* iface = dynamic_cast<LegendInterface*>(QAccessible::queryAccessibleInterface(legend));
    return iface ? iface->column(i) : nullptr;
}
