#pragma once

// What the download benchmarks share: the bare round trip on a pseudo-terminal without the
// program, the user-interface thread's CPU time, and the median of the runs.
#include <QElapsedTimer>
#include <QString>

#include <fcntl.h>
#include <sys/resource.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <vector>

namespace WireBench {

// One byte and its reply at 9600 baud: 2 x 10 bits.
constexpr double WireUsPerByte = 2.0 * 10.0 / 9600.0 * 1e6;

// The same number of bytes and replies on the bare device, without the program: what the
// pseudo-terminal and the peer's thread cost by themselves. Microseconds per byte.
inline double rawRoundTrip(const QString& device, int bytes)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < bytes; ++i) {
        const char b = 'A';
        if (::write(fd, &b, 1) != 1)
            break;
        pollfd p{fd, POLLIN, 0};
        char reply;
        if (poll(&p, 1, 500) <= 0 || ::read(fd, &reply, 1) != 1)
            break;
    }
    const double us = double(timer.nsecsElapsed()) / 1000.0 / bytes;
    ::close(fd);
    return us;
}

// CPU time of the calling thread (the user-interface thread), in microseconds: what the
// program itself spends, without the time it only waits for the line.
inline double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The kernel's share of the calling thread's CPU time so far, in microseconds (system time:
// the terminal driver's and the system calls' work for the program).
inline double threadSystemUs()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_stime.tv_sec) * 1e6 + double(u.ru_stime.tv_usec);
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace WireBench
