/*
 * Splits a timed stream of bytes into commands and turns each finished command or fault into a
 * JSON record that carries the state after it. Bytes enter through feed, which gathers them in
 * m_pending until expectedLength is reached; finish then applies the command to m_state and
 * appends its record. A pause longer than m_gapMs ends the burst, and whatever is still unfinished
 * is reported as a fault through endBurst. Stray bytes that follow a download are collected in
 * m_overrun and reported together, under the download's name.
 */
#include "chain/ChainParser.h"

#include <QJsonArray>

namespace {

constexpr quint8 SetupPic = 1, StaticDownload = 3, MovingDownload = 4, ClearFlags = 5,
                 AnimDownload = 7, SyncOff = 8, SyncOn = 9, AnimRate = 11, ScrollRate = 12,
                 MovingMode = 13, AnimMode = 14, StaticMode = 15, StopMoving = 16, CheckId = 17,
                 StopAnim = 18, StopStatic = 19, ModeByte = 20, ShowSync = 23;

// command, address, 35 frame columns, rate, sync
constexpr int AnimDownloadLength = 39;

QJsonArray bytesJson(const QByteArray& bytes)
{
    QJsonArray a;
    // The cast through quint8 keeps bytes from 128 up positive where char is signed: 0xFF is
    // written as 255, not -1.
    for (char c : bytes)
        a.append(int(quint8(c)));
    return a;
}

// The index must lie inside the array, so callers look at the size or rely on expectedLength
// first.
quint8 at(const QByteArray& b, int i)
{
    return quint8(b.at(i));
}

// The length byte counts itself, the byte after it and the characters or message bytes, not
// the command byte; below 2 it cannot even count itself and the rate byte.
int downloadLength(quint8 lengthByte)
{
    // A length byte of 7 gives 8 bytes in all: the command, the length byte, one more byte and 5
    // characters. The floor of 2 makes the shortest download 3 bytes, so finish can read index 2
    // even after a length byte of 0.
    return 1 + qMax(2, int(lengthByte));
}

} // namespace

QString commandName(quint8 byte)
{
    switch (byte) {
    case SetupPic:
        return QStringLiteral("setup-pic-ids");
    case StaticDownload:
        return QStringLiteral("static-download");
    case MovingDownload:
        return QStringLiteral("moving-download");
    case ClearFlags:
        return QStringLiteral("clear-flags");
    case AnimDownload:
        return QStringLiteral("animation-download");
    case SyncOff:
    case SyncOn:
        return QStringLiteral("sync");
    case AnimRate:
        return QStringLiteral("animation-rate");
    case ScrollRate:
        return QStringLiteral("scroll-rate");
    case MovingMode:
        return QStringLiteral("moving-mode");
    case AnimMode:
        return QStringLiteral("animation-mode");
    case StaticMode:
        return QStringLiteral("static-mode");
    case StopMoving:
        return QStringLiteral("stop-moving");
    case CheckId:
        return QStringLiteral("check-pic-ids");
    case StopAnim:
        return QStringLiteral("stop-animation");
    case StopStatic:
        return QStringLiteral("stop-static");
    case ModeByte:
        return QStringLiteral("mode");
    case ShowSync:
        return QStringLiteral("show-sync");
    default:
        // The empty name is how feed tells that a byte starts no command, so a new command needs a
        // case here before it can be parsed.
        return {};
    }
}

bool commandAnswered(quint8 byte)
{
    switch (byte) {
    case SetupPic:
    case StaticDownload:
    case MovingDownload:
    case AnimDownload:
    case ScrollRate:
    case StopMoving:
    case CheckId:
    case StopAnim:
    case StopStatic:
    case ModeByte:
    case ShowSync:
        return true;
    default:
        return false;
    }
}

// Needs at least one pending byte. The result 0 means the length is not known yet, because a
// moving or static download has not delivered its length byte.
int ChainParser::expectedLength() const
{
    switch (at(m_pending, 0)) {
    case MovingDownload:
    case StaticDownload:
        return m_pending.size() < 2 ? 0 : downloadLength(at(m_pending, 1));
    case AnimDownload:
        return AnimDownloadLength;
    case AnimRate:
    case ScrollRate:
        return 2;
    default:
        return 1;
    }
}

QJsonObject ChainParser::record(const QString& event, QJsonObject fields) const
{
    fields[QStringLiteral("event")] = event;
    fields[QStringLiteral("state")] = m_state.toJson();
    return fields;
}

QJsonObject ChainParser::fault(const QString& kind, QJsonObject fields)
{
    // Counted before the record is built, so the state inside the record already includes this
    // fault.
    ++m_state.faults;
    fields[QStringLiteral("fault")] = kind;
    return record(QStringLiteral("fault"), fields);
}

void ChainParser::flushOverrun(QList<QJsonObject>& out)
{
    if (m_overrun.isEmpty())
        return;
    out.append(
        fault(QStringLiteral("length-overrun"), {{QStringLiteral("name"), m_lastDownload},
                                                 {QStringLiteral("count"), int(m_overrun.size())},
                                                 {QStringLiteral("bytes"), bytesJson(m_overrun)}}));
    m_overrun.clear();
}

// At most one of the two faults comes out of a call: overrun bytes gather only while no command is
// pending, and a new command flushes them before it starts.
QList<QJsonObject> ChainParser::endBurst()
{
    QList<QJsonObject> out;
    // The flush must come before m_lastDownload is cleared, since the fault record takes its name
    // from it.
    flushOverrun(out);
    m_lastDownload.clear();
    if (!m_pending.isEmpty()) {
        const quint8 cmd = at(m_pending, 0);
        out.append(
            fault(QStringLiteral("cut-short"), {{QStringLiteral("name"), commandName(cmd)},
                                                {QStringLiteral("byte"), int(cmd)},
                                                {QStringLiteral("expected"), expectedLength()},
                                                {QStringLiteral("received"), int(m_pending.size())},
                                                {QStringLiteral("bytes"), bytesJson(m_pending)}}));
        m_pending.clear();
    }
    return out;
}

FeedResult ChainParser::feed(quint8 byte, qint64 nowMs)
{
    FeedResult out;
    // A pause of exactly m_gapMs still continues the burst. m_seenByte keeps the first byte from
    // being measured against a time that was never set.
    if (m_seenByte && nowMs - m_lastByteMs > m_gapMs)
        out.records = endBurst();
    m_seenByte = true;
    // Set before finish can run, which stamps the state with this time as the moment the command
    // was completed.
    m_lastByteMs = nowMs;

    if (m_pending.isEmpty()) {
        // Only a byte that starts a command is checked; inside a pending command every value is
        // data. After a download, an extra 65 joins the overrun, but an extra 7 starts an
        // animation download.
        if (commandName(byte).isEmpty()) {
            if (!m_lastDownload.isEmpty()) {
                m_overrun.append(char(byte));
            } else {
                out.records.append(
                    fault(QStringLiteral("not-a-command"), {{QStringLiteral("byte"), int(byte)}}));
            }
            return out;
        }
        flushOverrun(out.records);
        m_lastDownload.clear();
    }

    m_pending.append(char(byte));
    // Decided by the command's first byte and set for each byte that arrives, so an animation
    // download asks for an answer 39 times.
    out.answer = commandAnswered(at(m_pending, 0));
    // The size test reports the bad length once, when the length byte itself arrives. The command
    // is not dropped: it goes on to its third byte and is then applied as usual.
    if (m_pending.size() == 2 &&
        (at(m_pending, 0) == MovingDownload || at(m_pending, 0) == StaticDownload) && byte < 2) {
        out.records.append(fault(QStringLiteral("bad-length"),
                                 {{QStringLiteral("name"), commandName(at(m_pending, 0))},
                                  {QStringLiteral("length"), int(byte)}}));
    }
    const int expected = expectedLength();
    if (expected != 0 && m_pending.size() >= expected)
        finish(out);
    return out;
}

void ChainParser::finish(FeedResult& out)
{
    // The copy lets m_pending be emptied at once, so the next byte starts a new command.
    const QByteArray b = m_pending;
    m_pending.clear();
    const quint8 cmd = at(b, 0);
    QJsonObject f{{QStringLiteral("name"), commandName(cmd)},
                  {QStringLiteral("byte"), int(cmd)},
                  {QStringLiteral("answered"), commandAnswered(cmd)},
                  {QStringLiteral("bytes"), bytesJson(b)}};
    ChainState& s = m_state;
    switch (cmd) {
    case SetupPic:
        ++s.setupPicIds;
        break;
    case ClearFlags:
        ++s.flagsCleared;
        break;
    case SyncOff:
    case SyncOn:
        s.syncByte = cmd;
        f[QStringLiteral("sync")] = cmd == SyncOn;
        break;
    case AnimRate:
        s.animationRate = at(b, 1);
        s.animationRateMs = m_lastByteMs;
        f[QStringLiteral("value")] = int(at(b, 1));
        break;
    case ScrollRate:
        s.scrollRate = at(b, 1);
        f[QStringLiteral("value")] = int(at(b, 1));
        break;
    case MovingMode:
        s.moving = ModeState::Started;
        s.lastStarted = cmd;
        s.movingStartedMs = m_lastByteMs;
        break;
    case AnimMode:
        s.animation = ModeState::Started;
        s.lastStarted = cmd;
        s.animationStartedMs = m_lastByteMs;
        break;
    case StaticMode:
        s.statics = ModeState::Started;
        s.lastStarted = cmd;
        break;
    case StopMoving:
        s.moving = ModeState::Stopped;
        break;
    case CheckId:
        ++s.checkPicIds;
        break;
    case StopAnim:
        s.animation = ModeState::Stopped;
        break;
    case StopStatic:
        s.statics = ModeState::Stopped;
        break;
    case ModeByte:
        ++s.modeCommands;
        s.programToggle = !s.programToggle;
        break;
    case ShowSync:
        ++s.showSync;
        break;
    case MovingDownload:
        s.hasMoving = true;
        s.movingLength = at(b, 1);
        s.movingRate = at(b, 2);
        s.movingMessage = b.mid(3);
        // A moving download also sets the current scroll rate. A later scroll-rate command changes
        // only scrollRate, and movingRate keeps what the download brought.
        s.scrollRate = s.movingRate;
        f[QStringLiteral("length")] = s.movingLength;
        f[QStringLiteral("rate")] = s.movingRate;
        f[QStringLiteral("message")] = bytesJson(s.movingMessage);
        m_lastDownload = commandName(cmd);
        break;
    case StaticDownload:
        s.hasStatic = true;
        s.staticLength = at(b, 1);
        s.staticFixed = at(b, 2);
        s.staticText = b.mid(3);
        f[QStringLiteral("length")] = s.staticLength;
        f[QStringLiteral("fixed")] = s.staticFixed;
        f[QStringLiteral("text")] = QString::fromLatin1(s.staticText);
        m_lastDownload = commandName(cmd);
        break;
    case AnimDownload: {
        Animation a;
        // The columns stand at indexes 2 to 36, followed by the rate at 37 and the sync byte at
        // 38. The mask keeps the low seven bits of each column.
        for (int j = 0; j < 35; ++j)
            a.columns[size_t(j)] = at(b, 2 + j) & 127;
        a.rateByte = at(b, 37);
        a.syncByte = at(b, 38);
        a.receivedMs = m_lastByteMs;
        // The top bit of the address is ignored: 5 and 133 both mean display 5, 127 and 255 mean
        // all displays, and 0 and 128 mean display 128.
        const int low = at(b, 1) & 127;
        if (low == 127) {
            s.hasAllAnimation = true;
            s.allAnimation = a;
            // An animation for all displays replaces the single ones received before it. Single
            // ones that come later are stored beside it.
            s.animations.clear();
            f[QStringLiteral("display")] = QStringLiteral("all");
        } else {
            const int display = low == 0 ? 128 : low;
            s.animations[display] = a;
            f[QStringLiteral("display")] = display;
        }
        s.syncByte = a.syncByte;
        f[QStringLiteral("address")] = int(at(b, 1));
        f[QStringLiteral("animation")] = animationJson(a);
        m_lastDownload = commandName(cmd);
        break;
    }
    default:
        break;
    }
    // Built last, so the state in the record shows the effect of this command.
    out.records.append(record(QStringLiteral("command"), f));
}

// Pending and overrun bytes are left alone when the line opens or closes; they wait for the next
// feed or endBurst.
QJsonObject ChainParser::lineChanged(bool open)
{
    m_state.lineOpen = open;
    return record(QStringLiteral("line"), {{QStringLiteral("open"), open}});
}

// The parser only says that an answer is due; the caller tells here what became of it. This
// changes the counters and makes no record.
void ChainParser::noteAnswer(bool sent)
{
    if (sent)
        ++m_state.answersSent;
    else
        ++m_state.answersDropped;
}
