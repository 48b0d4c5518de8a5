#pragma once

#include "send/SendPlans.h"

#include <QString>

#include <functional>
#include <memory>

// What one exchange came to.
struct SendOutcome
{
    int sent = 0;         // bytes that left
    int answered = 0;     // of those, the bytes that wait for a reply
    int unanswered = 0;   // answered bytes whose reply did not come
    bool stopped = false; // a stop was asked; nothing went out after the byte in flight
    bool failed = false;  // the port could not be opened, or a write failed
    QString failure;      // then: the port and the platform's reason, on one line
};

// The port lumora-send sends through: the protocol core's serial line, exchange and
// download runner, as the windows use them.
class SendLine
{
public:
    virtual ~SendLine() = default;
    // The port as the user knows it: "COM1 (/dev/ttyUSB0)", or the device given.
    virtual QString portDescription() const = 0;
    // Opens the port, sends the exchange's bytes (one reply read after each answered byte),
    // closes the port. `advanced(sent, answered)` after each byte; `stop()` is asked before
    // each byte.
    virtual SendOutcome run(const PlannedExchange& exchange,
                            const std::function<void(int sent, int answered)>& advanced,
                            const std::function<bool()>& stop) = 0;
};

// The real port: `device` when given (--port), else COM `comPort` as the program opens it,
// through the port map of `folder`.
std::unique_ptr<SendLine> makeSendLine(const QString& device, int comPort, const QString& folder);
