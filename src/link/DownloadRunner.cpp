/*
 * Sends a planned list of bytes over one Exchange and sums up how the run ended; a stop request is
 * looked at before each byte, so a byte already begun is finished with its reply.
 */
#include "link/DownloadRunner.h"

#include "link/Exchange.h"

DownloadResult DownloadRunner::run(OrvexSerial& serial, const QList<WireByte>& plan,
                                   const std::function<void(int)>& afterEach)
{
    DownloadResult result;
    Exchange x(serial, int(plan.size()));
    if (!x.begin()) {
        result.failed = x.failed();
        // begin() refuses for two reasons: a port that did not open sets failed, otherwise the
        // link was busy.
        result.busy = !x.failed();
        return result;
    }
    for (qsizetype i = 0; i < plan.size(); ++i) {
        if (x.stopRequested()) {
            result.stoppedByUser = true;
            break;
        }
        if (!x.send(plan.at(i).byte, plan.at(i).answered)) {
            result.failed = true;
            break;
        }
        if (afterEach)
            afterEach(int(i));
    }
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
