// lumora-send: sends to the display chain what Lumora's buttons send, from a terminal or a
// script, without a display.
#include "send/SendSignals.h"
#include "send/Sender.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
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
    return int(runSend(QCoreApplication::arguments(), QDir::currentPath(), streams));
}
