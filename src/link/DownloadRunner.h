#pragma once

#include "link/Commands.h"

#include <QList>

#include <functional>

class OrvexSerial;

// What a run of planned bytes came to.
struct DownloadResult
{
    int sent = 0;               // bytes that left
    int unanswered = 0;         // answered bytes whose reply did not come within the wait
    bool stoppedByUser = false; // Esc was pressed; the rest of the plan did not go out
    bool failed = false;        // the port could not open or a write failed; already reported
    bool busy = false;          // another exchange was running; nothing was sent or reported

    bool complete() const { return !failed && !stoppedByUser && !busy; }
};

// Runs a planned list of bytes on one Exchange: OpenPort, each byte with one Receive when it
// is answered, the progress line "n of m bytes sent to COM1", then PortOpen = 0. Esc stops
// before the next byte. afterEach, when given, runs after each byte (a download's own step
// between bytes, such as painting what went out).
class DownloadRunner
{
public:
    static DownloadResult run(OrvexSerial& serial, const QList<WireByte>& plan,
                              const std::function<void(int index)>& afterEach = {});

    // Every byte of a text or block answered, as the downloads send their message bytes.
    static QList<WireByte> answered(const QByteArray& bytes);
};
