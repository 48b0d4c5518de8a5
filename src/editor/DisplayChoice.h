#pragma once

#include <QObject>

struct AppState;

// The display chosen by a double-click on a display box of the animation or the static
// screen: AppState::SelectedDisplay, the display that Send Animate addresses. Both screens'
// grids mark the box of this display, so whichever screen the user chose it on, each shows
// the display the next animation download goes to. The one writer of SelectedDisplay.
class DisplayChoice : public QObject
{
    Q_OBJECT
public:
    explicit DisplayChoice(AppState& state, QObject* parent = nullptr);

    // 1 to 128; 1 from start-up.
    int selectedDisplay() const;
    // True once the user has chosen a display on either screen. Until then the static
    // screen marks no box, as it starts; the animation screen marks display 1.
    bool chosenByUser() const { return m_chosen; }
    // The box that marks the chosen display (display - 1).
    int markedBox() const { return selectedDisplay() - 1; }

    // SelectedDisplay becomes display (1 to 128; others are ignored).
    void choose(int display);

signals:
    // After SelectedDisplay changed or was chosen again.
    void chosen(int display);

private:
    AppState& m_state;
    bool m_chosen = false;
};
