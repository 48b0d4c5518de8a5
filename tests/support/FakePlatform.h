#pragma once

#include "platform/Clock.h"
#include "platform/Drives.h"
#include "platform/SerialBackend.h"
#include "platform/TextEditor.h"
#include "protocol/SerialPortList.h"

#include <QStringList>

#include <functional>

class FakeClock : public Clock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2006, 5, 27), QTime(14, 3, 9)};
};

// Records the files that would have been opened in the text editor.
class FakeEditor : public TextEditorLauncher
{
public:
    bool open(const QString& path, QString* errorText) override
    {
        opened.append(path);
        if (fail && errorText)
            *errorText = QStringLiteral("No text editor could be started");
        return !fail;
    }
    void setLateFailure(LateFailure failure) override { lateFailure = std::move(failure); }
    QStringList opened;
    bool fail = false;
    // What the program gave for an editor that is found missing after it started.
    LateFailure lateFailure;
};

class FakeDrives : public DriveList
{
public:
    QStringList roots() const override { return list; }
    QStringList list{QStringLiteral("/")};
};

// A serial line that records what the program does with it: "open NAME", "T n" for each
// byte transmitted, "R" for each receive, "close". Answers each receive with `reply`
// (empty for a silent chain).
// The machine's serial ports as a test sets them.
class FakePortList : public SerialPortList
{
public:
    QList<SerialPortEntry> availablePorts() const override { return ports; }
    QList<SerialPortEntry> ports;
};

class FakeSerialFactory : public SerialBackendFactory
{
public:
    std::unique_ptr<SerialBackend> create() override;

    QStringList log;
    QByteArray reply = QByteArray(1, '\x06');
    bool failOpen = false;
    bool openDeniesPermission = false; // a failed open is for lack of permission
    int failWriteAt = -1; // fails the write of this byte index (from 0) of an open port
    QString openError = QStringLiteral("No such file or directory");
    QString writeError = QStringLiteral("Input/output error");
    // Runs inside every write and receive, while the exchange is under way (to look at the
    // windows then, as a real line's wait lets them repaint).
    std::function<void()> duringExchange;

    // The bytes transmitted since the last clear.
    QByteArray bytes() const;
    int receives() const { return int(log.count(QStringLiteral("R"))); }
    void clear() { log.clear(); }
};
