#include "protocol/QtSerialBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// How long one byte may take to leave the program before the write counts as failed; a byte
// needs about 1 ms at 9600 baud, so only a stalled line reaches it.
constexpr int WriteWaitMs = 2000;

// The longest stretch a wait for a reply watches the port alone before the windows get their
// turn again: short enough that Esc, Stop and the repaints are never held up for long.
constexpr int ReplySliceMs = 20;

class QtSerialBackend : public SerialBackend
{
public:
    QtSerialBackend()
    {
        // One timer for the waits in the event loop, made once. Each signal only marks what
        // happened; a wait looks at the marks after every pass, so a signal costs no extra
        // wake-up of the loop.
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { timedOut(); });
        QObject::connect(&m_port, &QSerialPort::readyRead, &m_timer, [this] { arrived(Read); });
        QObject::connect(&m_port, &QSerialPort::bytesWritten, &m_timer,
                         [this] { arrived(Written); });
        QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_timer,
                         [this](QSerialPort::SerialPortError e) {
                             if (m_waiting != None && e != QSerialPort::NoError &&
                                 e != QSerialPort::TimeoutError)
                                 m_ended = true;
                         });
    }

    bool open(const QString& portName, const SerialLineSettings& settings, QString* error) override
    {
        m_port.setPortName(portName);
        m_port.setBaudRate(settings.baudRate);
        m_port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        m_denied = false;
        if (!m_port.open(QIODevice::ReadWrite)) {
            m_denied = m_port.error() == QSerialPort::PermissionError;
            QString why = m_port.errorString();
#ifdef Q_OS_UNIX
            // Qt reports a port that another program holds (its lock, or the exclusive use
            // the kernel gives) as a permission error too; the device itself may be open to
            // us, and then the dialout group is not the answer.
            if (m_denied && portName.startsWith(QLatin1Char('/')) &&
                ::access(QFile::encodeName(portName).constData(), R_OK | W_OK) == 0) {
                m_denied = false;
                why = QStringLiteral("another program is using it (%1); close that program "
                                     "and try again")
                          .arg(why);
            }
#endif
            if (error)
                *error = why;
            return false;
        }
        return true;
    }
    bool write(char byte, QString* error) override
    {
#ifdef Q_OS_UNIX
        // With nothing queued before it, the byte goes to the line's descriptor at once.
        // Through the port's own buffer it would switch the port's write notifier on and off
        // again: two wake-ups of the event loop for every byte of a download.
        if (m_port.bytesToWrite() == 0 && m_port.handle() >= 0) {
            ssize_t n;
            do {
                n = ::write(m_port.handle(), &byte, 1);
            } while (n < 0 && errno == EINTR);
            if (n == 1)
                return true;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                if (error)
                    *error = qt_error_string(errno);
                return false;
            }
            // The line's output queue is full: the port's buffer takes the byte below and
            // hands it on when there is room.
        }
#endif
        if (m_port.write(&byte, 1) != 1) {
            if (error)
                *error = m_port.errorString();
            return false;
        }
        // Hands the byte to the system at once; the second flush tells the port the byte
        // has gone, which it would otherwise learn in a pass of the event loop of its own.
        // Only a full output queue needs the event loop to take the rest later.
        m_port.flush();
        m_port.flush();
        while (m_port.bytesToWrite() > 0) {
            if (!waitFor(Written, WriteWaitMs) && m_port.bytesToWrite() > 0) {
                if (error) {
                    *error = m_port.error() == QSerialPort::NoError
                                 ? QStringLiteral("The byte could not be sent within %1 ms")
                                       .arg(WriteWaitMs)
                                 : m_port.errorString();
                }
                return false;
            }
        }
        return true;
    }
    QByteArray read(int maxBytes, int timeoutMs) override
    {
        if (maxBytes <= 0)
            return QByteArray();
        if (m_port.bytesAvailable() == 0)
            waitFor(Read, timeoutMs);
        return m_port.read(maxBytes);
    }
    int readInto(char* into, int maxBytes, int timeoutMs) override
    {
        if (maxBytes <= 0)
            return 0;
        if (m_port.bytesAvailable() == 0)
            waitFor(Read, timeoutMs);
        return int(std::max<qint64>(0, m_port.read(into, maxBytes)));
    }
    bool openDeniedPermission() const override
    {
        return m_denied;
    }
    void close() override
    {
        m_timer.stop();
        if (m_port.isOpen())
            m_port.close();
    }
    void discardInput() override
    {
        if (m_port.isOpen())
            m_port.clear(QSerialPort::Input);
    }

private:
    enum Wait { None, Read, Written };

    // Waits until the port's signal comes, the time is up or the port fails, and keeps the
    // windows repainting while the chain is slow to answer. User input is kept away by the
    // exchange, not here.
    bool waitFor(Wait what, int timeoutMs)
    {
        m_waiting = what;
        m_arrived = false;
        m_ended = false;
        m_deadline.setRemainingTime(timeoutMs);
        if (what == Read)
            waitForReply();
        else
            waitInEventLoop(timeoutMs);
        m_waiting = None;
        return m_arrived;
    }

    // A reply is what a download waits for after every byte. The port is watched alone for
    // a slice at a time, so the reply is taken the moment it comes, without a pass through
    // every source of the event loop first; the windows get their turn (the progress line's
    // new text painted, Esc and Stop seen) between slices and before a wait when the last
    // turn is a slice old.
    void waitForReply()
    {
        if (!m_windowsTurn.isValid() || m_windowsTurn.hasExpired(ReplySliceMs))
            windowsTurn();
        while (!m_arrived && !m_ended) {
            const qint64 left = m_deadline.remainingTime();
            if (left <= 0) {
                m_ended = true;
                break;
            }
            if (m_port.waitForReadyRead(int(std::min<qint64>(left, ReplySliceMs))))
                continue; // readyRead has marked the reply
            if (m_port.error() == QSerialPort::TimeoutError)
                m_port.clearError(); // a slice running out is no fault of the line
            windowsTurn();
        }
    }
    void windowsTurn()
    {
        QCoreApplication::processEvents();
        m_windowsTurn.start();
    }

    // Turns the event loop until the port's signal comes. A byte that cannot leave at once
    // is rare, so the timer is not set anew for each wait: it runs on from an earlier wait,
    // and when it fires before this wait's time is up it is set again for the rest (it is
    // stopped when the port closes).
    void waitInEventLoop(int timeoutMs)
    {
        if (!m_timer.isActive() || m_timerDue.deadline() > m_deadline.deadline())
            arm(timeoutMs);
        while (!m_arrived && !m_ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void arm(qint64 ms)
    {
        m_timerDue.setRemainingTime(ms);
        m_timer.start(int(ms));
    }
    void timedOut()
    {
        if (m_waiting != None && !m_deadline.hasExpired()) {
            arm(std::max<qint64>(1, m_deadline.remainingTime()));
            return;
        }
        m_ended = true;
    }
    void arrived(Wait what)
    {
        if (m_waiting == what)
            m_arrived = true;
    }

    QSerialPort m_port;
    QTimer m_timer;
    QDeadlineTimer m_deadline;   // when the running wait's time is up
    QDeadlineTimer m_timerDue;   // when the timer fires
    QElapsedTimer m_windowsTurn; // since the windows' last turn in a wait for a reply
    Wait m_waiting = None;
    bool m_arrived = false;
    bool m_ended = false; // the wait's time is up or the port failed
    bool m_denied = false;
};

} // namespace

// The module's entry, found by QtSerialBackendFactory (SerialModule.cpp).
extern "C" Q_DECL_EXPORT SerialBackend* lumoraSerialBackend()
{
    return new QtSerialBackend;
}
