#include "send/SendLine.h"

#include "link/QtSerialBackend.h"
#include "link/SerialBackend.h"
#include "platform/Paths.h"
#include "platform/PortNames.h"
#include "platform/TextIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// How long one reply is waited for, as the windows' serial component waits.
constexpr int ReceiveWaitMs = 500;

// Why a device is no serial line, found without opening it (opening a real port can reset
// what hangs on it); empty when it may be one.
QString notSerialLine(const QString& device)
{
    const QFileInfo info(device);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a serial line").arg(device);
    if (info.isFile())
        return QStringLiteral("%1 is a regular file, not a serial line").arg(device);
#if defined(Q_OS_LINUX)
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(device).constData(), &st) == 0 && S_ISCHR(st.st_mode)) {
        // Every terminal device, serial ports and pseudo-terminals among them, is of the
        // kernel's tty class; /dev/null and its kind are not.
        const QString cls = QFileInfo(QStringLiteral("/sys/dev/char/%1:%2/subsystem")
                                          .arg(major(st.st_rdev))
                                          .arg(minor(st.st_rdev)))
                                .symLinkTarget();
        if (!cls.isEmpty() && QFileInfo(cls).fileName() != QLatin1String("tty"))
            return QStringLiteral("%1 is not a serial line").arg(device);
    }
#endif
    return QString();
}

class BackendLine : public SendLine
{
public:
    BackendLine(const QString& device, int comPort, const QString& folder)
        : m_given(device), m_comPort(comPort), m_folder(folder)
    {
        m_device = device;
        m_description = device;
    }

    QString portDescription() const override
    {
        QString ignored;
        if (!resolve(&ignored))
            return QStringLiteral("COM%1").arg(m_comPort);
        return m_description;
    }

    SendOutcome run(const PlannedExchange& x, const std::function<void(int, int)>& advanced,
                    const std::function<bool()>& stop) override
    {
        SendOutcome o;
        if (!resolve(&o.failure)) {
            o.failed = true;
            return o;
        }
        QString why = notSerialLine(m_device);
        if (!why.isEmpty()) {
            o.failed = true;
            o.failure = why;
            return o;
        }
        std::unique_ptr<SerialBackend> line = m_factory.create();
        if (!line->open(m_device, SerialLineSettings{}, &why)) {
            if (line->openDeniedPermission())
                why += QStringLiteral(". ") + PortNames::permissionHint(m_device);
            o.failed = true;
            o.failure = m_description + QStringLiteral(": ") + why;
            return o;
        }
        line->discardInput();
        for (qsizetype i = 0; i < x.bytes.size(); ++i) {
            if (stop()) {
                o.stopped = true;
                break;
            }
            if (!line->write(char(x.bytes.at(i).byte), &why)) {
                o.failed = true;
                o.failure = m_description + QStringLiteral(": ") + why;
                break;
            }
            ++o.sent;
            if (x.bytes.at(i).answered) {
                ++o.answered;
                char reply[1];
                if (line->readInto(reply, 1, ReceiveWaitMs) <= 0)
                    ++o.unanswered;
            }
            advanced(o.sent, o.answered - o.unanswered);
            if (x.pauseAfter == i + 1 && x.pauseMs > 0)
                QThread::msleep(ulong(x.pauseMs));
        }
        line->close();
        return o;
    }

private:
    // COM1 and COM2 name what the folder's port map says, read at each opening as the
    // windows read it.
    bool resolve(QString* failure) const
    {
        if (!m_given.isEmpty())
            return true;
        QMap<int, QString> map;
        const QString mapPath = Paths::join(m_folder, PortNames::MapFileName);
        if (QFile::exists(mapPath)) {
            QStringList lines;
            AppError error;
            if (!readFileLines(mapPath, &lines, &error)) {
                *failure = QStringLiteral("cannot read %1: %2").arg(mapPath, error.description);
                return false;
            }
            QString problem;
            if (!PortNames::parseMap(lines, &map, &problem)) {
                *failure = problem;
                return false;
            }
        }
        m_device = PortNames::deviceName(m_comPort, map);
        m_description = PortNames::describe(m_comPort, m_device);
        return true;
    }

    QString m_given;
    int m_comPort;
    QString m_folder;
    mutable QString m_device;
    mutable QString m_description;
    QtSerialBackendFactory m_factory;
};

} // namespace

std::unique_ptr<SendLine> makeSendLine(const QString& device, int comPort, const QString& folder)
{
    return std::make_unique<BackendLine>(device, comPort, folder);
}
