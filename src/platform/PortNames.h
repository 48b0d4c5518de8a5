#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Which serial device a ComPort number names. Port 1 and 2 are the first and second serial
// port of the platform; the optional file "LumoraPorts.sys" in the start-up folder maps them
// elsewhere, one "COM1=/dev/ttyUSB0" line each.
namespace PortNames {

// The file that maps ComPort numbers onto devices.
inline const QString MapFileName = QStringLiteral("LumoraPorts.sys");

// "COM1" on Windows, "/dev/ttyS0" on Linux, for port 1; the next ports follow on.
QString platformName(int comPort);

// Reads the lines of the map file. A blank line is skipped; any other line must be
// "COMn=device" (blanks around either side allowed, "COM" in any case, n from 1). On the
// first line that is not, returns false and says which line and why in *problem.
bool parseMap(const QStringList& lines, QMap<int, QString>* map, QString* problem);

// The device of the port: its line in the map when it has one, else the platform's name.
QString deviceName(int comPort, const QMap<int, QString>& map);

// How the user sees the port in a report: "COM1" alone where that is the device, else
// "COM1 (/dev/ttyUSB0)".
QString describe(int comPort, const QString& device);

// The map file's bytes for `map`: one "COMn=device" line per port in number order, each
// ended by carriage return and line feed.
QByteArray mapFileBytes(const QMap<int, QString>& map);

// What a user who may not open `device` does about it, to follow the platform's own text.
QString permissionHint(const QString& device);

} // namespace PortNames
