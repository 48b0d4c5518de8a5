#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class ExchangeObserver;
class SerialBackend;
struct AppError;
struct AppState;
struct Services;

// The serial port component of one editor screen (objectName "OrvexSerial1", a child of its
// window), with the component's settings, Transmit, Receive and the closing setting, on a
// SerialBackend. It knows whether its port is closed, open or failed, so one failure gives
// exactly one report on the error screen.
//
// What the settings without a name do in this layer:
// - second (1): the stop bits of the line, one;
// - sixth (3), seventh (1), eighth (false), ninth (false), tenth (5): held as the set-up
//   gives them and read by nothing; the line always runs without parity and without
//   handshaking, as the chain's master board expects;
// - the call without arguments (Flush): drops whatever the port received before the
//   exchange began, so each Receive reads the reply to its own byte.
class OrvexSerial : public QObject
{
    Q_OBJECT
public:
    // How long one Receive waits for the chain's reply before it returns an empty text.
    static constexpr int ReceiveWaitMs = 500;

    enum class LinkState { Closed, Open, Failed };

    OrvexSerial(AppState& state, Services& services, QObject* parent = nullptr);
    ~OrvexSerial() override;

    // The port set-up that every command and download runs first.
    void OpenPort();

    int ReceiveCount() const { return m_receiveCount; }
    void setReceiveCount(int count) { m_receiveCount = count; }
    std::int16_t PortNumber() const { return m_portNumber; }
    void setPortNumber(std::int16_t port) { m_portNumber = port; }
    int BaudRate() const { return m_baudRate; }
    void setBaudRate(int rate) { m_baudRate = rate; }
    int DataBits() const { return m_dataBits; }
    void setDataBits(int bits) { m_dataBits = bits; }
    int setting2() const { return m_setting2; }
    void setSetting2(int value) { m_setting2 = value; }
    void setSetting6(int value) { m_setting6 = value; }
    void setSetting7(int value) { m_setting7 = value; }
    void setSetting8(bool value) { m_setting8 = value; }
    void setSetting9(bool value) { m_setting9 = value; }
    void setSetting10(std::int16_t value) { m_setting10 = value; }

    // 1 while the port is open. Setting 1 opens the port (a missing or busy one is reported,
    // error 68); setting 0 closes it, also after a failure, so the next command opens anew.
    int PortOpen() const { return m_link == LinkState::Open ? 1 : 0; }
    void setPortOpen(int open);

    // The call without arguments that ends the set-up.
    void Flush();

    // Sends each character of the text as one byte, its 8-bit code. A failed write is
    // reported (error 57) and closes the port; false then, and nothing more is sent.
    bool Transmit(const QString& text);
    bool transmitByte(std::uint8_t byte);

    // What the port received, at most ReceiveCount characters; waits receiveWait() for it
    // and returns an empty text when nothing came or the port is not open.
    QString Receive();
    // One Receive whose text is discarded, as an answered command makes it: true when the
    // reply came.
    bool receiveReply();

    // The device the port opens and how the user knows it ("COM1 (/dev/ttyUSB0)").
    struct PortTarget
    {
        QString device;
        QString description;
    };
    // COM PortNumber as the port map of the start-up folder names it (read anew each time),
    // or the device set outright. False, with the map's fault, when the map cannot be read.
    bool portTarget(PortTarget* target, AppError* error) const;
    // A device named outright, as lumora-send's --port names it: the port opens it in place
    // of what PortNumber names, and reports call it by its path. Empty: PortNumber again.
    void setDevice(const QString& device) { m_device = device; }

    LinkState linkState() const { return m_link; }
    // The port as the user knows it, e.g. "COM1 (/dev/ttyUSB0)"; set when the port opens.
    QString portDescription() const { return m_description; }

    // While a download runs: how many of its bytes have gone out, so that a line that goes
    // away is reported with the count, as a stop is told. A total of 0 ends it.
    void setDownloadProgress(int sent, int total);

    int receiveWait() const { return m_receiveWait; }
    // Tests and benchmarks shorten the wait; the program always uses ReceiveWaitMs.
    void setReceiveWait(int ms) { m_receiveWait = ms; }

    // What shows an exchange on this line (a screen's progress line and Stop button, a
    // terminal's progress bar) and hears the user ask to stop; may be null.
    ExchangeObserver* observer() const { return m_observer; }
    void setObserver(ExchangeObserver* observer) { m_observer = observer; }

    AppState& state() { return m_state; }

private:
    void open();
    void fail(int number, const QString& why, const QString& hint = QString());

    AppState& m_state;
    Services& m_services;
    std::unique_ptr<SerialBackend> m_backend;
    LinkState m_link = LinkState::Closed;
    QString m_device;
    QString m_description;
    QString m_sendingText;
    int m_downloadSent = 0;
    int m_downloadTotal = 0;
    ExchangeObserver* m_observer = nullptr;
    int m_receiveWait = ReceiveWaitMs;

    int m_receiveCount = 0;
    std::int16_t m_portNumber = 1;
    int m_baudRate = 9600;
    int m_dataBits = 8;
    int m_setting2 = 1;
    int m_setting6 = 0;
    int m_setting7 = 0;
    bool m_setting8 = false;
    bool m_setting9 = false;
    std::int16_t m_setting10 = 0;
};
