#pragma once

#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/RecordingErrors.h"

#include "app/AppState.h"
#include "app/Services.h"

#include <QTemporaryDir>

// AppState and Services on fakes, in a fresh start-up folder: what a test of one subsystem
// builds its parts on.
struct FakeServices
{
    QTemporaryDir dir;
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    RecordingErrors errors{state};
    FakeSerialFactory serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, dir.path()};
};
