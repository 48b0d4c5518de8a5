#pragma once

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "files/DirectoryScreen.h"
#include "platform/Paths.h"
#include "screens/LumoraDir.h"
#include "support/FakeServices.h"
#include "support/FindControl.h"

#include <QDir>
#include <QFile>
#include "support/TempDir.h"
#include <QTest>

// The directory screen on fakes: a temporary start-up folder and a temporary folder of
// message files on the drive that DefaultDrive names.
struct DirFixture : FakeServices
{
    DirFixture()
    {
        state.DefaultDrive = Paths::driveOf(work.path());
        state.DefaultPath = state.DefaultDrive;
        drives.list = {state.DefaultDrive};
    }

    // A folder below the work folder (made when missing), in native form.
    QString folder(const QString& relative = QString()) const
    {
        const QString p = relative.isEmpty() ? work.path() : work.filePath(relative);
        QDir().mkpath(p);
        return Paths::native(p);
    }
    static void touch(const QString& folder, const QString& name, const QByteArray& bytes = "x\r\n")
    {
        QFile f(Paths::join(folder, name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }
    QByteArray historyFile() const
    {
        return read(Paths::join(services.startupFolder, "LumoraHistory.sys"));
    }

    template <typename T> T* find(const QString& name) const
    {
        return findControl<T>(window, name);
    }
    DirectoryScreen& screen() { return window.screen(); }

    TempDir work;
    LumoraDir window{state, services};
};
