#pragma once

#include <QList>
#include <QString>

#include <optional>

// One serial port of this machine, as the system describes it.
struct SerialPortEntry
{
    QString device; // what the port is opened by: "/dev/ttyUSB0", "COM3"
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId; // USB vendor and product, when the port is on USB
    std::optional<quint16> productId;
};

// The serial ports this machine has, for the user to map COM1 and COM2 onto.
class SerialPortList
{
public:
    virtual ~SerialPortList() = default;
    virtual QList<SerialPortEntry> availablePorts() const = 0;
};

// The ports that Qt Serial Port finds.
class QtSerialPortList : public SerialPortList
{
public:
    QList<SerialPortEntry> availablePorts() const override;
};
