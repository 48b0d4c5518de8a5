/*
 * Moves bytes between a file descriptor and the parser on Qt's event loop. service() reads what
 * has arrived, handle() feeds it byte by byte to the parser, and records go to the sink; bytes
 * that want an answer join a queue that writeDueAnswers() empties as they fall due. setOpen()
 * keeps whether the line is held and, on a pseudo-terminal, switches the read notifier with it,
 * leaving inotify to wake the line in between. The parser is held by reference and must outlive
 * the object.
 */
#include "ChainLine.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

namespace {

void makeRaw(int fd, bool setSpeed)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    // CLOCAL ignores the modem control lines and CREAD turns the receiver on.
    t.c_cflag |= CLOCAL | CREAD;
    // cfmakeraw() does not touch CSTOPB or CRTSCTS; left set, they would add a second stop bit or
    // hold output back until CTS is raised.
    t.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (setSpeed) {
        cfsetispeed(&t, B9600);
        cfsetospeed(&t, B9600);
    }
    tcsetattr(fd, TCSANOW, &t);
}

// Reads errno as it is now, so call it before anything else can change it.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

ChainLine::ChainLine(ChainParser& parser, const AnswerOptions& answers, RecordSink sink)
    : m_parser(parser), m_policy(answers), m_sink(std::move(sink))
{
    // The parser's milliseconds and the answers' microseconds both count from here.
    m_clock.start();
    m_gap.setSingleShot(true);
    connect(&m_gap, &QTimer::timeout, this, &ChainLine::onGap);
    m_answerTimer.setSingleShot(true);
    // Qt's default coarse timers may be off by some five percent, which would blur the answer
    // delay.
    m_answerTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_answerTimer, &QTimer::timeout, this, &ChainLine::writeDueAnswers);
}

ChainLine::~ChainLine()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_watchFd >= 0)
        ::close(m_watchFd);
}

bool ChainLine::openPty(QString* devicePath, QString* error)
{
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        *error = errnoText();
        return false;
    }
    makeRaw(slave, true);
    // The PC's port holds the only slave end, so that its close shows here as a hang-up.
    ::close(slave);
    // service() reads until EAGAIN; a blocking read would stall the event loop there.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    m_fd = master;
    m_pty = true;
    *devicePath = QString::fromLocal8Bit(name);
    // The watch must stand before start() looks at the line, or an opening between the two would
    // go unnoticed.
    if (!watchOpens(*devicePath, error))
        return false;
    start();
    return true;
}

bool ChainLine::watchOpens(const QString& device, QString* error)
{
    m_watchFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watchFd < 0 ||
        inotify_add_watch(m_watchFd, device.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE) < 0) {
        *error = QStringLiteral("cannot watch %1 for its opening: %2").arg(device, errnoText());
        return false;
    }
    m_watch = new QSocketNotifier(m_watchFd, QSocketNotifier::Read, this);
    connect(m_watch, &QSocketNotifier::activated, this, &ChainLine::onOpenOrClose);
    return true;
}

void ChainLine::onOpenOrClose()
{
    // Only that something happened matters: the line itself says whether it is held now.
    char events[4096];
    // An undrained queue would fire the notifier again at once; the descriptor is non-blocking, so
    // the loop ends when it is empty.
    while (::read(m_watchFd, events, sizeof events) > 0) {
    }
    service();
}

bool ChainLine::openDevice(const QString& device, QString* error)
{
    // O_NOCTTY keeps the device from becoming the process's controlling terminal.
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = errnoText();
        return false;
    }
    makeRaw(fd, true);
    m_fd = fd;
    m_pty = false;
    start();
    return true;
}

void ChainLine::start()
{
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ChainLine::service);
    if (m_pty) {
        // m_open is still false, so a setOpen(false) from service() would return early and leave
        // the notifier on; it has to be switched off here.
        m_notifier->setEnabled(false);
        service(); // held already, or not yet
    } else {
        setOpen(true);
    }
}

void ChainLine::service()
{
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            // Opening comes before handle(), so the parser hears of the line before its first
            // byte. Bytes left by a PC that has already closed are still handled, and the next
            // read then closes the line.
            setOpen(true);
            handle(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            setOpen(true);
            return;
        }
        // EIO: the PC has closed its end of the pseudo-terminal.
        if (m_pty) {
            setOpen(false);
        } else {
            m_sink(QJsonObject{{QStringLiteral("event"), QStringLiteral("error")},
                               {QStringLiteral("text"), errnoText()}});
            m_notifier->setEnabled(false);
        }
        return;
    }
}

void ChainLine::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    if (m_pty)
        m_notifier->setEnabled(open);
    if (!open) {
        // Answers still waiting would reach nobody; a later opener must not read them.
        for (size_t i = 0; i < m_answers.size(); ++i)
            m_parser.noteAnswer(false);
        m_answers.clear();
        m_answerTimer.stop();
        m_gap.stop();
        // The burst cut off by the closing is recorded before the closing itself.
        emitAll(m_parser.endBurst());
    }
    m_sink(m_parser.lineChanged(open));
    emit changed();
}

// Feeds each byte with its own arrival time. A dropped answer is reported to the parser at once, a
// queued one when it is written or when the line closes.
void ChainLine::handle(const char* bytes, qint64 n)
{
    for (qint64 i = 0; i < n; ++i) {
        const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
        const FeedResult r = m_parser.feed(quint8(bytes[i]), nowUs / 1000);
        emitAll(r.records);
        if (!r.answer)
            continue;
        const AnswerPolicy::Decision d = m_policy.decide(nowUs);
        if (d.send)
            m_answers.push_back({d.dueUs, bytes[i]});
        else
            m_parser.noteAnswer(false);
    }
    // Each batch of bytes restarts the wait for silence.
    if (m_parser.burstPending())
        m_gap.start(m_parser.gapMs() + 1);
    else
        m_gap.stop();
    // Answers without a delay are already due and go out here, without the timer.
    writeDueAnswers();
    emit changed();
}

// Looking at the front is enough: the delay is the same for all answers, so due times never
// decrease along the queue.
void ChainLine::writeDueAnswers()
{
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    while (!m_answers.empty() && m_answers.front().dueUs <= nowUs) {
        // The answer echoes the byte it answers; the PC reads it and looks no further.
        const char byte = m_answers.front().byte;
        m_answers.pop_front();
        const bool sent = m_open && !hungUp() && ::write(m_fd, &byte, 1) == 1;
        m_parser.noteAnswer(sent);
    }
    if (!m_answers.empty()) {
        // Rounds up to whole milliseconds: 2300 us waits 3 ms. Rounding down would wake too early,
        // and a wait under 1 ms would become a busy loop of 0 ms timers.
        const qint64 waitUs = m_answers.front().dueUs - nowUs;
        m_answerTimer.start(int((waitUs + 999) / 1000));
    }
}

bool ChainLine::hungUp() const
{
    if (!m_pty)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    // A zero timeout only samples the state, and poll() reports POLLHUP without being asked for
    // it.
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP);
}

void ChainLine::onGap()
{
    emitAll(m_parser.endBurst());
    emit changed();
}

void ChainLine::emitAll(const QList<QJsonObject>& records)
{
    for (const QJsonObject& r : records)
        m_sink(r);
}
