#include "link/QtSerialBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>

namespace {

// How long one byte may take to leave the program before the write counts as failed; a byte
// needs about 1 ms at 9600 baud, so only a stalled line reaches it.
constexpr int WriteWaitMs = 2000;

class QtSerialBackend : public SerialBackend
{
public:
    QtSerialBackend()
    {
        // One timer for every wait, made once: a download waits after every byte. Each
        // signal only marks what happened; the wait looks at the marks after every pass of
        // the event loop, so a reply costs no extra wake-up of the loop.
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
            if (error)
                *error = m_port.errorString();
            return false;
        }
        return true;
    }
    bool write(char byte, QString* error) override
    {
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
    bool openDeniedPermission() const override { return m_denied; }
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

    // Turns the event loop until the port's signal comes, the time is up or the port fails,
    // so the windows keep repainting while the chain is slow to answer. User input is kept
    // away by the exchange, not here.
    //
    // A download waits after every byte, and a reply comes long before the wait's time is
    // up, so the timer is not set anew for each wait: it runs on from an earlier wait, and
    // when it fires before this wait's time is up it is set again for the rest (it is
    // stopped when the port closes).
    bool waitFor(Wait what, int timeoutMs)
    {
        m_waiting = what;
        m_arrived = false;
        m_ended = false;
        m_deadline.setRemainingTime(timeoutMs);
        if (!m_timer.isActive() || m_timerDue.deadline() > m_deadline.deadline())
            arm(timeoutMs);
        while (!m_arrived && !m_ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_waiting = None;
        return m_arrived;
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
    QDeadlineTimer m_deadline; // when the running wait's time is up
    QDeadlineTimer m_timerDue; // when the timer fires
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
