/*
 * Holds the count text, the column option and the last layout of one grid, and keeps AppState in
 * step with them. A new count or option is stored first, announced to the controls, written to
 * AppState, laid out through setPlan() and only then saved by the saveDefaults hook. The marked
 * box is not held here: it is read from a DisplayChoice, which another grid may share, and that
 * object's signal is passed on as markSet().
 */
#include "editor/DisplayBoxGridState.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "editor/DisplayChoice.h"

DisplayBoxGridState::DisplayBoxGridState(AppState& state, const Screen& screen, Hooks hooks,
                                         QObject* parent, DisplayChoice* choice)
    : QObject(parent), m_state(state), m_screen(screen), m_hooks(std::move(hooks)),
      m_choice(choice ? choice : new DisplayChoice(state, this))
{
    // The screen as built: rows of the chosen option's twelve, not yet the settings.
    m_plan = ::LayoutGrid(m_countText, DisplayBoxes::DesignColumns, m_screen.top);
    // With a shared choice, a display chosen on one screen reaches the other screen's grid through
    // this connection.
    connect(m_choice, &DisplayChoice::chosen, this, &DisplayBoxGridState::markSet);
}

void DisplayBoxGridState::setCountText(const QString& text)
{
    if (text == m_countText)
        return;
    // Stored before any signal or handling, so a control that hands the same text back is stopped
    // by the test above. It also lets "200" be corrected to "128" when "128" was the text before.
    m_countText = text;
    emit countTextSet(text);
    countTextChanged(text);
}

void DisplayBoxGridState::countTextChanged(const QString& text)
{
    if (m_hooks.clearSendConfirm)
        m_hooks.clearSendConfirm();
    const GridPlan plan = ::LayoutGrid(text, m_state.GridColumns, m_screen.top);
    if (plan.textChanged(text)) {
        // A count above 128 becomes "128"; the change that this makes does the rest.
        setCountText(plan.text);
        // For "200" the nested call has already set DisplayCount, laid out and saved with "128",
        // so going on would repeat that with the uncorrected text's plan.
        return;
    }
    m_state.DisplayCount = plan.displayCount;
    setPlan(plan);
    if (m_hooks.saveDefaults)
        m_hooks.saveDefaults();
    emit countChanged(plan.displayCount);
}

void DisplayBoxGridState::chooseOption(int i)
{
    // The range test also guards the index i - 1 into ColumnChoices below.
    if (i == m_option || i < 1 || i > 5)
        return;
    m_option = i;
    emit optionSet(i);
    m_state.GridColumns = DisplayBoxes::ColumnChoices[i - 1];
    LayoutGrid();
    if (m_hooks.saveDefaults)
        m_hooks.saveDefaults();
    emit columnsChanged(m_state.GridColumns);
}

void DisplayBoxGridState::takeSettings()
{
    setCountText(countTextOf(m_state.DisplayCount));
    for (int i = 1; i <= 5; ++i)
        if (DisplayBoxes::ColumnChoices[i - 1] == m_state.GridColumns)
            chooseOption(i);
}

QString DisplayBoxGridState::countTextOf(double displayCount)
{
    return settingsNumber(displayCount).trimmed();
}

void DisplayBoxGridState::LayoutGrid()
{
    setPlan(::LayoutGrid(m_countText, m_state.GridColumns, m_screen.top));
}

void DisplayBoxGridState::setPlan(const GridPlan& plan)
{
    m_plan = plan;
    emit planSet();
}

int DisplayBoxGridState::markedBox() const
{
    // The static screen starts with no box black; once a display is chosen it shows it.
    if (!m_screen.firstMarked && !m_choice->chosenByUser())
        return -1;
    return m_choice->markedBox();
}

void DisplayBoxGridState::markSelected(int k)
{
    if (k < 0 || k >= DisplayBoxes::Count)
        return;
    m_choice->choose(k + 1);
}

void DisplayBoxGridState::chooseDisplay(int k)
{
    // Tested here as well as in markSelected(), so that a box outside the grid neither clears
    // SendConfirm nor emits displayChosen.
    if (k < 0 || k >= DisplayBoxes::Count)
        return;
    if (m_hooks.clearSendConfirm)
        m_hooks.clearSendConfirm();
    markSelected(k);
    emit displayChosen(k);
}
