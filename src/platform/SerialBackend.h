#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <memory>

// The line settings that the serial component hands to the backend when the port opens.
struct SerialLineSettings
{
    int baudRate = 9600;
    int dataBits = 8;
    int stopBits = 1;
};

// The byte pipe under the serial component: a real port (QSerialPort) or a test fake.
class SerialBackend
{
public:
    virtual ~SerialBackend() = default;
    // Opens the named port; false with the platform's reason when it is missing or busy.
    virtual bool open(const QString& portName, const SerialLineSettings& settings,
                      QString* error) = 0;
    // Sends one byte and waits until it has left the program; false with the reason on failure.
    virtual bool write(char byte, QString* error) = 0;
    // What arrives within timeoutMs, at most maxBytes; empty when nothing came.
    virtual QByteArray read(int maxBytes, int timeoutMs) = 0;
    // The same into the caller's room; how many bytes came. A download reads a reply after
    // every byte, so the real line does it without making a byte array each time.
    virtual int readInto(char* into, int maxBytes, int timeoutMs)
    {
        const QByteArray got = read(maxBytes, timeoutMs);
        std::copy(got.cbegin(), got.cend(), into);
        return int(got.size());
    }
    virtual void close() = 0;
    // True when the last open failed because the user may not use the port.
    virtual bool openDeniedPermission() const { return false; }
    // Drops what arrived before now, so the next read sees only replies to what follows.
    virtual void discardInput() {}
};

class SerialBackendFactory
{
public:
    virtual ~SerialBackendFactory() = default;
    virtual std::unique_ptr<SerialBackend> create() = 0;
};
