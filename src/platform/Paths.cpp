#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStorageInfo>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <poll.h>
#endif

namespace {

// The mount point of an existing path, as QStorageInfo gives it ("" when it gives none).
// QStorageInfo reads the whole mount table at every call; the start-up alone asks for the
// same few folders several times. So the answers are kept per real (symbolic links
// resolved) path for as long as the mount table stays as it was: on Linux an open
// /proc/self/mountinfo reports any mount or unmount to poll(), so one poll tells whether the
// kept answers still hold. Elsewhere every call asks QStorageInfo.
QString mountRootOf(const QString& existing)
{
#ifdef Q_OS_LINUX
    static QMutex mutex;
    static QHash<QString, QString> roots;
    static const int mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    const QString real = QFileInfo(existing).canonicalFilePath();
    if (mounts >= 0 && !real.isEmpty()) {
        QMutexLocker lock(&mutex);
        pollfd changed{mounts, POLLPRI, 0};
        if (::poll(&changed, 1, 0) != 0)
            roots.clear(); // a mount or unmount since the last call (or poll failed)
        auto it = roots.constFind(real);
        if (it != roots.constEnd())
            return *it;
        const QStorageInfo info(real);
        return *roots.insert(real, info.isValid() ? info.rootPath() : QString());
    }
#endif
    const QStorageInfo info(existing);
    return info.isValid() ? info.rootPath() : QString();
}

} // namespace

namespace Paths {

QString systemDriveRoot()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QStringLiteral("/");
#endif
}

QString native(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
#ifdef Q_OS_WIN
    if (clean.size() == 2 && clean.at(1) == u':')
        clean += u'/';
#endif
    return QDir::toNativeSeparators(clean);
}

bool isDriveRoot(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return path.size() == 3 && path.at(1) == u':' && (path.at(2) == u'\\' || path.at(2) == u'/');
#else
    const QString clean = QDir::cleanPath(path);
    if (clean == QStringLiteral("/"))
        return true;
    if (!path.startsWith(u'/'))
        return false;
    const QStorageInfo info(clean);
    return info.isValid() && QDir::cleanPath(info.rootPath()) == clean;
#endif
}

QString driveOf(const QString& path)
{
    if (path.isEmpty())
        return QString();
#ifdef Q_OS_WIN
    if (path.size() >= 2 && path.at(1) == u':')
        return path.left(2).toUpper() + u'\\';
    return QString();
#else
    if (!path.startsWith(u'/'))
        return QString();
    // A folder that has gone still lies on the volume of its nearest existing parent.
    QString probe = QDir::cleanPath(path);
    while (!QFileInfo::exists(probe) && probe != QStringLiteral("/"))
        probe = QFileInfo(probe).absolutePath();
    const QString root = mountRootOf(probe);
    return root.isEmpty() ? QStringLiteral("/") : native(root);
#endif
}

QString driveShortName(const QString& drive)
{
#ifdef Q_OS_WIN
    return drive.left(2);
#else
    // A hard drive that is a folder (line 1 of the settings held the start-up folder) shows
    // the volume it lies on, as "C:" stands for the drive of C:\PROGRAMS\LED.
    return driveOf(drive);
#endif
}

QString join(const QString& folder, const QString& name)
{
    const QString sep = QDir::separator();
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + sep + name;
}

bool fileSystemIgnoresCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

QString storedCase(const QString& path)
{
    return fileSystemIgnoresCase() ? path.toUpper() : path;
}

bool samePath(const QString& a, const QString& b)
{
    return storedCase(a) == storedCase(b);
}

bool isPlainFileName(const QString& name, QString* reason)
{
    const QString t = name.trimmed();
    auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (t.isEmpty())
        return refuse(QStringLiteral("A file name cannot be empty."));
    if (t == QStringLiteral(".") || t == QStringLiteral(".."))
        return refuse(QStringLiteral("\"%1\" is not a file name.").arg(t));
    if (name.contains(u'/') || name.contains(u'\\'))
        return refuse(QStringLiteral("A file name cannot contain a folder separator (/ or \\). "
                                     "The file is made in the folder shown."));
#ifdef Q_OS_WIN
    if (name.contains(u':'))
        return refuse(QStringLiteral("A file name cannot contain a drive (:)."));
#endif
    if (name.contains(QChar(0)))
        return refuse(QStringLiteral("A file name cannot contain a null character."));
    return true;
}

} // namespace Paths
