#pragma once

#include <QStringList>

// The drive roots that the directory screen's drive list offers.
class DriveList
{
public:
    virtual ~DriveList() = default;
    virtual QStringList roots() const = 0;
};

// One mounted volume as the system's mount table gives it.
struct MountedVolume
{
    QString rootPath;
    QByteArray fileSystemType;
    bool valid = true;
    bool ready = true;
};

// The drive roots offered for these volumes: those that are ready and can hold a user's
// files (not the kernel's and memory file systems), each once, the system drive always,
// sorted, in native separators.
QStringList driveRoots(const QList<MountedVolume>& volumes);

// The mounted volumes that hold files a user would keep messages on.
class SystemDriveList : public DriveList
{
public:
    QStringList roots() const override;
};
