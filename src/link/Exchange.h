#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QString>

#include <cstdint>
#include <memory>

class OrvexSerial;
class QObject;

// One exchange with the display chain on a screen's serial component: what every command
// and every download runs. While it lasts the windows repaint but take no input (clicks,
// keys and window closes are dropped, the cursor is busy), the screen's progress line shows
// "n of m bytes sent", and no second exchange can start.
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
    // True once the user pressed Esc or clicked the screen's Stop button (shown while an
    // exchange of more than one byte runs) during the exchange.
    bool stopRequested() const { return m_stopRequested; }

private:
    // Refreshes the progress line a few times a second, and always on the last byte, so
    // laying out its text never costs the chain's time.
    void showProgress(bool now = false);

    OrvexSerial& m_serial;
    int m_total;
    int m_sent = 0;
    bool m_active = false;
    bool m_failed = false;
    bool m_stopRequested = false;
    int m_unanswered = 0;
    std::unique_ptr<QObject> m_blocker;
    QMetaObject::Connection m_stopConnection;
    QElapsedTimer m_shown;
};
