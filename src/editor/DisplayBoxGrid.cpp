/*
 * Shows the count field, the column options and the display boxes for a DisplayBoxGridState, which
 * holds the values. User input goes to the state, and the state's signals come back to the show
 * methods; m_showing marks changes made by those methods so that they are not sent back as input.
 * The boxes are built late, on the first show or the first call of box(), so showPlan() and
 * showMark() do nothing before that and buildBoxes() catches up with the current state. Among the
 * boxes, m_tabStop names the one that Tab reaches.
 */
#include "editor/DisplayBoxGrid.h"

#include "app/AppState.h"
#include "editor/DisplayBox.h"
#include "platform/Twips.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Three digits do not fit a box in the screen's own font. Only numbered boxes need the
// small one: a box of one character keeps the screen's font, so every display reads alike.
constexpr int FirstSmallBox = 99;

// The design's row captions, one per row of twelve; the layout hides them all.
constexpr int RowCaptions = 33;

} // namespace

// This form creates its own state as a child of the widget, so the two are destroyed together.
DisplayBoxGrid::DisplayBoxGrid(AppState& state, const Screen& screen, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_grid(new DisplayBoxGridState(state, screen, std::move(hooks), this))
{
    buildControls();
}

// This form works on a state that the caller owns and that must outlive the widget's use of it.
DisplayBoxGrid::DisplayBoxGrid(DisplayBoxGridState& state, QWidget* parent)
    : QWidget(parent), m_grid(&state)
{
    buildControls();
}

void DisplayBoxGrid::buildControls()
{
    setObjectName(QStringLiteral("DisplayBoxGrid"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* counts = new QHBoxLayout;
    auto* label3 =
        Controls::label(this, QStringLiteral("Label3"), QStringLiteral("Displays (max 128)"));
    m_countBox = Controls::textBox(this, QStringLiteral("Text2"), m_grid->countText(),
                                   QStringLiteral("Display count"));
    m_countBox->setAlignment(Qt::AlignCenter);
    // Room for five digits plus 12 pixels for the frame and margins.
    m_countBox->setFixedWidth(m_countBox->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                              12);
    label3->setBuddy(m_countBox);
    counts->addWidget(label3);
    counts->addWidget(m_countBox);
    counts->addSpacing(16);
    counts->addWidget(Controls::label(this, QStringLiteral("Label10"), QStringLiteral("Columns")));
    m_optionGroup = new QButtonGroup(this);
    // The button ids count from 1, the arrays from 0: id 1 stands for ColumnChoices[0] and
    // m_options[0].
    for (int i = 1; i <= 5; ++i) {
        auto* option =
            Controls::optionButton(this, Controls::arrayName(QStringLiteral("Option1"), i),
                                   QString::number(DisplayBoxes::ColumnChoices[i - 1]), Rgb::Green);
        // A number alone does not say what it counts.
        option->setAccessibleName(
            QStringLiteral("%1 columns").arg(DisplayBoxes::ColumnChoices[i - 1]));
        m_options[std::size_t(i - 1)] = option;
        m_optionGroup->addButton(option, i);
        counts->addWidget(option);
    }
    // Checked before the handlers are connected below, so the starting choice is not reported to
    // the state as a new one.
    columnOption(m_grid->option())->setChecked(true);
    counts->addSpacing(16);
    m_legend = new QHBoxLayout;
    counts->addLayout(m_legend);
    counts->addStretch(1);
    column->addLayout(counts);

    auto* label11 =
        Controls::label(this, QStringLiteral("Label11"),
                        QStringLiteral("PIC/display numbering on PCBs is is always right "
                                       "to left with PIC1 immediately following the "
                                       "master Control PCB"));
    label11->setWordWrap(true);
    auto* notes = new QVBoxLayout;
    notes->addWidget(label11);
    notes->addWidget(Controls::label(this, QStringLiteral("Label12"),
                                     QStringLiteral("Displays are physically in groups of 4")));

    m_boxArea = new QWidget(this);
    m_boxArea->setObjectName(QStringLiteral("DisplayBoxes"));
    m_boxArea->setAccessibleName(QStringLiteral("display boxes"));
    // Room for the widest row (24 boxes) and the most rows (sixteen of 8).
    const int widest =
        DisplayBoxes::LeftEdge + DisplayBoxes::ColumnStep * 23 + DisplayBoxes::BoxSize.width();
    // Sixteen rows have fifteen steps between them, plus the height of the last box. With the size
    // fixed for the largest case, the layout around the boxes stays put when the plan changes.
    const int deepest =
        DisplayBoxes::RowStep * (DisplayBoxes::Count / 8 - 1) + DisplayBoxes::BoxSize.height();
    m_boxArea->setFixedSize(Twips::toPixels(QSize(widest, deepest)));
    if (screen().notesBeside) {
        auto* beside = new QHBoxLayout;
        beside->addWidget(m_boxArea, 0, Qt::AlignLeft | Qt::AlignTop);
        notes->addStretch(1);
        beside->addLayout(notes, 1);
        column->addLayout(beside);
    } else {
        column->addLayout(notes);
        column->addWidget(m_boxArea, 0, Qt::AlignLeft | Qt::AlignTop);
    }

    // textChanged also fires when showCountText() writes the field; without the test the state
    // would get its own text back as an edit.
    connect(m_countBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_showing)
            m_grid->setCountText(text);
    });
    // The keyboard, the accessibility toggle and a programmatic choice choose an option as a
    // click does, and each runs the handling once.
    Controls::onChosen(m_optionGroup, this, [this](int id) {
        if (!m_showing)
            m_grid->chooseOption(id);
    });
    connect(m_grid, &DisplayBoxGridState::countTextSet, this, &DisplayBoxGrid::showCountText);
    connect(m_grid, &DisplayBoxGridState::optionSet, this, &DisplayBoxGrid::showOption);
    connect(m_grid, &DisplayBoxGridState::planSet, this, &DisplayBoxGrid::showPlan);
    connect(m_grid, &DisplayBoxGridState::markSet, this, &DisplayBoxGrid::showMark);
    // The last three connections pass the state's signals on, so users of the widget need not
    // connect to the state itself.
    connect(m_grid, &DisplayBoxGridState::countChanged, this, &DisplayBoxGrid::countChanged);
    connect(m_grid, &DisplayBoxGridState::columnsChanged, this, &DisplayBoxGrid::columnsChanged);
    connect(m_grid, &DisplayBoxGridState::displayChosen, this, &DisplayBoxGrid::displayChosen);
}

// Builds the boxes if need be, so a caller may ask before the grid was ever shown. k is not
// checked and must lie from 0 to DisplayBoxes::Count - 1.
DisplayBox* DisplayBoxGrid::box(int k)
{
    buildBoxes();
    return m_boxes[std::size_t(k)];
}

void DisplayBoxGrid::showEvent(QShowEvent* event)
{
    buildBoxes();
    QWidget::showEvent(event);
}

void DisplayBoxGrid::buildBoxes()
{
    // Called on every show and from box(), but a second run would create another set of boxes over
    // the first.
    if (boxesBuilt())
        return;
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSize(6);
    for (int k = 0; k < DisplayBoxes::Count; ++k) {
        auto* b = new DisplayBox(k, m_boxArea);
        // Index 99 is display 100, the first number with three digits.
        if (screen().numbered && k >= FirstSmallBox)
            b->setFont(small);
        // Box 0 keeps the left alignment that DisplayBox starts with.
        if (k > 0)
            b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Marks set before the boxes existed were skipped by showMark(), so the current one is
        // applied here.
        if (k == m_grid->markedBox())
            b->setMarked(true);
        connect(b, &DisplayBox::doubleClicked, m_grid, &DisplayBoxGridState::chooseDisplay);
        connect(b, &DisplayBox::arrowPressed, this, &DisplayBoxGrid::moveFocus);
        connect(b, &DisplayBox::focused, this, &DisplayBoxGrid::setTabStop);
        m_boxes[std::size_t(k)] = b;
    }
    for (int i = 0; i < RowCaptions; ++i) {
        // Each caption spans twelve displays: i = 0 gives "1 - 12", i = 1 gives "13 - 24".
        auto* caption = Controls::label(m_boxArea, Controls::arrayName(QStringLiteral("Label1"), i),
                                        QStringLiteral("%1 - %2").arg(12 * i + 1).arg(12 * i + 12));
        caption->hide();
        m_rowCaptions[std::size_t(i)] = caption;
    }
    // Comes last because it needs the boxes and captions in place; it applies whatever plan was
    // set before they were built.
    showPlan();
}

void DisplayBoxGrid::showPlan()
{
    if (!boxesBuilt())
        return;
    const GridPlan& plan = m_grid->plan();
    for (int k = 0; k < DisplayBoxes::Count; ++k) {
        DisplayBox* b = m_boxes[std::size_t(k)];
        // Boxes past the plan are hidden, not deleted, so a larger count can bring them back with
        // their text and colour.
        if (k >= plan.shown) {
            b->hide();
            continue;
        }
        const QPoint at = plan.boxAt(k);
        // plan.top is taken off before the conversion to pixels, so a box at that height lies on
        // the upper edge of the box area.
        b->move(Twips::toPixels(QPoint(at.x(), at.y() - plan.top)));
        // On a screen without numbers the text is left alone, since it is the box's own content.
        if (screen().numbered)
            b->setText(QString::number(k + 1));
        b->show();
    }
    for (QLabel* caption : m_rowCaptions)
        caption->hide();
    // A hidden box cannot take focus. If the stop is at box 100 and the plan shrinks to 64 boxes,
    // it moves to the marked box when that is shown, otherwise to box 0.
    if (m_tabStop < 0 || m_tabStop >= plan.shown)
        setTabStop(
            m_grid->markedBox() >= 0 && m_grid->markedBox() < plan.shown ? m_grid->markedBox() : 0);
}

// Also runs when a box reports focus, so after a click Tab returns to the box used last. The boxes
// must exist and k must be a valid index.
void DisplayBoxGrid::setTabStop(int k)
{
    // One box at a time takes the focus from Tab, so the grid is one stop in the screen's
    // order; the arrows move between its boxes.
    if (m_tabStop >= 0 && m_tabStop != k)
        m_boxes[std::size_t(m_tabStop)]->setFocusPolicy(Qt::ClickFocus);
    m_tabStop = k;
    m_boxes[std::size_t(k)]->setFocusPolicy(Qt::StrongFocus);
}

void DisplayBoxGrid::moveFocus(int k, Qt::Key key)
{
    // Boxes rise from right to left along a row, rows from top to bottom.
    const GridPlan& plan = m_grid->plan();
    const int columns = plan.columns;
    // Both horizontal moves take the remainder by columns, which must not be 0.
    if (columns < 1)
        return;
    // With 8 columns, Left from box 3 goes to 4, Right to 2 and Down to 11. Left from box 7 stays,
    // as it ends its row, and so does Right from box 8, which starts one.
    int to = k;
    switch (key) {
    case Qt::Key_Left:
        to = (k % columns) + 1 < columns ? k + 1 : k;
        break;
    case Qt::Key_Right:
        to = k % columns > 0 ? k - 1 : k;
        break;
    case Qt::Key_Up:
        to = k - columns;
        break;
    case Qt::Key_Down:
        to = k + columns;
        break;
    default:
        return;
    }
    // Up from the top row gives a negative index and Down from the last row one past the plan; in
    // both cases the focus stays.
    if (to == k || to < 0 || to >= plan.shown)
        return;
    // The new box then reports its focus, which calls setTabStop() again with the same index and
    // changes nothing.
    setTabStop(to);
    m_boxes[std::size_t(to)]->setFocus(Qt::OtherFocusReason);
}

void DisplayBoxGrid::showCountText(const QString& text)
{
    // Set only when it differs, so that the user's own typing keeps its cursor.
    if (m_countBox->text() == text)
        return;
    // setText() emits textChanged before it returns, so the flag needs to be up only around this
    // call.
    m_showing = true;
    m_countBox->setText(text);
    m_showing = false;
}

void DisplayBoxGrid::showOption(int i)
{
    // An option that is already checked needs no change, which is the usual case after the user's
    // own click.
    if (columnOption(i)->isChecked())
        return;
    m_showing = true;
    columnOption(i)->setChecked(true);
    m_showing = false;
}

void DisplayBoxGrid::showMark()
{
    if (!boxesBuilt())
        return;
    // An index below 0 matches no box, so every box loses its mark.
    const int marked = m_grid->markedBox();
    for (int k = 0; k < DisplayBoxes::Count; ++k)
        m_boxes[std::size_t(k)]->setMarked(k == marked);
    // Tab comes into the grid at the chosen display, unless the user is moving among the boxes.
    QWidget* focus = QApplication::focusWidget();
    // A mark outside the plan leaves the stop where it is, since a stop on a hidden box would keep
    // Tab out of the grid.
    if (marked >= 0 && marked < m_grid->plan().shown && !(focus && m_boxArea->isAncestorOf(focus)))
        setTabStop(marked);
}
