#include "send/Sender.h"

#include "chain/ChainReading.h"
#include "send/SendPlans.h"
#include "send/SendProgress.h"

#include <QCoreApplication>

namespace {

// Each exchange's bytes in decimal on one line, and under it, indented, what the chain makes
// of them.
QByteArray dryRunText(const QList<PlannedExchange>& exchanges)
{
    ChainReading chain;
    QByteArray out;
    for (const PlannedExchange& x : exchanges) {
        QByteArray bytes;
        QByteArrayList numbers;
        for (const WireByte& b : x.bytes) {
            bytes.append(char(b.byte));
            numbers << QByteArray::number(b.byte);
        }
        out += numbers.join(' ') + '\n';
        for (const QString& line : chain.tell(bytes))
            out += "  " + line.toUtf8() + '\n';
    }
    return out;
}

SendProgress::Style styleOf(const SendInvocation& inv, const SendStreams& streams)
{
    if (inv.quiet)
        return SendProgress::Style::Quiet;
    return streams.errIsTerminal ? SendProgress::Style::Bar : SendProgress::Style::Lines;
}

} // namespace

SendStatus runSend(const QStringList& arguments, const QString& folder, SendStreams& streams)
{
    const SendCommandLine line = parseSendArguments(arguments);
    const SendInvocation& inv = line.invocation;
    SendProgress progress(styleOf(inv, streams), streams.err);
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
    if (inv.listPorts) {
        progress.error(QStringLiteral("--list-ports is not built yet"));
        return SendStatus::Refused;
    }

    const SendPlanning planning = planActions(inv.actions, folder, inv.force);
    if (!planning.ok) {
        progress.error(planning.error);
        return SendStatus::Refused;
    }
    if (inv.dryRun) {
        streams.out(dryRunText(planning.exchanges));
        return SendStatus::Done;
    }
    progress.error(QStringLiteral("sending is not built yet"));
    return SendStatus::Refused;
}
