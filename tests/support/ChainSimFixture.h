#pragma once

#include "support/Fixture.h"

#include "protocol/QtSerialBackend.h"

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <functional>

// The chain simulator (tools/chain-sim) as a child process on a pseudo-terminal, linked into
// a start-up folder as "chain-pty" and named there as COM1 in LumoraPorts.sys. Reads the
// JSON records the simulator prints: "command" and "fault" records are what it decoded,
// "line" records say when the PC opened and closed the port.
class ChainSim
{
public:
    ChainSim() = default;
    ~ChainSim();
    ChainSim(const ChainSim&) = delete;
    ChainSim& operator=(const ChainSim&) = delete;

    // Starts the simulator with extra options (e.g. "--silent", "--delay", "800") and waits
    // until its line is ready; then writes `mapLine` (default "COM1=<link>") to
    // LumoraPorts.sys in the folder. False with the reason in error() on failure.
    bool start(const QString& folder, const QStringList& options = {},
               const QString& mapLine = QStringLiteral("COM1=%1"));
    QString error() const { return m_error; }
    QString link() const { return m_link; }

    // Every record so far.
    const QList<QJsonObject>& records();
    // The "command" and "fault" records since the last take, in order.
    QList<QJsonObject> takeDecoded();
    // Waits until at least `count` decoded records wait to be taken, then takes them.
    QList<QJsonObject> waitDecoded(int count, int timeoutMs = 5000);
    // Waits until the predicate holds for the latest state; false on timeout.
    bool waitState(const std::function<bool(const QJsonObject&)>& holds, int timeoutMs = 5000);
    // The chain state after the latest record.
    QJsonObject state();
    // Waits until the PC has closed the line: the newest line record is a close reported
    // after the one the last call saw, so a close left from an earlier exchange never stands
    // in for the exchange just made (the program's own exchange is over before the
    // simulator's records of it are read).
    bool waitLineClosed(int timeoutMs = 5000);

    // "name" of a command record, "fault:kind" of a fault.
    static QString summary(const QJsonObject& record);
    // The bytes of a command record.
    static QList<int> bytes(const QJsonObject& record);

private:
    void readOutput();

    QProcess m_proc;
    QString m_link;
    QString m_error;
    QByteArray m_partial;
    QList<QJsonObject> m_records;
    qsizetype m_taken = 0;
    qsizetype m_closesSeen = 0; // the records up to the close the last waitLineClosed saw
};

// The whole program with its real serial line, COM1 on the chain simulator, in a fresh
// temporary start-up folder. Pass simulator options to start().
struct ChainSimFixture : LumoraFixture
{
    ChainSimFixture();
    ~ChainSimFixture();
    // Starts the simulator, then the program; false (with chain.error()) when either fails.
    bool start(const QStringList& simOptions = {});

    QtSerialBackendFactory line;
    ChainSim chain;
};
