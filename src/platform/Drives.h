#pragma once

#include <QStringList>

// The drive roots that the directory screen's drive list offers.
class DriveList
{
public:
    virtual ~DriveList() = default;
    virtual QStringList roots() const = 0;
};

// The mounted volumes that hold files a user would keep messages on.
class SystemDriveList : public DriveList
{
public:
    QStringList roots() const override;
};
