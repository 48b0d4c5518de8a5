#pragma once

#include "AnswerPolicy.h"
#include "chain/ChainParser.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class QSocketNotifier;

// The chain's end of the serial line: a pseudo-terminal whose other end the PC opens, or a
// real serial device. Feeds what arrives to the parser and writes its answers.
class ChainLine : public QObject
{
    Q_OBJECT
public:
    using RecordSink = std::function<void(const QJsonObject&)>;
    ChainLine(ChainParser& parser, const AnswerOptions& answers, RecordSink sink);
    ~ChainLine() override;

    // A new pseudo-terminal in raw mode; its device path is what the PC opens.
    bool openPty(QString* devicePath, QString* error);
    // A serial device at 9600 baud, 8 data bits, no parity, one stop bit.
    bool openDevice(const QString& device, QString* error);

signals:
    void changed();

private:
    void service();
    void handle(const char* bytes, qint64 n);
    void setOpen(bool open);
    void writeDueAnswers();
    void onGap();
    // The PC has closed the pseudo-terminal, though its close may not have been read yet.
    bool hungUp() const;
    // Watches the pseudo-terminal's device for the PC's opening and closing of it.
    bool watchOpens(const QString& device, QString* error);
    void onOpenOrClose();
    void emitAll(const QList<QJsonObject>& records);
    void start();

    ChainParser& m_parser;
    AnswerPolicy m_policy;
    RecordSink m_sink;
    int m_fd = -1;
    bool m_pty = false;
    bool m_open = false;
    QSocketNotifier* m_notifier = nullptr;
    // While nobody holds the pseudo-terminal its end reads as hung up without pause, so it
    // is not watched then; the device's opens and closes are (inotify), and wake the line.
    int m_watchFd = -1;
    QSocketNotifier* m_watch = nullptr;
    QTimer m_gap;
    QTimer m_answerTimer;
    QElapsedTimer m_clock;

    struct Answer
    {
        qint64 dueUs;
        char byte;
    };
    std::deque<Answer> m_answers;
};
