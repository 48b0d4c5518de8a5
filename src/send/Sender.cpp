/*
 * Takes one command line from its arguments to the status the process exits with. runSend settles
 * help, version and port list requests first, then has every action planned before a port is
 * opened. The plan is either printed by dryRunText or handed to sendAll, which sends one exchange
 * after another and tells SendProgress how each one goes. A stop signal reaches sendAll as a flag
 * that it polls through SendSignals.
 */
#include "send/Sender.h"

#include "chain/ChainReading.h"
#include "send/SendLine.h"
#include "send/SendPlans.h"
#include "send/SendProgress.h"
#include "send/SendSignals.h"

#include "protocol/DownloadRunner.h"
#include "protocol/SerialPortList.h"

#include <QCoreApplication>
#include <QRegularExpression>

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
        // Bytes 65 and 66 print as "65 66"; an exchange without bytes leaves an empty line.
        out += numbers.join(' ') + '\n';
        for (const QString& line : chain.tell(bytes))
            out += "  " + line.toUtf8() + '\n';
    }
    return out;
}

// One port a line: device, description, manufacturer, serial number, a tab between them
// (a tab or line break inside a field becomes a blank, so the columns hold).
QByteArray portListText()
{
    QByteArray out;
    QtSerialPortList list;
    for (const SerialPortEntry& e : list.availablePorts()) {
        QStringList fields{e.device, e.description, e.manufacturer, e.serialNumber};
        for (QString& f : fields)
            f.replace(QRegularExpression(QStringLiteral("[\\t\\r\\n]")), QStringLiteral(" "));
        out += fields.join(u'\t').toUtf8() + '\n';
    }
    return out;
}

SendProgress::Style styleOf(const SendInvocation& inv, const SendStreams& streams)
{
    if (inv.quiet)
        return SendProgress::Style::Quiet;
    return streams.errIsTerminal ? SendProgress::Style::Bar : SendProgress::Style::Lines;
}

// Runs the exchanges in order, each on a port of its own opening; the first that fails or
// is stopped ends the run.
SendStatus sendAll(const QList<PlannedExchange>& exchanges, SendLine& line, SendProgress& progress)
{
    // Summed over the exchanges: missing replies do not end the run, they only decide its status
    // after the last one.
    int answered = 0, unanswered = 0;
    for (qsizetype i = 0; i < exchanges.size(); ++i) {
        const PlannedExchange& x = exchanges.at(i);
        const int total = int(x.bytes.size());
        // Catches a signal that came between two exchanges, or before the first, so no further one
        // is started. A signal during an exchange is seen through the last callback given to run.
        if (SendSignals::stopRequested()) {
            progress.error(QStringLiteral("stopped before %1; it and the actions after it were "
                                          "not sent")
                               .arg(x.label));
            return SendStatus::Stopped;
        }
        // Three bytes of which two are marked answered give 2; with 0 the progress leaves out the
        // answered counts.
        int answeredTotal = 0;
        for (const WireByte& b : x.bytes)
            answeredTotal += b.answered ? 1 : 0;
        progress.started(x.label, line.portDescription(), total, answeredTotal);
        const SendOutcome o = line.run(
            x, [&](int sent, int got) { progress.advanced(sent, got); },
            [] { return SendSignals::stopRequested(); });
        answered += o.answered;
        unanswered += o.unanswered;
        // Tested before the stop, so an exchange that reports both counts as a port failure.
        // Neither path calls finished, since error ends the bar itself.
        if (o.failed) {
            QString text = x.label + QStringLiteral(": ") + o.failure;
            if (o.sent > 0)
                text += QStringLiteral(" (after %1 of %2 bytes)").arg(o.sent).arg(total);
            progress.error(text);
            return SendStatus::PortFailed;
        }
        if (o.stopped) {
            // The windows' words after their Stop button, on one line.
            DownloadResult r;
            r.sent = o.sent;
            r.answered = o.answered;
            r.unanswered = o.unanswered;
            r.stoppedByUser = true;
            progress.error(x.label + QStringLiteral(": ") +
                           DownloadReport::stoppedText(r, total).replace(QStringLiteral("\r\n"),
                                                                         QStringLiteral(" ")));
            return SendStatus::Stopped;
        }
        progress.finished(o.sent, o.unanswered, x.confirmation);
    }
    if (unanswered > 0) {
        progress.error(QStringLiteral("%1 of the %2 answered bytes got no answer from the chain; "
                                      "it may not have taken what was sent: check the displays "
                                      "and the cable.")
                           .arg(unanswered)
                           .arg(answered));
        return SendStatus::Unanswered;
    }
    return SendStatus::Done;
}

} // namespace

SendStatus runSend(const QStringList& arguments, const QString& folder, SendStreams& streams)
{
    const SendCommandLine line = parseSendArguments(arguments);
    const SendInvocation& inv = line.invocation;
    // Built before the parse result is checked, because a refused command line is reported through
    // it too; error writes in every style, Quiet included.
    SendProgress progress(styleOf(inv, streams), streams.err, streams.errColumns);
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
        streams.out(portListText());
        return SendStatus::Done;
    }

    // A dry run passes through here as well, so it refuses whatever a real run would refuse at
    // planning.
    const SendPlanning planning = planActions(inv.actions, folder, inv.force);
    if (!planning.ok) {
        progress.error(planning.error);
        return SendStatus::Refused;
    }
    if (inv.dryRun) {
        streams.out(dryRunText(planning.exchanges));
        return SendStatus::Done;
    }
    // Has to stand after the planning and before the port is made. Until this call a signal ends
    // the process inside the handler, with the message that nothing was sent; afterwards the first
    // signal only sets the flag that sendAll polls, so the exchange can end in order.
    SendSignals::beginSending();
    const std::unique_ptr<SendLine> port = makeSendLine(inv.device, inv.comPort, folder);
    return sendAll(planning.exchanges, *port, progress);
}
