#pragma once

#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"

#include "files/DirectoryScreen.h"
#include "screens/Lumora.h"

#include "support/TempDir.h"

#include <functional>
#include <memory>

// The whole program on fakes, with a fresh temporary start-up folder. Build it on the stack
// in each test; write files into folder() before start() to set up a case.
struct LumoraFixture
{
    LumoraFixture();

    QString folder() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    // Builds the program and runs its start-up; returns what start() returned. What the
    // start-up showed (the welcome on a first run) moves to `startup`, so each test's
    // `dialogs` begins empty.
    bool start();
    // The directory screen's handlers and what they show, its window built (Lumora::dir()):
    // the History box, the drive, the folder and the file list, as the tests set and read them.
    DirectoryScreen& directory();

    // When set, runs between building the program and its start-up.
    std::function<void(Lumora&)> beforeStart;

    TempDir dir;
    // The start-up folder as the program is given it; empty for `dir`.
    QString startupFolder;
    // Where the installed program's own files are (none: a program run from its build).
    QString installedFiles;
    FakeDialogs dialogs;
    FakeDialogs startup;
    FakeClock clock;
    FakeEditor editor;
    FakeSerialFactory serial;
    // When set, the program's serial line instead of the fake (the chain simulator's fixture).
    SerialBackendFactory* serialFactory = nullptr;
    FakeDrives drives;
    FakePortList ports;
    std::unique_ptr<Lumora> app;
};
