/*
 * Copies what QSerialPortInfo reports about each serial port into plain entries, in the order Qt
 * lists them.
 */
#include "link/SerialPortList.h"

#include <QSerialPortInfo>

QList<SerialPortEntry> QtSerialPortList::availablePorts() const
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry e;
        e.device = info.systemLocation();
        e.description = info.description();
        e.manufacturer = info.manufacturer();
        e.serialNumber = info.serialNumber();
        // A port that reports no vendor or product number leaves that field as SerialPortEntry
        // initialises it.
        if (info.hasVendorIdentifier())
            e.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            e.productId = info.productIdentifier();
        ports.append(e);
    }
    return ports;
}
