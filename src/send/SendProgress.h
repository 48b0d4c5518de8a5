#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

// What lumora-send tells on standard error while it sends. On a terminal a bar with the bytes
// sent and answered, redrawn in place; elsewhere (a log, a pipe) one plain line per exchange;
// with --quiet nothing but errors.
class SendProgress
{
public:
    enum class Style { Bar, Lines, Quiet };
    using Writer = std::function<void(const QString&)>;

    // `columns` tells the terminal's width for the bar (0 or none: not known).
    SendProgress(Style style, Writer write, std::function<int()> columns = {});

    // An exchange of `total` bytes starts on `port`; `answeredTotal` of them wait for a reply
    // (none for the commands the chain does not answer, whose answers are then not told).
    void started(const QString& label, const QString& port, int total, int answeredTotal);
    // After each byte: how many went out and how many of those were answered.
    void advanced(int sent, int answered);
    // The exchange is over. `unanswered` counts answered bytes whose reply did not come;
    // `confirmation` is what the window's SendConfirm would read.
    void finished(int sent, int unanswered, const QString& confirmation);
    // Always shown, also with --quiet; a bar in progress is ended first.
    void error(const QString& text);
    // A line of its own that only --quiet keeps back.
    void note(const QString& text);

private:
    QString barLine() const;
    void endBar();

    Style m_style;
    Writer m_write;
    std::function<int()> m_columns;
    QString m_label;
    QString m_port;
    int m_total = 0;
    int m_answeredTotal = 0;
    int m_sent = 0;
    int m_answered = 0;
    bool m_barShown = false;
    QElapsedTimer m_drawn;
};
