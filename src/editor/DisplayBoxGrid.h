#pragma once

#include "editor/GridLayout.h"

#include <QWidget>

#include <array>
#include <functional>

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
// It owns the count, column and double-click handling as far as the boxes go; what the
// frames, the Test button or the static text add comes through the signals.
class DisplayBoxGrid : public QWidget
{
    Q_OBJECT
public:
    // How the grid differs between the two screens.
    struct Screen
    {
        int top;          // the first row's top edge, twips
        bool numbered;    // shown boxes carry their display numbers, 100 to 128 in a small font
        bool firstMarked; // box 0 starts black, the selected display of the start-up
        // The numbering notes Label11 and Label12 stand beside the boxes, in the room the
        // narrower rows leave, rather than above them: the animation screen's frames make it
        // wide and tall, and the two lines would make it taller than a laptop's screen.
        bool notesBeside = false;
    };
    static constexpr Screen Animation{DisplayBoxes::AnimationTop, true, true, true};
    static constexpr Screen Static{DisplayBoxes::StaticTop, false, false, false};

    // What the handlers need of the rest of the program; either may be empty.
    struct Hooks
    {
        std::function<void()> clearSendConfirm; // the screen's SendConfirm emptied and hidden
        std::function<void()> saveDefaults;     // the settings file written from AppState
    };

    DisplayBoxGrid(AppState& state, const Screen& screen, Hooks hooks, QWidget* parent = nullptr);

    // Typed handles for the editors and the program. The boxes are built when the grid is
    // first shown or a box is first asked for, so a screen that is never opened costs little
    // at start-up; until then the layout is only recorded.
    DisplayBox* box(int k);
    bool boxesBuilt() const { return m_boxes[0] != nullptr; }
    QLineEdit* Text2() const { return m_text2; }
    // Option1(i), i from 1 to 5.
    QRadioButton* Option1(int i) const { return m_options[std::size_t(i - 1)]; }
    // Where the animation screen puts its legend, beside the column options.
    QBoxLayout* legendArea() const { return m_legend; }
    const Screen& screen() const { return m_screen; }

    // Places, numbers, shows and hides the boxes from Text2 and GridColumns.
    void LayoutGrid();
    // What the last layout did.
    const GridPlan& plan() const { return m_plan; }

    // Sets Text2; its change handling runs when the text changes.
    void setCountText(const QString& text);
    // A display count as Text2 shows it: "128", "12.5".
    static QString countText(double displayCount);
    // Text2 becomes DisplayCount and the option equal to GridColumns is chosen; each runs
    // its handling only when it changes something. A GridColumns none of the five options
    // offers chooses nothing.
    void takeSettings();

    // Colours every box cyan and box k black, as a double-click on box k does, without the
    // rest of the double-click handling.
    void markSelected(int k);
    // The box shown black, -1 for none.
    int markedBox() const { return m_marked; }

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
    void buildBoxes();
    void text2Changed(const QString& text);
    void optionChosen(int i);
    void boxDoubleClicked(int k);
    void applyPlan(const GridPlan& plan);

    AppState& m_state;
    Screen m_screen;
    Hooks m_hooks;
    QLineEdit* m_text2 = nullptr;
    QButtonGroup* m_optionGroup = nullptr;
    std::array<QRadioButton*, 5> m_options{};
    std::array<DisplayBox*, DisplayBoxes::Count> m_boxes{};
    std::array<QLabel*, 33> m_rowCaptions{};
    QBoxLayout* m_legend = nullptr;
    QWidget* m_boxArea = nullptr;
    GridPlan m_plan;
    int m_marked = -1;
};
