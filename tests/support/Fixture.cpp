/*
 * Builds the program on the fixture's fakes and runs its start-up, so settings such as
 * serialFactory and startupFolder must be in place before start().
 */
#include "support/Fixture.h"

#include "screens/LumoraDir.h"

#include <QFile>

LumoraFixture::LumoraFixture()
{
    drives.list = {QStringLiteral("/")};
}

void LumoraFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray LumoraFixture::readFile(const QString& name) const
{
    QFile f(path(name));
    // The marker tells a file that cannot be opened from an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

bool LumoraFixture::start()
{
    app = std::make_unique<Lumora>(Lumora::Platform{
        dialogs, clock, editor, serialFactory ? *serialFactory : serial, drives,
        startupFolder.isEmpty() ? dir.path() : startupFolder, &ports, installedFiles});
    if (beforeStart)
        beforeStart(*app);
    const bool started = app->start();
    // Copied before the clear, and also when start-up fails; answers still queued in dialogs stay
    // there.
    startup.boxes = dialogs.boxes;
    startup.events = dialogs.events;
    startup.beeps = dialogs.beeps;
    dialogs.clear();
    return started;
}

DirectoryScreen& LumoraFixture::directory()
{
    return app->dir().screen();
}
