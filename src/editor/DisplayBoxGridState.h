#pragma once

#include "protocol/GridLayout.h"

#include <QObject>

#include <functional>

struct AppState;
class DisplayChoice;

// What a display-box grid holds and does, without its controls: the text of the count box
// Text2, the chosen column option, the last layout and the box marked black, with the
// count, column and double-click handling. The animation and static screens each keep one
// from start-up on, so the start-up can set a count on a screen whose controls are not built
// yet; the grid's controls (DisplayBoxGrid) show it and hand it the user's input.
class DisplayBoxGridState : public QObject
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

    // choice: the display chosen on either screen, whose box this grid marks; none: a
    // choice of this grid's own.
    DisplayBoxGridState(AppState& state, const Screen& screen, Hooks hooks,
                        QObject* parent = nullptr, DisplayChoice* choice = nullptr);

    const Screen& screen() const { return m_screen; }

    // Text2. Setting it runs its change handling when the text changes: SendConfirm
    // cleared, a count above 128 made "128", DisplayCount, LayoutGrid, SaveDefaults.
    QString countText() const { return m_countText; }
    // A display count as Text2 shows it: "128", "12.5".
    static QString countTextOf(double displayCount);
    void setCountText(const QString& text);
    // The column option chosen, 1 to 5. Choosing another runs its handling: GridColumns,
    // LayoutGrid, SaveDefaults.
    int option() const { return m_option; }
    void chooseOption(int i);
    // Text2 becomes DisplayCount and the option equal to GridColumns is chosen; each runs
    // its handling only when it changes something. A GridColumns none of the five options
    // offers chooses nothing.
    void takeSettings();

    // Lays the boxes out from Text2 and GridColumns.
    void LayoutGrid();
    const GridPlan& plan() const { return m_plan; }

    // The box shown black, -1 for none (the static screen until a display is chosen): the
    // box of the chosen display, whichever screen it was chosen on. The rest are cyan.
    int markedBox() const;
    // Box k's display becomes the chosen one (SelectedDisplay = k + 1), marked on both
    // screens, without the rest of the double-click handling.
    void markSelected(int k);
    // A double-click on box k: SendConfirm cleared, box k marked, SelectedDisplay = k + 1.
    void chooseDisplay(int k);
    DisplayChoice& choice() const { return *m_choice; }

signals:
    // For the controls that show the state.
    void countTextSet(const QString& text);
    void optionSet(int i);
    void planSet();
    // The marked box changed (markedBox()), by a choice on this screen or the other.
    void markSet();
    // After Text2's change handling (DisplayCount set, grid laid out, settings written).
    void countChanged(int displayCount);
    // After a column option's handling (GridColumns set, grid laid out, settings written).
    void columnsChanged(int columns);
    // After a double-click on box k (boxes coloured, SelectedDisplay = k + 1).
    void displayChosen(int k);

private:
    void countTextChanged(const QString& text);
    void setPlan(const GridPlan& plan);

    AppState& m_state;
    Screen m_screen;
    Hooks m_hooks;
    // The screen as built: "128" in Text2, the design's "12" chosen.
    QString m_countText = QStringLiteral("128");
    int m_option = 2;
    GridPlan m_plan;
    DisplayChoice* m_choice;
};
