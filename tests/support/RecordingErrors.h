#pragma once

#include "app/AppState.h"
#include "app/ErrorSink.h"

#include <QList>

// Records each report as the error screen would fill it, with the ActionText it was made
// under, and empties ActionText as waitresponse does.
class RecordingErrors : public ErrorSink
{
public:
    struct Report
    {
        AppError error;
        QString actionText;
    };

    explicit RecordingErrors(AppState& state) : m_state(state) {}
    void report(const AppError& error) override
    {
        reports.append({error, m_state.ActionText});
        m_state.ActionText.clear();
    }

    QList<Report> reports;

private:
    AppState& m_state;
};
