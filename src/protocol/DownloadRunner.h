#pragma once

#include "protocol/Commands.h"

#include <QList>
#include <QString>

#include <functional>

class Dialogs;
class OrvexSerial;

// What a run of planned bytes came to.
struct DownloadResult
{
    int sent = 0;               // bytes that left
    int answered = 0;           // bytes sent that wait for a reply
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
    // A command, or one of the three downloads, whose write failure is reported with how many
    // of its bytes went out.
    enum class Kind { Command, Download };
    static DownloadResult run(OrvexSerial& serial, const QList<WireByte>& plan,
                              const std::function<void(int index)>& afterEach = {},
                              Kind kind = Kind::Command);

    // Every byte of a text or block answered, as the downloads send their message bytes.
    static QList<WireByte> answered(const QByteArray& bytes);
};

// What a download tells the user about how it went, besides its own final message.
namespace DownloadReport {

// After a stop: how many of the planned bytes went out, that the port is closed, and what
// the displays may now hold.
QString stoppedText(const DownloadResult& result, int planned);
// After the final message of a download that ran to its end: how many of the answered bytes
// got no answer, and that the chain may not have taken the message; empty when all did.
QString unansweredText(const DownloadResult& result);

// Shows the stop message (when stopped) or, after a complete download, the unanswered one
// (when any byte went unanswered), each after a beep with the exclamation icon. Run it
// after the download's own final message; a failed run was reported already.
void tell(Dialogs& dialogs, const DownloadResult& result, int planned);

} // namespace DownloadReport
