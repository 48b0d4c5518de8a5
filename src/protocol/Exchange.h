#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>

class OrvexSerial;

// What an exchange tells the one it runs under (a screen, a terminal) and asks of it: that
// it is busy, how far it is, and whether the user asked it to stop (Esc, the Stop button,
// an interrupt from the terminal).
class ExchangeObserver
{
public:
    virtual ~ExchangeObserver() = default;
    // on: an exchange began; the user's input waits until it ends (busy(false)), and a
    // stop asked for before then is told by stopRequested(). stoppable: a download of more
    // than one byte, which the user may stop after the byte in flight.
    virtual void busy(bool on, bool stoppable) = 0;
    // sent of total bytes have gone to the port that `port` names ("COM1 (/dev/ttyS0)").
    virtual void progress(int sent, int total, const QString& port) = 0;
    // True once the user asked to stop since the exchange began.
    virtual bool stopRequested() const = 0;
};

// One exchange with the display chain on a screen's serial component: what every command
// and every download runs. While it lasts the line's observer is busy (the windows repaint
// but take no input: clicks, keys and window closes are dropped, the cursor is busy), it is
// told "n of m bytes sent", and no second exchange can start.
//
// A download keeps its own steps between the bytes:
//
//     Exchange x(serial, 39);           // the bytes it means to send, for the progress line
//     if (!x.begin())                   // runs OpenPort; false: the port failed (reported
//         return;                       //   on the error screen) or an exchange runs
//     if (!x.send(7))                   // Transmit, then one Receive; false: the write
//         return;                       //   failed, was reported, and the port is closed
//     ... paint, read the next line, x.send(...) ...
//     x.end();                          // PortOpen = 0; the destructor does it too
//
// After any false the exchange is over: the port is closed and nothing more is sent, so the
// handler only leaves through its own exit steps.
class Exchange
{
public:
    Exchange(OrvexSerial& serial, int bytesToSend);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Runs OpenPort. False when the port could not be opened (already reported) or another
    // exchange is running (nothing reported, nothing touched).
    bool begin();

    // Transmits the byte, then, for an answered byte, makes one Receive and discards what
    // came. False when the exchange is over (a failed write has been reported).
    bool send(std::uint8_t byte, bool answered = true);

    // Closes the port (PortOpen = 0) and gives the windows their input back.
    void end();

    // When the count becomes known part-way (a moving message's header).
    void setBytesToSend(int count);
    int bytesSent() const { return m_sent; }
    // True once the port failed during begin() or send().
    bool failed() const { return m_failed; }
    // Answered bytes whose reply did not come within the wait.
    int unanswered() const { return m_unanswered; }
    // True once the user asked the line's observer to stop (Esc, or the screen's Stop
    // button, shown while an exchange of more than one byte runs) during the exchange.
    bool stopRequested() const;

    // The progress line's text: "n of m bytes sent to COM1 (/dev/ttyS0)".
    static QString progressText(int sent, int total, const QString& port);

private:
    // Tells the progress a few times a second, and always on the last byte, so laying out
    // its text never costs the chain's time.
    void showProgress(bool now = false);

    OrvexSerial& m_serial;
    int m_total;
    int m_sent = 0;
    bool m_active = false;
    bool m_failed = false;
    int m_unanswered = 0;
    // The observer told of this exchange, kept from begin() to end().
    ExchangeObserver* m_observer = nullptr;
    QElapsedTimer m_shown;
};
