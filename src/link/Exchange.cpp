#include "link/Exchange.h"

#include "app/AppState.h"
#include "link/OrvexSerial.h"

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

Exchange::Exchange(OrvexSerial& serial, int bytesToSend) : m_serial(serial), m_total(bytesToSend) {}

Exchange::~Exchange()
{
    end();
}

bool Exchange::begin()
{
    AppState& state = m_serial.state();
    if (m_active || state.LinkBusy)
        return false;
    m_active = true;
    state.LinkBusy = true;
    // A download (more than one byte) can be stopped with the Stop button as with Esc.
    QPushButton* stop = m_total > 1 ? m_serial.stopButton() : nullptr;
    if (QCoreApplication::instance())
        m_blocker = std::make_unique<InputBlocker>(&m_stopRequested, stop);
    if (stop) {
        m_stopConnection =
            QObject::connect(stop, &QPushButton::clicked, [this] { m_stopRequested = true; });
        stop->show();
    }
    m_serial.OpenPort();
    if (m_serial.linkState() != OrvexSerial::LinkState::Open) {
        m_failed = true;
        end();
        return false;
    }
    showProgress(true);
    return true;
}

bool Exchange::send(std::uint8_t byte, bool answered)
{
    if (!m_active)
        return false;
    if (!m_serial.transmitByte(byte)) {
        m_failed = true;
        end();
        return false;
    }
    ++m_sent;
    showProgress();
    if (answered && !m_serial.receiveReply())
        ++m_unanswered;
    return true;
}

void Exchange::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_serial.setPortOpen(0);
    if (QLabel* progress = m_serial.progressLabel())
        progress->hide();
    if (m_stopConnection) {
        QObject::disconnect(m_stopConnection);
        if (QPushButton* stop = m_serial.stopButton())
            stop->hide();
    }
    m_blocker.reset();
    m_serial.state().LinkBusy = false;
}

void Exchange::setBytesToSend(int count)
{
    m_total = count;
    if (m_active)
        showProgress(true);
}

void Exchange::showProgress(bool now)
{
    constexpr qint64 RefreshMs = 100;
    QLabel* progress = m_serial.progressLabel();
    if (!progress)
        return;
    if (!now && m_sent < m_total && m_shown.isValid() && m_shown.elapsed() < RefreshMs)
        return;
    m_shown.start();
    progress->setText(QStringLiteral("%1 of %2 bytes sent to %3")
                          .arg(m_sent)
                          .arg(m_total)
                          .arg(m_serial.portDescription()));
    progress->show();
}
