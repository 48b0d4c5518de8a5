#include "AnswerPolicy.h"

AnswerPolicy::Decision AnswerPolicy::decide(qint64 nowUs)
{
    ++m_count;
    if (m_o.silent || (m_o.dropEvery > 0 && m_count % m_o.dropEvery == 0))
        return {false, 0};
    qint64 ready = nowUs;
    if (m_o.throttle) {
        // The byte is whole only one byte time after the previous one, and the answer takes a
        // byte time of its own on the line, after any answer still going out.
        m_rxDoneUs = qMax(nowUs, m_rxDoneUs + ByteUs);
        m_txDoneUs = qMax(m_rxDoneUs, m_txDoneUs) + ByteUs;
        ready = m_txDoneUs;
    }
    return {true, ready + qint64(m_o.delayMs) * 1000};
}
