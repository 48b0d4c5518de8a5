#include "link/QtSerialBackend.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

namespace {

// How long one byte may take to leave the program before the write counts as failed; a byte
// needs about 1 ms at 9600 baud, so only a stalled line reaches it.
constexpr int WriteWaitMs = 2000;

// Waits on the port's signals in a local event loop, so the windows keep repainting while
// the chain is slow to answer. User input is kept away by the exchange, not here.
template <typename Signal> bool waitFor(QSerialPort& port, Signal signal, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool arrived = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&port, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QObject::connect(&port, &QSerialPort::errorOccurred, &loop,
                     [&](QSerialPort::SerialPortError e) {
                         if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError)
                             loop.quit();
                     });
    timer.start(timeoutMs);
    loop.exec();
    return arrived;
}

class QtSerialBackend : public SerialBackend
{
public:
    bool open(const QString& portName, const SerialLineSettings& settings, QString* error) override
    {
        m_port.setPortName(portName);
        m_port.setBaudRate(settings.baudRate);
        m_port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        if (!m_port.open(QIODevice::ReadWrite)) {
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
        // The byte sits in QSerialPort's buffer until the event loop hands it to the system.
        while (m_port.bytesToWrite() > 0) {
            if (!waitFor(m_port, &QSerialPort::bytesWritten, WriteWaitMs) &&
                m_port.bytesToWrite() > 0) {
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
            waitFor(m_port, &QSerialPort::readyRead, timeoutMs);
        return m_port.read(maxBytes);
    }
    void close() override
    {
        if (m_port.isOpen())
            m_port.close();
    }
    void discardInput() override
    {
        if (m_port.isOpen())
            m_port.clear(QSerialPort::Input);
    }

private:
    QSerialPort m_port;
};

} // namespace

std::unique_ptr<SerialBackend> QtSerialBackendFactory::create()
{
    return std::make_unique<QtSerialBackend>();
}
