/*
 * Sends a planned list of bytes over the serial port one at a time and words the outcome for the
 * user. run sends within an Exchange and copies its counters into a DownloadResult, which
 * DownloadReport turns into text. A stop or a failed send ends the loop early, but the steps after
 * the loop still run.
 */
#include "protocol/DownloadRunner.h"

#include "platform/Dialogs.h"
#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"

DownloadResult DownloadRunner::run(OrvexSerial& serial, const QList<WireByte>& plan,
                                   const std::function<void(int)>& afterEach, Kind kind)
{
    DownloadResult result;
    Exchange x(serial, int(plan.size()));
    // When begin refuses, the result says either failed or busy, and end is not called.
    if (!x.begin()) {
        result.failed = x.failed();
        result.busy = !x.failed();
        return result;
    }
    for (qsizetype i = 0; i < plan.size(); ++i) {
        // A stop is seen only between bytes: one requested after the last byte does not mark the
        // result as stopped.
        if (x.stopRequested()) {
            result.stoppedByUser = true;
            break;
        }
        if (kind == Kind::Download)
            serial.setDownloadProgress(x.bytesSent(), int(plan.size()));
        if (!x.send(plan.at(i).byte, plan.at(i).answered)) {
            result.failed = true;
            break;
        }
        // Counts the sent bytes that call for an answer, whether or not one came;
        // unansweredSentence uses it as the total, as in 4 of 39.
        if (plan.at(i).answered)
            ++result.answered;
        // Runs after the last byte too. The index counts from 0, so animSendStep pauses at index
        // 1, after the command and the address.
        if (afterEach)
            afterEach(int(i));
    }
    serial.setDownloadProgress(0, 0);
    result.sent = x.bytesSent();
    result.unanswered = x.unanswered();
    x.end();
    return result;
}

QList<WireByte> DownloadRunner::answered(const QByteArray& bytes)
{
    QList<WireByte> plan;
    plan.reserve(bytes.size());
    for (char b : bytes)
        plan.append({static_cast<std::uint8_t>(b), true});
    return plan;
}

namespace DownloadReport {

static QString unansweredSentence(const DownloadResult& r)
{
    return QStringLiteral("%1 of the %2 bytes sent got no answer from the chain.")
        .arg(r.unanswered)
        .arg(r.answered);
}

QString stoppedText(const DownloadResult& result, int planned)
{
    QString text = QStringLiteral("Sending was stopped after %1 of %2 bytes; the port is closed.")
                       .arg(result.sent)
                       .arg(planned);
    if (result.unanswered > 0)
        text += QStringLiteral("\r\n") + unansweredSentence(result);
    return text + QStringLiteral("\r\nThe displays may hold part of the message, or may take "
                                 "the next command as part of it: send it again.");
}

QString unansweredText(const DownloadResult& result)
{
    if (result.unanswered <= 0)
        return QString();
    return unansweredSentence(result) +
           QStringLiteral("\r\nThe chain may not have taken the message: check the displays "
                          "and the cable, and send it again if needed.");
}

void tell(Dialogs& dialogs, const DownloadResult& result, int planned)
{
    // A stop goes before missing answers, which stoppedText adds itself. A result neither stopped
    // nor complete gives no text, so there is no beep or message for it here.
    const QString text = result.stoppedByUser ? stoppedText(result, planned)
                         : result.complete()  ? unansweredText(result)
                                              : QString();
    if (text.isEmpty())
        return;
    dialogs.beep();
    dialogs.message(Icon::Exclamation, text, Buttons::Ok);
}

} // namespace DownloadReport
