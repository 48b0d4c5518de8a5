#pragma once

#include <QtGlobal>
#include <QString>

// The offscreen platform warns that it cannot raise windows or pass on their size hints;
// that says nothing about the program, so the tests drop it and pass every other message on.
inline void quietOffscreen()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("This plugin does not support ")))
                return;
            if (previous)
                previous(type, context, message);
        });
}
