/*
 * Plays a serial line from the fields of its factory. Each backend keeps a reference to the
 * factory that made it, logs its calls there and reads its answers there at the time of each call,
 * so a test can change them while a line is open. The factory must therefore outlive its backends.
 */
#include "support/FakePlatform.h"

namespace {

class FakeSerial : public SerialBackend
{
public:
    explicit FakeSerial(FakeSerialFactory& f) : m_f(f) {}
    bool open(const QString& portName, const SerialLineSettings& s, QString* error) override
    {
        m_f.log.append(
            QStringLiteral("open %1 %2 %3").arg(portName).arg(s.baudRate).arg(s.dataBits));
        if (m_f.failOpen) {
            if (error)
                *error = m_f.openError;
            return false;
        }
        m_written = 0;
        return true;
    }
    bool openDeniedPermission() const override { return m_f.failOpen && m_f.openDeniesPermission; }
    bool write(char byte, QString* error) override
    {
        // The index counts failed writes too: with failWriteAt at 2, bytes 0 and 1 pass, the third
        // fails and a fourth passes. At -1 none fails.
        if (m_written++ == m_f.failWriteAt) {
            if (error)
                *error = m_f.writeError;
            m_f.log.append(QStringLiteral("Tfail %1").arg(int(static_cast<unsigned char>(byte))));
            return false;
        }
        m_f.log.append(QStringLiteral("T %1").arg(int(static_cast<unsigned char>(byte))));
        if (m_f.duringExchange)
            m_f.duringExchange();
        return true;
    }
    QByteArray read(int maxBytes, int) override
    {
        m_f.log.append(QStringLiteral("R"));
        if (m_f.duringExchange)
            m_f.duringExchange();
        // The reply is not used up, so each read starts again from its first byte.
        return m_f.reply.left(maxBytes);
    }
    void close() override { m_f.log.append(QStringLiteral("close")); }

private:
    FakeSerialFactory& m_f;
    int m_written = 0;
};

} // namespace

std::unique_ptr<SerialBackend> FakeSerialFactory::create()
{
    return std::make_unique<FakeSerial>(*this);
}

QByteArray FakeSerialFactory::bytes() const
{
    QByteArray out;
    for (const QString& e : log)
        if (e.startsWith(QStringLiteral("T ")))
            out.append(char(e.mid(2).toInt()));
    return out;
}
