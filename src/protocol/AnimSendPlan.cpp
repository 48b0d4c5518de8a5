#include "protocol/AnimSendPlan.h"

#include "platform/TextIO.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <limits>
#include <thread>

AnimSendPlan planAnimSend(const AnimBytes& frames, int selectedDisplay, bool sendToAll,
                          QStringView rateText, bool sync)
{
    AnimSendPlan plan;
    const RateValue rate = rateValue(rateText);
    if (!rate.fits) {
        plan.outcome = AnimSendPlan::Outcome::Unsendable;
        plan.problem = QStringLiteral("The Rate box holds %1; the rate byte of an animation "
                                      "holds 0 to 255.")
                           .arg(QString::number(rate.number, 'g', 15));
        return plan;
    }
    // Display 128 has the low bits 0, display 127 those of "Send to all".
    plan.address = sendToAll ? SendToAllAddress : std::uint8_t(0x80 | (selectedDisplay & 0x7F));
    plan.addressedNumber = plan.address & 0x7F;

    plan.bytes.append({AnimationDownloadCommand, true});
    plan.bytes.append({plan.address, true});
    for (std::uint8_t column : frames)
        plan.bytes.append({std::uint8_t(0x80 | column), true});
    // 1 to 127 travel in the low seven bits with bit 7 set; 128 to 255 are the byte itself.
    plan.bytes.append({std::uint8_t(0x80 | rate.value), true});
    plan.bytes.append({std::uint8_t(8 | (sync ? 1 : 0)), true});
    return plan;
}

void animSendStep(int index)
{
    if (index != AnimSendPlan::PauseAfter - 1)
        return;
    // The event loop's timers come due only to the whole millisecond, up to one late: the
    // loop turns until the pause's last milliseconds, and the rest is slept to the
    // microsecond, so the download waits the pause and no more.
    const QDeadlineTimer until(AnimAddressPauseMs, Qt::PreciseTimer);
    constexpr int SleptMs = 2;
    {
        QEventLoop loop;
        QTimer::singleShot(AnimAddressPauseMs - SleptMs, Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    const qint64 left = until.remainingTimeNSecs();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(left));
}

std::optional<int> testStepMs(QStringView rateText)
{
    const double twice = 2 * leadingNumber(rateText);
    // Checked before rounding, so a huge number never reaches the integer conversion.
    if (!(twice > 0 && twice < double(std::numeric_limits<int>::max())))
        return std::nullopt;
    const long long ms = roundHalfEven(twice);
    if (ms <= 0)
        return std::nullopt;
    return int(ms);
}

QString sharedAddressNote(int display)
{
    switch (display) {
    case 127:
        return QStringLiteral(
            "Display 127 has the same address as \"Send to all\": an animation sent to "
            "display 127 plays on every display of the chain.\r\n"
            "To send to every display, tick \"Send to all\". Display 127 cannot be sent an "
            "animation on its own.");
    case 128:
        return QStringLiteral(
            "Display 128 has no address of its own: an animation sent to it goes out with the "
            "address of display 0 (\"PIC 0\"), and the chain's displays may not take it as "
            "meant for display 128.\r\n"
            "To send to every display, tick \"Send to all\".");
    default:
        return QString();
    }
}
