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
// ended by carriage return and line feed. Devices are file names, so they are written in the
// file system's encoding.
QByteArray mapFileBytes(const QMap<int, QString>& map);

// The lines of the map file's bytes, decoded as they were written (the file system's
// encoding), so a device saved by the Ports window opens as itself.
QStringList mapFileLines(const QByteArray& bytes);

// How the Ports window offers a port of the machine: the device, and its description when
// the system gives one. Both come from the system's device data, so each is cut to a short
// quote and kept on one line.
QString choiceText(const QString& device, const QString& description);

// One cell of the Ports window's table: the system's text as a short quote on one line.
QString shownCell(const QString& text);

// When `device` is there but is no serial line (a file, a folder, a pipe, a device that takes
// no line settings), the report that says so, with the system's reason `why`; empty when the
// failure to open it is of another kind (a missing or busy port).
QString notASerialLine(const QString& device, const QString& why);

// What a user who may not open `device` does about it, to follow the platform's own text.
QString permissionHint(const QString& device);

} // namespace PortNames
