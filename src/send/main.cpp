// lumora-send: sends to the display chain what Lumora's buttons send, from a terminal or a
// script, without a display.
#include "send/SendSignals.h"
#include "send/Sender.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // No window, so no glib main loop either: under Qt's own event dispatcher the port's
    // write notifier is switched on and off around each byte without waking the loop, two
    // system calls fewer per byte (three, as a bare client of the port makes).
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumora-send"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    SendSignals::install();

    SendStreams streams;
    streams.out = [](const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    };
    streams.err = [](const QString& text) {
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    };
    streams.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
    streams.errColumns = [] {
        struct winsize size
        {
        };
        return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? int(size.ws_col) : 0;
    };
    return int(runSend(QCoreApplication::arguments(), QDir::currentPath(), streams));
}
