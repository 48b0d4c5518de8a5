/*
 * Shows the sliders that choose the columns to save and the column to insert or delete, with a
 * marker over the chosen block. The sliders themselves store the three positions, and
 * SaveBlockMath::marker() derives the marker from Save Start and Save End. Changes to the block go
 * out as edited(), and insert or delete clicks as signals that carry the column, so the grid is
 * not touched here. Code that sets both ends can call saveStartChange() afterwards to bring the
 * marker in line.
 */
#include "moving/SaveBlock.h"

#include "moving/ClickSlider.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlockMath.h"
#include "widgets/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SaveBlock::SaveBlock(QWidget* parent)
    : QWidget(parent), m_saveStart(new ClickSlider(QStringLiteral("Slider1"), 1, this)),
      m_saveEnd(new ClickSlider(QStringLiteral("Slider2"), 1, this)),
      m_insertColumn(new ClickSlider(QStringLiteral("Slider3"), 5, this))
{
    setObjectName(QStringLiteral("SaveBlock"));
    const int gridWidth = LedGrid::widthOf(Grid::Columns);

    // The marker lies in a strip as wide as the grid; a last block past column 39 is cut.
    auto* strip = new QWidget(this);
    strip->setFixedSize(gridWidth, 14);
    m_marker = Controls::label(strip, QStringLiteral("Label20"), QStringLiteral("Selected Block"),
                               Rgb::Green);
    QFont small = m_marker->font();
    small.setPointSizeF(7);
    m_marker->setFont(small);
    placeMarker(0, SaveBlockMath::BlockWidth);
    m_marker->hide();

    for (ClickSlider* s : {m_saveStart, m_saveEnd, m_insertColumn})
        s->setFixedWidth(gridWidth);
    m_saveStart->setAccessibleName(QStringLiteral("Save Start column"));
    m_saveEnd->setAccessibleName(QStringLiteral("Save End column"));
    m_insertColumn->setAccessibleName(QStringLiteral("Insert or delete column"));

    m_insert = Controls::button(this, QStringLiteral("InsertIt"),
                                QStringLiteral("Insert at Column 0"), Rgb::Green);
    m_delete = Controls::button(this, QStringLiteral("DeleteIt"),
                                QStringLiteral(" Delete at Column 0"), Rgb::Green);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(0);
    layout->addWidget(strip, 0, 0);
    layout->addWidget(m_saveStart, 1, 0);
    layout->addWidget(
        Controls::label(this, QStringLiteral("Label2"), QStringLiteral("  Save  Start"), Rgb::Cyan),
        1, 1);
    layout->addWidget(m_saveEnd, 2, 0);
    layout->addWidget(
        Controls::label(this, QStringLiteral("Label3"), QStringLiteral("  Save   End"), Rgb::Cyan),
        2, 1);
    layout->addWidget(m_insertColumn, 3, 0);
    layout->addWidget(Controls::label(this, QStringLiteral("Label5"),
                                      QStringLiteral(" Insert/ Delete "), Rgb::Cyan),
                      3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_insert);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    layout->addLayout(buttons, 4, 0, 1, 2);

    // valueChanged also fires when setSaveStart() moves the slider from code, but not when the
    // value stays the same. A caller that may set an equal value has to call saveStartChange()
    // itself to refresh the marker.
    connect(m_saveStart, &QSlider::valueChanged, this, &SaveBlock::saveStartChange);
    connect(m_saveEnd, &ClickSlider::clicked, this, &SaveBlock::saveEndClick);
    // The captions are renewed before the signal goes out, so a receiver already finds the current
    // column on the buttons.
    connect(m_insertColumn, &ClickSlider::mouseReleased, this, [this] {
        updateInsertCaptions();
        emit insertSliderReleased();
    });
    connect(m_insertColumn, &ClickSlider::clicked, this, [this] {
        updateInsertCaptions();
        emit insertSliderClicked();
    });
    // The column is read at the moment of the click, not when the connection is made.
    connect(m_insert, &QPushButton::clicked, this,
            [this] { emit insertRequested(insertColumn()); });
    connect(m_delete, &QPushButton::clicked, this,
            [this] { emit deleteRequested(insertColumn()); });
}

int SaveBlock::saveStart() const
{
    return m_saveStart->value();
}

int SaveBlock::saveEnd() const
{
    return m_saveEnd->value();
}

int SaveBlock::insertColumn() const
{
    return m_insertColumn->value();
}

void SaveBlock::setSaveStart(int value)
{
    m_saveStart->setValue(value);
}

void SaveBlock::setSaveEnd(int value)
{
    m_saveEnd->setValue(value);
}

void SaveBlock::placeMarker(int leftColumn, int widthColumns)
{
    // The left edge is the column number times the grid's pitch, which lines the marker up with
    // the grid: column 3 begins at 3 x Pitch.
    m_marker->setGeometry(leftColumn * LedGrid::Pitch, 0, LedGrid::widthOf(widthColumns), 14);
}

void SaveBlock::saveStartChange()
{
    const auto m = SaveBlockMath::marker(saveStart(), saveEnd());
    placeMarker(m.leftColumn, m.widthColumns);
    m_marker->setVisible(m.shown);
    emit edited();
}

void SaveBlock::saveEndClick()
{
    // The marker keeps its place; only its width and visibility follow Save End.
    const auto m = SaveBlockMath::marker(saveStart(), saveEnd());
    m_marker->resize(LedGrid::widthOf(m.widthColumns), m_marker->height());
    m_marker->setVisible(m.shown);
    emit edited();
}

void SaveBlock::updateInsertCaptions()
{
    const QString v = QString::number(insertColumn());
    Controls::setCaption(m_insert, QStringLiteral("Insert at Column ") + v);
    Controls::setCaption(m_delete, QStringLiteral("Delete at Column ") + v);
}

bool SaveBlock::markerShown() const
{
    // isHidden() differs from !isVisible(): a marker that was shown still counts as not visible
    // while its window is closed, yet it is not hidden.
    return !m_marker->isHidden();
}

void SaveBlock::showMarker()
{
    m_marker->show();
}

// Returns the marker to the state the constructor leaves it in, hidden at column 0 and BlockWidth
// wide. The sliders keep their values.
void SaveBlock::resetMarker()
{
    m_marker->hide();
    placeMarker(0, SaveBlockMath::BlockWidth);
}
