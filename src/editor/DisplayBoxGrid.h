#pragma once

#include "editor/DisplayBoxGridState.h"
#include "protocol/GridLayout.h"

#include <QWidget>

#include <array>

struct AppState;
class DisplayBox;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// The grid of display boxes that the animation and static screens share: the boxes
// Text1(0..127), the display count Text2 with Label3, the column options Option1(1..5) with
// Label10, the fixed texts Label11 and Label12 and the hidden row captions Label1(0..32).
// It shows a DisplayBoxGridState, whose handling of the count, the columns and a
// double-click it runs; what the frames, the Test button or the static text add comes
// through the signals.
class DisplayBoxGrid : public QWidget
{
    Q_OBJECT
public:
    using Screen = DisplayBoxGridState::Screen;
    using Hooks = DisplayBoxGridState::Hooks;
    static constexpr Screen Animation = DisplayBoxGridState::Animation;
    static constexpr Screen Static = DisplayBoxGridState::Static;

    // A grid with a state of its own.
    DisplayBoxGrid(AppState& state, const Screen& screen, Hooks hooks, QWidget* parent = nullptr);
    // The controls of a state that the program keeps: they show what it holds now.
    explicit DisplayBoxGrid(DisplayBoxGridState& state, QWidget* parent = nullptr);

    // Typed handles for the editors and the program. The 128 boxes are built when the grid
    // is first shown or a box is first asked for, so a window built before it is opened
    // (a caller asked for its panel) has not paid for them; until then the layout is only
    // recorded.
    DisplayBox* box(int k);
    bool boxesBuilt() const { return m_boxes[0] != nullptr; }
    QLineEdit* countBox() const { return m_countBox; }
    // The column option Option1(i), i from 1 to 5.
    QRadioButton* columnOption(int i) const { return m_options[std::size_t(i - 1)]; }
    // Where the animation screen puts its legend, beside the column options.
    QBoxLayout* legendArea() const { return m_legend; }
    const Screen& screen() const { return m_grid->screen(); }

    // Places, numbers, shows and hides the boxes from Text2 and GridColumns.
    void LayoutGrid() { m_grid->LayoutGrid(); }
    // What the last layout did.
    const GridPlan& plan() const { return m_grid->plan(); }

    // Sets Text2; its change handling runs when the text changes.
    void setCountText(const QString& text) { m_grid->setCountText(text); }
    // Text2 becomes DisplayCount and the option equal to GridColumns is chosen; each runs
    // its handling only when it changes something. A GridColumns none of the five options
    // offers chooses nothing.
    void takeSettings() { m_grid->takeSettings(); }

    // Box k's display becomes the chosen one, as a double-click on box k makes it (every box
    // cyan, box k black, on both screens), without the rest of the double-click handling.
    void markSelected(int k) { m_grid->markSelected(k); }
    // The box shown black (and "selected" to assistive tools), -1 for none; it changes with
    // the state's markSet().
    int markedBox() const { return m_grid->markedBox(); }

signals:
    // After Text2's change handling (DisplayCount set, grid laid out, settings written).
    void countChanged(int displayCount);
    // After a column option's handling (GridColumns set, grid laid out, settings written).
    void columnsChanged(int columns);
    // After a double-click on box k (boxes coloured, SelectedDisplay = k + 1).
    void displayChosen(int k);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildBoxes();
    void showCountText(const QString& text);
    void showOption(int i);
    void showPlan();
    void showMark();
    // The box that Tab reaches, and the arrows' move from box k to its neighbour on screen.
    void setTabStop(int k);
    void moveFocus(int k, Qt::Key key);

    DisplayBoxGridState* m_grid;
    // True while the controls take what the state says, so that their change signals are
    // not handed back to it.
    bool m_showing = false;
    QLineEdit* m_countBox = nullptr;
    QButtonGroup* m_optionGroup = nullptr;
    std::array<QRadioButton*, 5> m_options{};
    std::array<DisplayBox*, DisplayBoxes::Count> m_boxes{};
    std::array<QLabel*, 33> m_rowCaptions{};
    QBoxLayout* m_legend = nullptr;
    QWidget* m_boxArea = nullptr;
    int m_tabStop = -1;
};
