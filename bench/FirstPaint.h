#pragma once
// The end of a start-up as the user meets it: the window's first paint. Each start-up
// program calls exitAtFirstPaint on the window it shows; once that window has been painted
// and the event loop comes round again (so its children and the flush to the screen are
// done too), the process prints its peak memory and ends at once, without the teardown,
// which is no part of a start-up. Both sides of the benchmark end by this one method.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* window) : m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                rusage u{};
                getrusage(RUSAGE_SELF, &u);
                // Peak resident memory in kilobytes, for the script beside the time.
                std::printf("maxrss_kb %ld\n", u.ru_maxrss);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_seen = false;
};

// Ends the process after the window's first paint, as above.
inline void exitAtFirstPaint(QWidget* window)
{
    new FirstPaint(window); // lives until the process ends
}

} // namespace bench
