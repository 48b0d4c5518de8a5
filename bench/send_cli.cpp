// lumora-send as a script meets it, in two figures, each beside a baseline measured the same
// way in the same run, the two run in turn so a drift of the machine's speed falls on both:
//
// 1. Its own time per answered byte: static text downloads of 131 answered bytes, five in one
//    call, to a peer paced to 9600 baud (as the chain simulator's --throttle paces, to the
//    microsecond rather than its timer's millisecond), against bench_send_bare writing the
//    same bytes through the same peer. The peer times each turn: from its answer written to
//    the next byte read. The mean turn of lumora-send less the bare client's is its own time
//    per answered byte, given as a share of the 2.08 ms that a byte and its answer take on
//    the wire. Beside it: the wire time per byte as the peer saw it (elapsed, the first byte
//    of a download to its last answer), the time between two downloads of one call (closing
//    and opening the port), and the CPU time per byte (user + system) from the difference of
//    a call of one download and one of five, which cancels each program's start.
// 2. Its start to the first byte on the wire: from the spawn to the first byte read at the
//    far end of a pseudo-terminal, `lumora-send --port PTY program` against
//    bench_first_byte_bare, a Qt Core program that opens the port and writes one byte.
//
// Usage: bench_send_cli [ROUNDS]   (default 9 for the first figure; three times as many for
// the second). Prints medians over the rounds with min and max, and the ratios taken round
// by round.
#include "support/PtyPeer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr double WireUsPerByte = 2.0 * 10.0 / 9600.0 * 1e6;

struct Run
{
    double wallUs = 0;
    double cpuUs = 0;
    int status = -1;
};

double nowUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Starts the program with its output thrown away; the child's pid.
pid_t spawn(const QStringList& args)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

Run reap(pid_t pid, double startUs)
{
    Run r;
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid)
        return r;
    r.wallUs = nowUs() - startUs;
    r.cpuUs = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 +
              double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

Run runOnce(const QStringList& args)
{
    const double start = nowUs();
    const pid_t pid = spawn(args);
    if (pid < 0)
        return {};
    return reap(pid, start);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void print(const char* what, const std::vector<double>& v, const char* unit)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    std::printf("%-58s %9.2f %s [%.2f .. %.2f]\n", what, median(v), unit, s.front(), s.back());
}

// The far end of a pseudo-terminal, answering every byte with itself at the pace of a 9600
// baud line: a byte is whole one byte time after it began to come (or after the one before
// it), and its answer takes a byte time of its own after any answer still going out, so a
// byte and its answer take the wire's 2.08 ms. The near end stays open here, so
// the clients may open and close it as they like.
class PacedPeer
{
public:
    PacedPeer()
    {
        m_device = openRawPty(&m_master, &m_slave);
        if (m_device.isEmpty())
            return;
        m_thread = std::thread([this] { serve(); });
    }
    ~PacedPeer()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_slave);
        ::close(m_master);
    }
    QString device() const { return m_device; }

    // When each byte came and when its answer went, since the last take.
    struct Turn
    {
        double inUs;
        double answeredUs;
    };
    std::vector<Turn> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_turns, {});
    }

private:
    static constexpr double ByteUs = 10e6 / 9600;

    void serve()
    {
        double rxDone = -1e12, txDone = -1e12;
        while (!m_quit) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            unsigned char buf[64];
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                const double now = nowUs();
                // A pseudo-terminal hands the byte over at once; on the line it takes a byte
                // time to come in.
                rxDone = std::max(now, rxDone) + ByteUs;
                txDone = std::max(rxDone, txDone) + ByteUs;
                const double due = txDone;
                timespec ts{};
                ts.tv_sec = time_t(due / 1e6);
                ts.tv_nsec = long((due - double(ts.tv_sec) * 1e6) * 1e3);
                clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
                [[maybe_unused]] const ssize_t w = ::write(m_master, &buf[i], 1);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_turns.push_back({now, nowUs()});
            }
        }
    }

    int m_master = -1, m_slave = -1;
    QString m_device;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Turn> m_turns;
};

// What the peer saw of one call of `downloads` downloads of `bytes` bytes each.
struct Seen
{
    double turnUs = -1;    // mean, answer written to the next byte read, within a download
    double perByteUs = -1; // a download's first byte to its last answer, per byte
    double betweenUs = -1; // mean, a download's last answer to the next one's first byte
};
Seen seen(const std::vector<PacedPeer::Turn>& turns, int downloads, int bytes)
{
    Seen out;
    if (int(turns.size()) != downloads * bytes)
        return out;
    std::vector<double> turn, perByte, between;
    for (int d = 0; d < downloads; ++d) {
        const int first = d * bytes, last = first + bytes - 1;
        for (int i = first + 1; i <= last; ++i)
            turn.push_back(turns[size_t(i)].inUs - turns[size_t(i - 1)].answeredUs);
        perByte.push_back((turns[size_t(last)].answeredUs - turns[size_t(first)].inUs) / bytes);
        if (d > 0)
            between.push_back(turns[size_t(first)].inUs - turns[size_t(first - 1)].answeredUs);
    }
    const auto mean = [](const std::vector<double>& v) {
        return v.empty() ? -1 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    };
    out.turnUs = mean(turn);
    out.perByteUs = mean(perByte);
    out.betweenUs = mean(between);
    return out;
}

// The static text download's bytes as lumora-send plans them: its dry run's first line.
QByteArray plannedBytes(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral(LUMORA_SEND),
            {"--dry-run", "static", file, "--displays", "128", "--columns", "16"});
    p.waitForFinished(10000);
    QByteArray out;
    const QByteArray first = p.readAllStandardOutput().split('\n').value(0);
    for (const QByteArray& n : first.split(' '))
        out.append(char(n.toInt()));
    return out;
}

void perByte(int rounds)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("Static.txt");
    QFile f(text);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < 128; ++i)
        f.putChar(char('A' + i % 26));
    f.close();
    const QByteArray bytes = plannedBytes(text);
    const QString bytesFile = dir.filePath("bytes");
    QFile b(bytesFile);
    b.open(QIODevice::WriteOnly);
    b.write(bytes);
    b.close();

    PacedPeer peer;
    const QString link = peer.device();

    constexpr int Many = 5;
    const auto send = [&](int n) {
        QStringList args{QStringLiteral(LUMORA_SEND), "--quiet", "--port", link};
        for (int i = 0; i < n; ++i)
            args << "static" << text << "--displays"
                 << "128"
                 << "--columns"
                 << "16";
        return runOnce(args);
    };
    const auto bare = [&](int n) {
        return runOnce({QStringLiteral(LUMORA_SEND_BARE), link, bytesFile, QString::number(n)});
    };
    send(1); // the file cache warmed
    peer.take();
    const int n = int(bytes.size());
    std::vector<double> ownUs, share, sendTurn, bareTurn, sendWire, bareWire, sendBetween,
        bareBetween, sendCpu, bareCpu;
    for (int r = 0; r < rounds; ++r) {
        const Run a5 = send(Many);
        const Seen sa = seen(peer.take(), Many, n);
        const Run b5 = bare(Many);
        const Seen sb = seen(peer.take(), Many, n);
        const Run a1 = send(1), b1 = bare(1);
        peer.take();
        if (a1.status != 0 || a5.status != 0 || b1.status != 0 || b5.status != 0 || sa.turnUs < 0 ||
            sb.turnUs < 0) {
            std::printf("a run failed: lumora-send %d %d, bare %d %d\n", a1.status, a5.status,
                        b1.status, b5.status);
            return;
        }
        ownUs.push_back(sa.turnUs - sb.turnUs);
        share.push_back(100.0 * (sa.turnUs - sb.turnUs) / WireUsPerByte);
        sendTurn.push_back(sa.turnUs);
        bareTurn.push_back(sb.turnUs);
        sendWire.push_back(sa.perByteUs);
        bareWire.push_back(sb.perByteUs);
        sendBetween.push_back(sa.betweenUs / 1000);
        bareBetween.push_back(sb.betweenUs / 1000);
        const double perRun = double(n) * (Many - 1);
        sendCpu.push_back((a5.cpuUs - a1.cpuUs) / perRun);
        bareCpu.push_back((b5.cpuUs - b1.cpuUs) / perRun);
    }
    std::printf("per answered byte (%d bytes a download, %d downloads a call, %d rounds)\n", n,
                Many, rounds);
    print("  lumora-send, turn (answer written to next byte read)", sendTurn, "us");
    print("  bare client, turn", bareTurn, "us");
    print("  lumora-send's own time (its turn less the bare client's)", ownUs, "us");
    print("  ... as a share of the 2083 us wire time", share, "%");
    print("  lumora-send, a download's elapsed time per byte", sendWire, "us");
    print("  bare client, a download's elapsed time per byte", bareWire, "us");
    print("  lumora-send, between two downloads (close, open)", sendBetween, "ms");
    print("  bare client, between two downloads (close, open)", bareBetween, "ms");
    print("  lumora-send, CPU (user + system) per byte", sendCpu, "us");
    print("  bare client, CPU (user + system) per byte", bareCpu, "us");
}

// From the spawn to the first byte at the far end of a fresh pseudo-terminal; the byte is
// answered so the program ends as it would on the chain.
double firstByteUs(const QStringList& argsBeforePort, const QStringList& argsAfterPort)
{
    int master = -1, slave = -1;
    const QString device = openRawPty(&master, &slave);
    if (device.isEmpty())
        return -1;
    const double start = nowUs();
    const pid_t pid = spawn(argsBeforePort + QStringList{device} + argsAfterPort);
    double at = -1;
    pollfd p{master, POLLIN, 0};
    char byte;
    if (pid > 0 && ::poll(&p, 1, 5000) > 0 && ::read(master, &byte, 1) == 1) {
        at = nowUs() - start;
        [[maybe_unused]] const ssize_t n = ::write(master, &byte, 1);
    }
    if (pid > 0)
        reap(pid, start);
    ::close(slave);
    ::close(master);
    return at;
}

void firstByte(int rounds)
{
    const QStringList send{QStringLiteral(LUMORA_SEND), "--quiet", "--port"};
    const QStringList bare{QStringLiteral(LUMORA_FIRST_BYTE_BARE)};
    firstByteUs(send, {"program"});
    firstByteUs(bare, {});
    std::vector<double> a, b, ratio;
    for (int r = 0; r < rounds; ++r) {
        const double x = firstByteUs(send, {"program"});
        const double y = firstByteUs(bare, {});
        if (x < 0 || y < 0) {
            std::printf("no first byte came\n");
            return;
        }
        a.push_back(x / 1000);
        b.push_back(y / 1000);
        ratio.push_back(x / y);
    }
    std::printf("start to the first byte on the wire (%d rounds)\n", rounds);
    print("  lumora-send --port PTY program", a, "ms");
    print("  Qt Core program: open the port, write one byte", b, "ms");
    print("  ratio, round by round", ratio, "x");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 9;
    perByte(rounds);
    firstByte(3 * rounds);
    return 0;
}
