// Starts Lumora on real services in the current folder, as main.cpp does, and ends at the
// main screen's first paint. The folder must hold the marker, settings and history files, so
// that no message box waits for a user.
#include "FirstPaint.h"

#include "platform/Clock.h"
#include "platform/Drives.h"
#include "platform/TextEditor.h"
#include "protocol/QtSerialBackend.h"
#include "protocol/SerialPortList.h"
#include "screens/Lumora.h"
#include "screens/LumoraMain.h"
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QtDialogs dialogs;
    SystemClock clock;
    SystemTextEditor editor;
    QtSerialBackendFactory serial;
    SystemDriveList drives;
    QtSerialPortList ports;
    Lumora lumora({dialogs, clock, editor, serial, drives, QDir::currentPath(), &ports});
    bench::exitAtFirstPaint(&lumora.main());
    if (!lumora.start())
        return 1;
    if (!lumora.main().isVisible())
        return 3;
    return app.exec();
}
