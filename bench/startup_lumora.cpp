// Starts Lumora on real services in the current folder and ends as soon as the main screen
// is shown. The folder must hold the marker, settings and history files, so that no message
// box waits for a user.
#include "link/QtSerialBackend.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/TextEditor.h"
#include "screens/Lumora.h"
#include "screens/LumoraMain.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    SystemClock clock;
    SystemTextEditor editor;
    QtSerialBackendFactory serial;
    SystemDriveList drives;
    Lumora lumora({dialogs, clock, editor, serial, drives, QDir::currentPath()});
    if (!lumora.start())
        return 1;
    // The clock stops once the shown window's first events are handled; the teardown of the
    // windows is no part of the start-up, so the process ends without it.
    const bool shown = lumora.main().isVisible();
    QTimer::singleShot(0, &app, [shown] { std::_Exit(shown ? 0 : 3); });
    return app.exec();
}
