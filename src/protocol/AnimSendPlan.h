#pragma once

#include "protocol/AnimFile.h"
#include "protocol/Commands.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The animation download command, sent before anything else.
constexpr std::uint8_t AnimationDownloadCommand = 7;
// The address that every display takes: "Send to all" (and display 127, whose low bits match).
constexpr std::uint8_t SendToAllAddress = 255;
// The displays get a moment after their address before the first frame byte comes, so the
// addressed one is ready to store the frames. 20 ms: longer than any PC of the displays' era
// took to count to 100000, short beside the 81 ms the 39 bytes take on the wire.
constexpr int AnimAddressPauseMs = 20;

// What Send Animate sends, worked out before the port opens.
struct AnimSendPlan
{
    enum class Outcome {
        Ready,      // bytes holds the whole download
        Unsendable, // the rate does not fit its byte: nothing goes out, problem says why
    };
    Outcome outcome = Outcome::Ready;
    QString problem;
    // 7, the address, the 35 frame columns (frame order, left to right), the rate byte and
    // the sync byte; every one answered.
    QList<WireByte> bytes;
    // The pause of AnimAddressPauseMs comes after this many bytes: the command and the address.
    static constexpr int PauseAfter = 2;
    std::uint8_t address = 0;
    // What Label9 shows after "PIC ": the address's low seven bits.
    int addressedNumber = 0;
};

// Send Animate's own step between the bytes, for DownloadRunner::run's afterEach: the pause
// of AnimAddressPauseMs after the address. The event loop turns meanwhile, so the windows
// do not freeze (the exchange keeps their input away).
void animSendStep(int index);

// `frames` is AppState::AnimColumnBytes, `rateText` the Rate box, `sync` the Sync box.
AnimSendPlan planAnimSend(const AnimBytes& frames, int selectedDisplay, bool sendToAll,
                          QStringView rateText, bool sync);

// What the user is told on choosing a display whose address is not its own: 127 shares the
// address of "Send to all", 128 goes out as the address of display 0. Empty for 1 to 126.
QString sharedAddressNote(int display);

// The on-screen test's step time in ms: twice the Rate box's leading number, a half going to
// the even neighbour. None when the test cannot step: a rate of 0 or none, a negative rate,
// or a step time longer than a timer holds.
std::optional<int> testStepMs(QStringView rateText);
