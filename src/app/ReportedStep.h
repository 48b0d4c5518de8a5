#pragma once

#include "app/AppState.h"
#include "app/ErrorSink.h"

// One risky step of a handler under the reporting convention: the step is named in
// AppState::ActionText before it runs; a failure is reported on the error screen, which shows
// ActionText and empties it, and the handler leaves; a step that went well empties ActionText.
//
//     ReportedStep step(m_state, m_services.errors, path);
//     if (!readFileLines(path, &lines, &error))
//         return step.failed(error);      // reported; false
//     return step.done();                 // ActionText emptied; true
//
// A step left without either keeps ActionText as it is.
class ReportedStep
{
public:
    ReportedStep(AppState& state, ErrorSink& errors, const QString& action)
        : m_state(state), m_errors(errors)
    {
        m_state.ActionText = action;
    }

    // Names the step anew, for a part of it that fails for another reason.
    void rename(const QString& action) { m_state.ActionText = action; }

    // Reports the failure; always false, so a handler can return it.
    bool failed(const AppError& error)
    {
        m_errors.report(error);
        return false;
    }

    // The step went well; always true.
    bool done()
    {
        m_state.ActionText.clear();
        return true;
    }

private:
    AppState& m_state;
    ErrorSink& m_errors;
};
