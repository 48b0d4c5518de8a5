#pragma once

#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"

#include <QList>
#include <QTemporaryDir>

// Records each report as the error screen would see it: the error and the ActionText.
class FakeErrors : public ErrorSink
{
public:
    explicit FakeErrors(AppState& state) : m_state(state) {}
    struct Report
    {
        AppError error;
        QString actionText;
    };
    void report(const AppError& error) override
    {
        reports.append({error, m_state.ActionText});
        m_state.ActionText.clear();
    }
    QList<Report> reports;

private:
    AppState& m_state;
};

// AppState and Services on fakes, in a fresh start-up folder, for the serial layer alone.
struct LinkFixture
{
    QTemporaryDir dir;
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    FakeErrors errors{state};
    FakeSerialFactory serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, dir.path()};
};
