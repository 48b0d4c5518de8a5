/*
 * Holds the serial line for one run of bytes: begin() claims it through the shared LinkBusy flag
 * and opens the port, send() puts bytes out one at a time, and end() closes the port and releases
 * the flag. A failed open or write goes through end() at once, so later sends return false without
 * touching the port. The serial object must outlive the exchange, because the destructor also
 * calls end().
 */
#include "protocol/Exchange.h"

#include "app/AppState.h"
#include "protocol/OrvexSerial.h"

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
    m_observer = m_serial.observer();
    if (m_observer)
        m_observer->busy(true, m_total > 1);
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
    // A missing reply is only counted: send() still returns true and the caller goes on.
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
    if (m_observer)
        m_observer->busy(false, false);
    m_observer = nullptr;
    // Released last, so an exchange begun from inside busy(false) is still refused.
    m_serial.state().LinkBusy = false;
}

void Exchange::setBytesToSend(int count)
{
    m_total = count;
    if (m_active)
        showProgress(true);
}

bool Exchange::stopRequested() const
{
    return m_observer && m_observer->stopRequested();
}

QString Exchange::progressText(int sent, int total, const QString& port)
{
    return QStringLiteral("%1 of %2 bytes sent to %3").arg(sent).arg(total).arg(port);
}

void Exchange::showProgress(bool now)
{
    constexpr qint64 RefreshMs = 100;
    if (!m_observer)
        return;
    // With 39 bytes planned, byte 39 fails m_sent < m_total and is told even 5 ms after byte 38.
    if (!now && m_sent < m_total && m_shown.isValid() && m_shown.elapsed() < RefreshMs)
        return;
    m_shown.start();
    m_observer->progress(m_sent, m_total, m_serial.portDescription());
}
