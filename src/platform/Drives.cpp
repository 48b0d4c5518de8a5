/*
 * Turns the system's mounted volumes into a sorted list of roots without duplicates.
 * SystemDriveList only copies QStorageInfo's answers into plain structs; driveRoots does the
 * choosing, so it can run on made-up volumes.
 */
#include "platform/Drives.h"

#include "platform/Paths.h"

#include <QStorageInfo>

QStringList driveRoots(const QList<MountedVolume>& volumes)
{
    QStringList out;
    for (const MountedVolume& v : volumes) {
        if (!v.valid || !v.ready || v.rootPath.isEmpty())
            continue;
#ifndef Q_OS_WIN
        // Kernel and memory file systems hold no message files.
        const QByteArray& fs = v.fileSystemType;
        if (fs == "proc" || fs == "sysfs" || fs == "devpts" || fs == "cgroup" || fs == "cgroup2" ||
            fs == "tmpfs" || fs == "devtmpfs" || fs == "mqueue" || fs == "debugfs" ||
            fs == "securityfs" || fs == "pstore" || fs == "bpf" || fs == "tracefs" ||
            fs == "configfs" || fs == "fusectl" || fs == "hugetlbfs" || fs == "autofs" ||
            fs == "binfmt_misc")
            continue;
#endif
        // Converted before the duplicate check, so that two spellings of one root count once.
        const QString root = Paths::native(v.rootPath);
        if (!out.contains(root))
            out.append(root);
    }
    // Added even when the loop skipped it, for instance a "/" mounted as tmpfs. Its position does
    // not matter, since the sort follows.
    const QString system = Paths::systemDriveRoot();
    if (!out.contains(system))
        out.prepend(system);
    out.sort();
    return out;
}

QStringList SystemDriveList::roots() const
{
    QList<MountedVolume> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        volumes.append({v.rootPath(), v.fileSystemType(), v.isValid(), v.isReady()});
    return driveRoots(volumes);
}
