/*
 * Drives one serial line: OpenPort() applies the settings and opens a backend for the device,
 * bytes go out one at a time, replies are read back, and setPortOpen(0) lets the backend go. The
 * link state gates all of this, since sending, receiving and flushing touch the backend only while
 * it is Open. On a failure the link becomes Failed and the error is reported from here, so a
 * caller only has to test the link state or the returned bool. ActionText in the shared state
 * names the step in progress.
 */
#include "protocol/OrvexSerial.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "platform/FileErrors.h"
#include "platform/Paths.h"
#include "platform/PortNames.h"
#include "platform/SerialBackend.h"
#include "platform/TextIO.h"

#include <QFile>
#include <QVarLengthArray>

OrvexSerial::OrvexSerial(AppState& state, Services& services, QObject* parent)
    : QObject(parent), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("OrvexSerial1"));
}

OrvexSerial::~OrvexSerial()
{
    if (m_backend)
        m_backend->close();
}

void OrvexSerial::OpenPort()
{
    // The settings come before setPortOpen(1), because open() copies them to the backend as it
    // opens the port.
    setReceiveCount(1);
    setSetting2(1);
    setPortNumber(m_state.ComPort);
    setBaudRate(9600);
    setDataBits(8);
    setSetting6(3);
    setSetting7(1);
    setSetting8(false);
    setSetting9(false);
    setSetting10(5);
    setPortOpen(1);
    // Input left from earlier would otherwise be taken for the reply to the first byte sent. After
    // a failed open this does nothing.
    Flush();
}

void OrvexSerial::setPortOpen(int open)
{
    if (open != 0) {
        // Only an open link is left alone; from Closed or Failed a new attempt is made.
        if (m_link == LinkState::Open)
            return;
        this->open();
        return;
    }
    if (m_backend) {
        m_backend->close();
        m_backend.reset();
    }
    // Text that something else has put there since is left standing.
    if (!m_sendingText.isEmpty() && m_state.ActionText == m_sendingText)
        m_state.ActionText.clear();
    m_link = LinkState::Closed;
}

bool OrvexSerial::portTarget(PortTarget* target, AppError* error) const
{
    // A device set by name wins over the port number, and the port map is then not read.
    if (!m_device.isEmpty()) {
        *target = {m_device, m_device};
        return true;
    }
    QMap<int, QString> map;
    const QString mapPath = Paths::join(m_services.startupFolder, PortNames::MapFileName);
    // Any name in the map's place is read: a map that cannot be read (a looping link, no
    // permission, a pipe) is reported as a malformed one is, never taken for no map.
    if (nameExists(mapPath)) {
        // When the map cannot be read or parsed, this path is still in ActionText as open()
        // reports the error.
        m_state.ActionText = Paths::native(mapPath);
        QByteArray bytes;
        if (!readFileBytes(mapPath, &bytes, error))
            return false;
        QString problem;
        if (!PortNames::parseMap(PortNames::mapFileLines(bytes), &map, &problem)) {
            *error = AppError{ErrorNumber::BadFileName, problem};
            return false;
        }
    }
    const QString device = PortNames::deviceName(m_portNumber, map);
    *target = {device, PortNames::describe(m_portNumber, device)};
    return true;
}

void OrvexSerial::open()
{
    m_link = LinkState::Closed;
    PortTarget target;
    AppError error;
    if (!portTarget(&target, &error)) {
        m_link = LinkState::Failed;
        m_services.errors.report(error);
        return;
    }
    const QString device = target.device;
    // Both texts are set before the backend opens, because fail() begins its message with
    // m_description. The sending text is built once here, then shown for each byte and compared
    // when the port closes.
    m_description = target.description;
    m_sendingText = QStringLiteral("Sending to serial port %1").arg(m_description);

    m_state.ActionText = QStringLiteral("Opening serial port %1").arg(m_description);
    m_backend = m_services.serial.create();
    QString why;
    SerialLineSettings settings;
    settings.baudRate = m_baudRate;
    settings.dataBits = m_dataBits;
    // m_setting2 is the number of stop bits, which OpenPort() sets to 1.
    settings.stopBits = m_setting2;
    if (!m_backend->open(device, settings, &why)) {
        // The platform's text alone does not say how to get the access.
        if (m_backend->openDeniedPermission())
            why += QStringLiteral(". ") + PortNames::permissionHint(device);
        // The backend is dropped only after openDeniedPermission() has been asked of it; fail()
        // then finds nothing left to close.
        m_backend.reset();
        // A name that is there but is no serial line (a file, a folder, another kind of
        // device) is told as such, not as a drive that is not ready.
        const QString notALine = PortNames::notASerialLine(device, why);
        if (!notALine.isEmpty()) {
            fail(ErrorNumber::DeviceUnavailable, notALine,
                 QStringLiteral("Not a serial line: choose the chain's port in the Ports window"));
            return;
        }
        fail(ErrorNumber::DeviceUnavailable, why);
        return;
    }
    m_state.ActionText.clear();
    m_link = LinkState::Open;
}

// These counts serve only the text of a failed write; with a total of 0 that text gives the
// platform's reason alone.
void OrvexSerial::setDownloadProgress(int sent, int total)
{
    m_downloadSent = sent;
    m_downloadTotal = total;
}

void OrvexSerial::fail(int number, const QString& why, const QString& hint)
{
    if (m_backend) {
        m_backend->close();
        m_backend.reset();
    }
    // The port is closed and the state set before the report, so code that runs while the error is
    // shown finds the link Failed.
    m_link = LinkState::Failed;
    m_services.errors.report(
        AppError{number, QStringLiteral("%1: %2").arg(m_description, why), hint});
}

void OrvexSerial::Flush()
{
    if (m_link == LinkState::Open)
        m_backend->discardInput();
}

bool OrvexSerial::Transmit(const QString& text)
{
    // Each character goes out as the byte with its own code, so U+00E9 is sent as 0xE9. The check
    // is made character by character: those before one above U+00FF have already gone out when the
    // port is closed.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            m_state.ActionText = m_sendingText;
            fail(ErrorNumber::DeviceIo, QStringLiteral("the character U+%1 has no 8-bit code")
                                            .arg(c.unicode(), 4, 16, QLatin1Char('0')));
            return false;
        }
        if (!transmitByte(static_cast<std::uint8_t>(c.unicode())))
            return false;
    }
    return true;
}

bool OrvexSerial::transmitByte(std::uint8_t byte)
{
    if (m_link != LinkState::Open)
        return false;
    m_state.ActionText = m_sendingText;
    QString why;
    if (!m_backend->write(static_cast<char>(byte), &why)) {
        const QString hint = QStringLiteral(
            "The serial line to the chain went away: check the cable and the chain's power");
        if (m_downloadTotal > 0)
            why = QStringLiteral("the line went away after %1 of %2 bytes had gone out (%3); "
                                 "the port is closed. The displays may hold part of the "
                                 "message, or may take the next command as part of it: send "
                                 "it again.")
                      .arg(m_downloadSent)
                      .arg(m_downloadTotal)
                      .arg(why);
        fail(ErrorNumber::DeviceIo, why, hint);
        return false;
    }
    return true;
}

QString OrvexSerial::Receive()
{
    if (m_link != LinkState::Open)
        return QString();
    return QString::fromLatin1(m_backend->read(m_receiveCount, m_receiveWait));
}

bool OrvexSerial::receiveReply()
{
    // A count of 0 or less can bring no reply, and a negative one must not become the size of the
    // array below.
    if (m_link != LinkState::Open || m_receiveCount <= 0)
        return false;
    // The text is thrown away, so it is read into room of its own on the stack.
    QVarLengthArray<char, 16> reply(m_receiveCount);
    // One byte is enough to count as an answer; with the count of 1 from OpenPort() it is also the
    // whole reply.
    return m_backend->readInto(reply.data(), m_receiveCount, m_receiveWait) > 0;
}
