/*
 * Reads the AppState flag kept for this editor's screen, caching nothing.
 */
#include "editor/EditorPart.h"

#include "app/AppState.h"

bool EditorPart::holdsChanges() const
{
    return m_state.HoldsChanges.at(static_cast<std::size_t>(m_screen));
}
