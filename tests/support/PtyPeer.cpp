/*
 * Plays the far end of a serial line over a pseudo-terminal. The constructor opens both ends and
 * starts a thread that polls the master, stores what it reads under a mutex and may answer, while
 * the test thread looks at the stored bytes through received().
 */
#include "support/PtyPeer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

QString openRawPty(int* master, int* slave)
{
    char name[256] = {};
    if (openpty(master, slave, name, nullptr, nullptr) != 0) {
        *master = *slave = -1;
        return QString();
    }
    // Raw on both sides, so the line discipline passes every byte as it is.
    termios t{};
    tcgetattr(*slave, &t);
    cfmakeraw(&t);
    tcsetattr(*slave, TCSANOW, &t);
    return QString::fromLocal8Bit(name);
}

PtyPeer::PtyPeer(bool answers) : m_answers(answers)
{
    // The slave end is held open too, so the master sees no hang-up when the program closes the
    // device.
    m_device = openRawPty(&m_master, &m_slave);
    if (m_device.isEmpty())
        return;
    m_thread = std::thread([this] { run(); });
}

PtyPeer::~PtyPeer()
{
    // The thread uses m_master, so it is stopped and joined before the ends are closed.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

void PtyPeer::run()
{
    const char reply = '\x06';
    while (!m_stop) {
        pollfd p{m_master, POLLIN, 0};
        // The 5 ms limit lets the loop notice m_stop on a silent line.
        if (poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN))
            continue;
        char buffer[256];
        const int hangUp = m_hangUpAfter;
        const qsizetype before = received().size();
        // Reads no further than the hang-up point: with hangUp at 3 and 2 bytes received, room is
        // 1. If the point is already reached, room is 0 and the line closes without a read.
        const size_t room =
            hangUp >= 0 ? size_t(std::max<qsizetype>(0, hangUp - before)) : sizeof buffer;
        const ssize_t n = room > 0 ? ::read(m_master, buffer, std::min(room, sizeof buffer)) : 0;
        if (n < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.append(buffer, n);
        }
        if (hangUp >= 0 && before + n >= hangUp) {
            ::close(m_master);
            // Marks the end as closed, so the destructor does not close the descriptor a second
            // time.
            m_master = -1;
            return;
        }
        if (n == 0)
            continue;
        if (m_answers)
            for (ssize_t i = 0; i < n; ++i)
                (void)!::write(m_master, &reply, 1);
    }
}

QByteArray PtyPeer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool PtyPeer::waitForBytes(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (received().size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}
