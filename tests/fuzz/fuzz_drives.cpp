// The drive list from the mount table: any mount points and file system types.
#include "FuzzCheck.h"

#include "platform/Drives.h"
#include "platform/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    QList<MountedVolume> volumes;
    while (!in.atEnd() && volumes.size() < 12) {
        MountedVolume v;
        const std::uint8_t flags = in.byte();
        v.valid = flags & 1;
        v.ready = flags & 2;
        static const QByteArray types[] = {"ext4", "tmpfs", "proc", "vfat", "", "sysfs"};
        v.fileSystemType = (flags & 4) ? in.bytes(8) : types[(flags >> 3) % 6];
        v.rootPath = QString::fromUtf8(in.bytes(30));
        volumes.append(v);
    }
    const QStringList roots = driveRoots(volumes);
    // The system drive is always offered; the list is sorted, each root once, and every
    // root is one of a usable volume.
    FUZZ_CHECK(roots.contains(Paths::systemDriveRoot()));
    for (qsizetype i = 1; i < roots.size(); ++i)
        FUZZ_CHECK(roots.at(i - 1) < roots.at(i));
    for (const QString& root : roots) {
        if (root == Paths::systemDriveRoot())
            continue;
        bool found = false;
        for (const MountedVolume& v : volumes)
            if (v.valid && v.ready && Paths::native(v.rootPath) == root &&
                v.fileSystemType != "proc" && v.fileSystemType != "tmpfs" &&
                v.fileSystemType != "sysfs")
                found = true;
        FUZZ_CHECK(found);
        FUZZ_CHECK(!root.isEmpty());
    }
    return 0;
}
