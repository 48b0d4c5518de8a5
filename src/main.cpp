#include "files/FileNames.h"
#include "platform/Clock.h"
#include "platform/Drives.h"
#include "platform/TextEditor.h"
#include "protocol/QtSerialBackend.h"
#include "protocol/SerialPortList.h"
#include "screens/Lumora.h"
#include "widgets/QtDialogs.h"
#include "widgets/TextWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    // The one argument the program takes, for packaging and install checks; the program
    // itself has no command line.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("lumora %s\n", LUMORA_VERSION);
        return 0;
    }
#if defined(Q_OS_LINUX)
    // Without a display Qt would abort with a cryptic message; say what to do instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Lumora needs a graphical display, and none was found (DISPLAY is not set).\n"
                   "Run it from a desktop session, or on a machine without one under a virtual\n"
                   "display:  xvfb-run -a ./build/lumora\n",
                   stderr);
        return 2;
    }
#endif
#if defined(Q_OS_LINUX)
    // With no session bus to be found, Qt has dbus-launch start one, which stays running after
    // the program has ended; the program does without. A user session's bus at its standard
    // place is found without the variable.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")).exists())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));

    QtDialogs dialogs;
    SystemClock clock;
    SystemTextEditor systemEditor;
    // Without a text editor the system can start, Lumora's own text window opens the file.
    FallbackTextEditor editor(systemEditor, dialogs, FileNames::readAsLatin1);
    QtSerialBackendFactory serial;
    SystemDriveList drives;
    QtSerialPortList ports;
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral(LUMORA_DATA_FROM_PROGRAM));
    Lumora lumora({dialogs, clock, editor, serial, drives, QDir::currentPath(), &ports,
                   QDir::cleanPath(installed)});
    endThrough(lumora);
    if (!lumora.start())
        return 1;
    const int rc = app.exec();
    editor.closeAll();
    return rc;
}
