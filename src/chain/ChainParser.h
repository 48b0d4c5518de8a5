#pragma once

#include "chain/ChainState.h"

#include <QJsonObject>
#include <QList>

// What the chain does with one byte from the PC.
struct FeedResult
{
    bool answer = false;        // the chain answers this byte with one byte
    QList<QJsonObject> records; // commands decoded and faults found on this byte
};

// Reads the PC's byte stream as the master board does: command bytes, their value bytes and
// the three downloads, answering where the chain answers. Keeps the chain's state. Pure: the
// caller supplies the time and does the line's I/O.
class ChainParser
{
public:
    // A command still waiting for bytes after gapMs of silence was cut short.
    explicit ChainParser(int gapMs = 2000) : m_gapMs(gapMs) {}

    FeedResult feed(quint8 byte, qint64 nowMs);
    // The line went quiet for the gap, or the PC closed it: a command still waiting for bytes
    // is cut short, and bytes past a download's length are reported.
    QList<QJsonObject> endBurst();
    // A command waits for more bytes, or bytes past a download's length wait to be reported.
    bool burstPending() const { return !m_pending.isEmpty() || !m_overrun.isEmpty(); }

    QJsonObject lineChanged(bool open);
    void noteAnswer(bool sent);

    const ChainState& state() const { return m_state; }
    int gapMs() const { return m_gapMs; }

private:
    // Total bytes of the command in m_pending, command byte included; 0 while unknown.
    int expectedLength() const;
    void finish(FeedResult& out);
    QJsonObject record(const QString& event, QJsonObject fields) const;
    QJsonObject fault(const QString& kind, QJsonObject fields);
    void flushOverrun(QList<QJsonObject>& out);

    ChainState m_state;
    int m_gapMs;
    QByteArray m_pending;
    QByteArray m_overrun;   // bytes that came right after a download had all its bytes
    QString m_lastDownload; // the download that ended last, while bytes may still overrun it
    qint64 m_lastByteMs = 0;
    bool m_seenByte = false;
};

// The name of a command byte in the records; empty for a byte that is no command.
QString commandName(quint8 byte);
// Whether the chain answers each byte of the command.
bool commandAnswered(quint8 byte);
