#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// Opens a pseudo-terminal whose line passes every byte as it is (raw); its device, e.g.
// "/dev/pts/3", or empty when none could be had (both ends then -1).
QString openRawPty(int* master, int* slave);

// The far end of a pseudo-terminal standing in for the chain: a thread that records every
// byte the program sends and, when answering, replies to each with one byte at once.
class PtyPeer
{
public:
    explicit PtyPeer(bool answers);
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool ok() const { return m_master >= 0; }
    // The device the program opens, e.g. "/dev/pts/3".
    QString device() const { return m_device; }
    QByteArray received() const;
    // Waits (a bounded time) until the peer has read `count` bytes.
    bool waitForBytes(int count, int timeoutMs = 5000) const;
    // The line goes away (its far end closes) once `count` bytes have come, unanswered.
    void hangUpAfter(int count) { m_hangUpAfter = count; }

private:
    void run();

    int m_master = -1;
    int m_slave = -1;
    QString m_device;
    bool m_answers;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_hangUpAfter{-1};
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};
