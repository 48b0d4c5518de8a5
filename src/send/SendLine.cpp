#include "send/SendLine.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/SerialBackend.h"
#include "platform/TextEditor.h"
#include "protocol/DownloadRunner.h"
#include "protocol/Exchange.h"
#include "protocol/OrvexSerial.h"
#include "protocol/QtSerialBackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Why a device is no serial line, found without opening it (opening a real port can reset
// what hangs on it); empty when it may be one.
QString notSerialLine(const QString& device)
{
    const QFileInfo info(device);
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a serial line").arg(device);
    if (info.isFile())
        return QStringLiteral("%1 is a regular file, not a serial line").arg(device);
#if defined(Q_OS_LINUX)
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(device).constData(), &st) == 0 && S_ISCHR(st.st_mode)) {
        // Every terminal device, serial ports and pseudo-terminals among them, is of the
        // kernel's tty class; /dev/null and its kind are not.
        const QString cls = QFileInfo(QStringLiteral("/sys/dev/char/%1:%2/subsystem")
                                          .arg(major(st.st_rdev))
                                          .arg(minor(st.st_rdev)))
                                .symLinkTarget();
        if (!cls.isEmpty() && QFileInfo(cls).fileName() != QLatin1String("tty"))
            return QStringLiteral("%1 is not a serial line").arg(device);
    }
#endif
    return QString();
}

// The device a --port value names, as a shell user means it: a path from the current
// folder when something of that name is there (./chain-pty, or chain-pty itself), else a
// bare name such as ttyUSB0 is the device of that name in /dev, as the serial ports are
// named. So the checks below and the opening look at the same file.
QString deviceFile(const QString& device, const QString& folder)
{
    if (device.isEmpty() || QFileInfo(device).isAbsolute())
        return device;
    const QFileInfo here(QDir(folder).filePath(device));
    if (here.exists() || here.isSymLink())
        return QDir::cleanPath(here.absoluteFilePath());
#if defined(Q_OS_UNIX)
    return QStringLiteral("/dev/") + device;
#else
    return device;
#endif
}

// No window: nothing is ever asked or shown this way; what the line reports is kept.
class NoDialogs : public Dialogs
{
public:
    void beep() override {}
    Answer message(Icon, const QString&, Buttons) override { return Answer::Cancel; }
    QString chooseFile(const QString&, const QString&, const QString&) override { return {}; }
};
class NoEditor : public TextEditorLauncher
{
public:
    bool open(const QString&, QString*) override { return false; }
};
class NoDrives : public DriveList
{
public:
    QStringList roots() const override { return {}; }
};

// The line's one report of a failure, on one line.
class KeptError : public ErrorSink
{
public:
    void report(const AppError& error) override { text = error.description.simplified(); }
    QString text;
};

// The real line, counting the replies that come, for the progress.
class CountingBackend : public SerialBackend
{
public:
    CountingBackend(std::unique_ptr<SerialBackend> line, int* replies)
        : m_line(std::move(line)), m_replies(replies)
    {}
    bool open(const QString& portName, const SerialLineSettings& settings, QString* error) override
    {
        return m_line->open(portName, settings, error);
    }
    bool write(char byte, QString* error) override { return m_line->write(byte, error); }
    QByteArray read(int maxBytes, int timeoutMs) override
    {
        QByteArray got = m_line->read(maxBytes, timeoutMs);
        *m_replies += got.isEmpty() ? 0 : 1;
        return got;
    }
    int readInto(char* into, int maxBytes, int timeoutMs) override
    {
        const int n = m_line->readInto(into, maxBytes, timeoutMs);
        *m_replies += n > 0 ? 1 : 0;
        return n;
    }
    void close() override { m_line->close(); }
    bool openDeniedPermission() const override { return m_line->openDeniedPermission(); }
    void discardInput() override { m_line->discardInput(); }

private:
    std::unique_ptr<SerialBackend> m_line;
    int* m_replies;
};
class CountingFactory : public SerialBackendFactory
{
public:
    std::unique_ptr<SerialBackend> create() override
    {
        return std::make_unique<CountingBackend>(m_real.create(), &replies);
    }
    int replies = 0;

private:
    QtSerialBackendFactory m_real;
};

// The terminal's side of an exchange: a stop is what SIGINT or SIGTERM asked for.
class TerminalObserver : public ExchangeObserver
{
public:
    void busy(bool, bool) override {}
    void progress(int, int, const QString&) override {}
    bool stopRequested() const override { return stop && stop(); }
    std::function<bool()> stop;
};

class ProtocolLine : public SendLine
{
public:
    ProtocolLine(const QString& device, int comPort, const QString& folder)
        : m_comPort(comPort), m_services{m_dialogs, m_clock,  m_editor, m_errors,
                                         m_factory, m_drives, folder},
          m_serial(m_state, m_services)
    {
        m_state.ComPort = std::int16_t(comPort);
        m_serial.setDevice(deviceFile(device, folder));
        m_serial.setObserver(&m_observer);
    }

    QString portDescription() const override
    {
        OrvexSerial::PortTarget target;
        AppError error;
        return m_serial.portTarget(&target, &error) ? target.description
                                                    : QStringLiteral("COM%1").arg(m_comPort);
    }

    SendOutcome run(const PlannedExchange& x, const std::function<void(int, int)>& advanced,
                    const std::function<bool()>& stop) override
    {
        SendOutcome o;
        OrvexSerial::PortTarget target;
        AppError error;
        if (m_serial.portTarget(&target, &error)) {
            const QString why = notSerialLine(target.device);
            if (!why.isEmpty()) {
                o.failed = true;
                o.failure = why;
                return o;
            }
        }
        m_observer.stop = stop;
        m_errors.text.clear();
        m_factory.replies = 0;
        const DownloadResult r = DownloadRunner::run(m_serial, x.bytes, [&](int index) {
            advanced(index + 1, m_factory.replies);
            if (x.step)
                x.step(index);
        });
        o.sent = r.sent;
        o.answered = r.answered;
        o.unanswered = r.unanswered;
        o.stopped = r.stoppedByUser;
        o.failed = r.failed || r.busy;
        o.failure = m_errors.text;
        return o;
    }

private:
    int m_comPort;
    NoDialogs m_dialogs;
    SystemClock m_clock;
    NoEditor m_editor;
    KeptError m_errors;
    CountingFactory m_factory;
    NoDrives m_drives;
    TerminalObserver m_observer;
    AppState m_state;
    Services m_services;
    OrvexSerial m_serial;
};

} // namespace

std::unique_ptr<SendLine> makeSendLine(const QString& device, int comPort, const QString& folder)
{
    return std::make_unique<ProtocolLine>(device, comPort, folder);
}
