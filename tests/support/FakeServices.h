#pragma once

#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/RecordingErrors.h"

#include "app/AppState.h"
#include "app/Services.h"

#include <QTemporaryDir>

// AppState and Services on fakes, in a fresh start-up folder, with the serial line a test
// chooses: what a test of one subsystem builds its parts on.
template <typename Serial> struct ServicesWith
{
    QTemporaryDir dir; // the start-up folder
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    RecordingErrors errors{state};
    Serial serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, dir.path()};
};

// The same with a fake serial line as well.
using FakeServices = ServicesWith<FakeSerialFactory>;
