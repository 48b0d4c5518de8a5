#include "link/QtSerialBackend.h"

#include <QSerialPort>

namespace {

class QtSerialBackend : public SerialBackend
{
public:
    bool open(const QString& portName, const SerialLineSettings& settings, QString* error) override
    {
        m_port.setPortName(portName);
        m_port.setBaudRate(settings.baudRate);
        m_port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(QSerialPort::OneStop);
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
        if (m_port.write(&byte, 1) != 1 || !m_port.waitForBytesWritten(1000)) {
            if (error)
                *error = m_port.errorString();
            return false;
        }
        return true;
    }
    QByteArray read(int maxBytes, int timeoutMs) override
    {
        if (m_port.bytesAvailable() == 0)
            m_port.waitForReadyRead(timeoutMs);
        return m_port.read(maxBytes);
    }
    void close() override { m_port.close(); }

private:
    QSerialPort m_port;
};

} // namespace

std::unique_ptr<SerialBackend> QtSerialBackendFactory::create()
{
    return std::make_unique<QtSerialBackend>();
}
