#include "send/Sender.h"

#include "send/SendProgress.h"

#include <QCoreApplication>

SendStatus runSend(const QStringList& arguments, const QString& folder, SendStreams& streams)
{
    Q_UNUSED(folder);
    const SendCommandLine line = parseSendArguments(arguments);
    const SendInvocation& inv = line.invocation;
    SendProgress progress(
        !line.ok || !inv.quiet
            ? (streams.errIsTerminal ? SendProgress::Style::Bar : SendProgress::Style::Lines)
            : SendProgress::Style::Quiet,
        streams.err);
    if (!line.ok) {
        progress.error(line.error);
        return SendStatus::Refused;
    }
    if (inv.help) {
        streams.out(sendHelpText().toUtf8());
        return SendStatus::Done;
    }
    if (inv.version) {
        streams.out(QStringLiteral("lumora-send %1\n")
                        .arg(QCoreApplication::applicationVersion())
                        .toUtf8());
        return SendStatus::Done;
    }
    progress.error(QStringLiteral("the actions are not built yet"));
    return SendStatus::Refused;
}
