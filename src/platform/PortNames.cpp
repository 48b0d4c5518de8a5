/*
 * Translates between ComPort numbers, device names and the text shown to the user. On the way in,
 * mapFileLines turns file bytes into lines, parseMap turns those into a number-to-device map, and
 * deviceName looks a port up there before falling back on platformName. mapFileBytes goes the
 * other way and writes the form that parseMap accepts. The remaining functions only build text for
 * reports and tables, and no state is kept between calls.
 */
#include "platform/PortNames.h"

#include "platform/TextIO.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace PortNames {

QString platformName(int comPort)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(comPort);
#elif defined(Q_OS_MACOS)
    // macOS has no fixed serial ports; the map file names the adapter's device.
    return QStringLiteral("/dev/cu.serial%1").arg(comPort);
#else
    // Linux counts these devices from 0, so port 3 becomes /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
#endif
}

bool parseMap(const QStringList& lines, QMap<int, QString>* map, QString* problem)
{
    // Emptied here and again on failure, so the caller gets either the whole map or an empty one,
    // never the lines before the bad one.
    map->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const auto fail = [&](const QString& why) {
            // The three texts go in through one arg call, so a "%1" inside the quoted line is
            // shown as it stands and not taken for a placeholder.
            if (problem)
                *problem = QStringLiteral("Line %1 of %2 (\"%3\") %4. Each line must read "
                                          "like COM1=/dev/ttyUSB0.")
                               .arg(i + 1)
                               .arg(MapFileName, shortQuote(line), why);
            map->clear();
            return false;
        };
        // The first "=" splits the line, so a device name may itself contain one.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return fail(QStringLiteral("has no \"=\""));
        const QString key = line.left(eq).trimmed();
        const QString device = line.mid(eq + 1).trimmed();
        if (!key.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
            return fail(QStringLiteral("does not begin with COM"));
        bool ok = false;
        const QString digits = key.mid(3);
        const int number = digits.toInt(&ok);
        // toInt accepts a sign, so "COM+1" would pass as port 1 without the two checks on the
        // first character.
        if (!ok || number < 1 || number > 32767 || digits.startsWith(u'+') ||
            digits.startsWith(u'-'))
            return fail(QStringLiteral("has no port number from 1 after COM"));
        if (device.isEmpty())
            return fail(QStringLiteral("names no device after \"=\""));
        // Compared by number, not spelling: "com01=" after "COM1=" is a duplicate.
        if (map->contains(number))
            return fail(QStringLiteral("maps COM%1 a second time").arg(number));
        map->insert(number, device);
    }
    return true;
}

QString deviceName(int comPort, const QMap<int, QString>& map)
{
    return map.value(comPort, platformName(comPort));
}

QString describe(int comPort, const QString& device)
{
    const QString com = QStringLiteral("COM%1").arg(comPort);
    if (device.compare(com, Qt::CaseInsensitive) == 0)
        return com;
    return QStringLiteral("%1 (%2)").arg(com, device);
}

QByteArray mapFileBytes(const QMap<int, QString>& map)
{
    QByteArray bytes;
    // QMap iterates by ascending key, so COM2 is written before COM10.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        bytes +=
            "COM" + QByteArray::number(it.key()) + '=' + QFile::encodeName(it.value()) + "\r\n";
    return bytes;
}

QStringList mapFileLines(const QByteArray& bytes)
{
    QStringList lines;
    for (const QByteArray& line : splitLines(bytes))
        lines.append(QFile::decodeName(line));
    return lines;
}

QString shownCell(const QString& text)
{
    // Cut first; each break or tab then becomes exactly one space, so the length stays within the
    // cut.
    QString line = shortQuote(text);
    for (QChar& c : line)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return line;
}

QString choiceText(const QString& device, const QString& description)
{
    // Each part is cut separately, so a long description cannot crowd out the device.
    return description.isEmpty()
               ? shownCell(device)
               : QStringLiteral("%1 - %2").arg(shownCell(device), shownCell(description));
}

QString notASerialLine(const QString& device, const QString& why)
{
#ifdef Q_OS_UNIX
    struct stat st;
    // stat follows links, so a link to a device is judged by its target.
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return QString();
    // A terminal device refuses the line settings with ENOTTY when it is no terminal.
    const bool noTerminal = why.contains(QString::fromLocal8Bit(std::strerror(ENOTTY)));
    // A character device with any other reason, such as being busy, gets the empty answer.
    if (S_ISCHR(st.st_mode) && !noTerminal)
        return QString();
    const QString kind = S_ISDIR(st.st_mode)    ? QStringLiteral("a folder")
                         : S_ISREG(st.st_mode)  ? QStringLiteral("a file")
                         : S_ISFIFO(st.st_mode) ? QStringLiteral("a pipe")
                                                : QStringLiteral("another kind of device");
    return QStringLiteral("%1 is not a serial line but %2 (%3)").arg(device, kind, why);
#else
    Q_UNUSED(device);
    Q_UNUSED(why);
    return QString();
#endif
}

QString permissionHint(const QString& device)
{
#if defined(Q_OS_LINUX)
    // Serial devices belong to the group dialout on Debian and most other Linux systems.
    return QStringLiteral("You are not allowed to use %1. On Debian, add yourself to the "
                          "dialout group (sudo adduser $USER dialout), then log out and in "
                          "again.")
        .arg(device);
#else
    return QStringLiteral("You are not allowed to use %1. Ask the computer's administrator "
                          "for access to it.")
        .arg(device);
#endif
}

} // namespace PortNames
