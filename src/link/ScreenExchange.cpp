#include "link/ScreenExchange.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {

// Drops the user's input to every window while an exchange runs, so no handler re-enters;
// paint, timer and socket events still run, so the windows stay alive.
class InputBlocker : public QObject
{
public:
    // stop: the screen's Stop button, the one control that takes clicks; may be null.
    InputBlocker(bool* escPressed, QWidget* stop) : m_escPressed(escPressed), m_stop(stop)
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~InputBlocker() override
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return !reachesStop(watched, static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
            // Esc is the one key a download listens to: it stops before the next byte.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                *m_escPressed = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Close:
            // Ending the program mid-download would leave the chain half-programmed.
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    // Whether a click goes to the Stop button: the window passes it on to the widget under
    // the pointer, and of the widgets only the Stop button takes it.
    bool reachesStop(QObject* watched, QMouseEvent* event) const
    {
        if (!m_stop || !m_stop->isVisible())
            return false;
        QWidget* target = qobject_cast<QWidget*>(watched);
        if (!target && qobject_cast<QWindow*>(watched) && qobject_cast<QApplication*>(qApp))
            target = QApplication::widgetAt(event->globalPosition().toPoint());
        return target && (target == m_stop || m_stop->isAncestorOf(target));
    }

    bool* m_escPressed;
    QPointer<QWidget> m_stop;
};

} // namespace

ScreenExchange::ScreenExchange(QLabel* progress, QPushButton* stop)
    : m_progress(progress), m_stop(stop)
{}

ScreenExchange::~ScreenExchange() = default;

void ScreenExchange::busy(bool on, bool stoppable)
{
    if (on) {
        m_stopRequested = false;
        QPushButton* stop = stoppable ? m_stop.data() : nullptr;
        if (QCoreApplication::instance())
            m_blocker = std::make_unique<InputBlocker>(&m_stopRequested, stop);
        if (stop) {
            m_stopConnection =
                QObject::connect(stop, &QPushButton::clicked, [this] { m_stopRequested = true; });
            stop->show();
        }
        return;
    }
    if (m_progress)
        m_progress->hide();
    if (m_stopConnection) {
        QObject::disconnect(m_stopConnection);
        if (m_stop)
            m_stop->hide();
    }
    m_blocker.reset();
}

void ScreenExchange::progress(int sent, int total, const QString& port)
{
    if (!m_progress)
        return;
    m_progress->setText(Exchange::progressText(sent, total, port));
    m_progress->show();
}
