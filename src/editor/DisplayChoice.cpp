/*
 * Writes the chosen display into AppState and then signals it; a number outside 1 to MaxDisplays
 * changes nothing and emits nothing.
 */
#include "editor/DisplayChoice.h"

#include "app/AppState.h"

DisplayChoice::DisplayChoice(AppState& state, QObject* parent) : QObject(parent), m_state(state) {}

int DisplayChoice::selectedDisplay() const
{
    return m_state.SelectedDisplay;
}

void DisplayChoice::choose(int display)
{
    if (display < 1 || display > MaxDisplays)
        return;
    m_state.SelectedDisplay = display;
    // Set before the signal, because a grid's markedBox() asks chosenByUser() when it answers
    // markSet().
    m_chosen = true;
    emit chosen(display);
}
