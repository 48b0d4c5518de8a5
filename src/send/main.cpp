// lumora-send: sends to the display chain what Lumora's buttons send, from a terminal or a
// script, without a display.
#include "send/SendSignals.h"
#include "send/Sender.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    // What standard output could not take (a full disk, a closed file): a dry run or port
    // list that did not arrive is no success. A reader that went away (| head -1) took
    // what it wanted.
    int outError = 0;
    streams.out = [&outError](const QByteArray& bytes) {
        if (outError != 0)
            return;
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) !=
                size_t(bytes.size()) ||
            std::fflush(stdout) != 0)
            outError = errno != 0 ? errno : EIO;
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
    const SendStatus status = runSend(QCoreApplication::arguments(), QDir::currentPath(), streams);
    if (outError != 0 && outError != EPIPE) {
        streams.err(QStringLiteral("lumora-send: cannot write standard output: %1\n")
                        .arg(QString::fromLocal8Bit(std::strerror(outError))));
        return status == SendStatus::Done ? int(SendStatus::Refused) : int(status);
    }
    return int(status);
}
