#pragma once

#include "chain/ChainParser.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// What the chain makes of the PC's exchanges, as the simulator's parser reads them: each
// exchange opens the line, feeds its bytes in order and closes the line, so a command that
// an exchange leaves unfinished is cut short at the close, as on the real line. The chain's
// state carries over from one exchange to the next.
class ChainReading
{
public:
    // The "command" and "fault" records of one exchange, in order.
    QList<QJsonObject> exchange(const QByteArray& bytes);
    // The same, each told in one line (describe()).
    QStringList tell(const QByteArray& bytes);

    const ChainState& state() const { return m_parser.state(); }

private:
    ChainParser m_parser;
    qint64 m_nowMs = 0;
};

// One decoded record in words, e.g. "scroll-rate 30" or "moving-download: 12 message bytes
// at scroll rate 30: \"Hello\", 5 graphics columns"; empty for records that are not a command
// or a fault.
QString describe(const QJsonObject& record);
