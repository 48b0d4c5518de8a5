#pragma once

#include "protocol/Exchange.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>

class QLabel;
class QObject;
class QPushButton;

// A screen's side of the exchanges on its serial line: while one runs the windows repaint
// but take no input (clicks, keys and window closes are dropped, the cursor is busy), Esc
// and the screen's Stop button ask it to stop, and the progress line shows
// "n of m bytes sent to COM1".
class ScreenExchange : public ExchangeObserver
{
public:
    // progress: the screen's progress line; stop: its Stop button, shown while a download of
    // more than one byte runs. Either may be null.
    ScreenExchange(QLabel* progress, QPushButton* stop);
    ~ScreenExchange() override;
    ScreenExchange(const ScreenExchange&) = delete;
    ScreenExchange& operator=(const ScreenExchange&) = delete;

    void busy(bool on, bool stoppable) override;
    void progress(int sent, int total, const QString& port) override;
    bool stopRequested() const override { return m_stopRequested; }

private:
    QPointer<QLabel> m_progress;
    QPointer<QPushButton> m_stop;
    bool m_stopRequested = false;
    std::unique_ptr<QObject> m_blocker;
    QMetaObject::Connection m_stopConnection;
};
