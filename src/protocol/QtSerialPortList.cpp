/*
 * Appends one entry to the caller's list for each port that QSerialPortInfo reports, keeping
 * whatever the list already holds.
 */
#include "protocol/SerialPortList.h"

#include <QSerialPortInfo>

// The module's entry, found by QtSerialPortList (SerialModule.cpp).
extern "C" Q_DECL_EXPORT void lumoraSerialPorts(QList<SerialPortEntry>* found)
{
    QList<SerialPortEntry>& ports = *found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry e;
        e.device = info.systemLocation();
        e.description = info.description();
        e.manufacturer = info.manufacturer();
        e.serialNumber = info.serialNumber();
        // Without an identifier the optional stays unset, which keeps a missing ID distinct from
        // an ID of 0.
        if (info.hasVendorIdentifier())
            e.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            e.productId = info.productIdentifier();
        ports.append(e);
    }
}
