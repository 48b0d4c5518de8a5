/*
 * Runs the PC's bytes through a ChainParser one exchange at a time and puts the resulting records
 * into English. exchange() opens the line, feeds the bytes on a simulated clock, ends the burst
 * and closes the line; tell() hands each record it kept to describe(). That picks the wording by
 * the record's event, then by its command byte or fault kind. The texts are built from JSON keys,
 * so a key renamed in the parser has to be renamed here too. Parser and clock outlive an exchange,
 * so later exchanges build on earlier ones.
 */
#include "chain/ChainReading.h"

#include <QJsonArray>

namespace {

QString event(const QJsonObject& r)
{
    return r.value(QStringLiteral("event")).toString();
}

QString text(const QJsonObject& r, const char* key)
{
    return r.value(QLatin1String(key)).toString();
}

// A missing key, or a value that is not a number, reads as 0, so such a field shows up as 0 in the
// text.
int number(const QJsonObject& r, const char* key)
{
    return r.value(QLatin1String(key)).toInt();
}

// Only 1 takes the singular: 1 gives "1 byte", 0 gives "0 bytes".
QString plural(int n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// A display's character as the chain draws it: 126 is the pound sign (the PC sends the
// pound sign as 126), every code without a glyph a dot.
QChar shown(int code)
{
    if (code == 126)
        return QChar(0xa3);
    // 126 is already handled, so the range ends at 125: 65 gives A, while 10, 127 and 200 fall
    // through to the dot.
    if (code >= 32 && code < 126)
        return QChar(code);
    return QLatin1Char('.');
}

// The message bytes of a moving message: runs of text codes as quoted text, runs of
// graphics codes (128 and above) counted as columns.
QString messageOf(const QJsonArray& bytes)
{
    QStringList parts;
    QString run;
    int columns = 0;
    // The loop flushes whenever the kind of byte changes, so at most one of run and columns holds
    // anything here. The bytes 72, 105, 200, 201 give "Hi", 2 graphics columns.
    const auto flush = [&] {
        if (!run.isEmpty())
            parts << QLatin1Char('"') + run + QLatin1Char('"');
        if (columns > 0)
            parts << plural(columns, "graphics column", "graphics columns");
        run.clear();
        columns = 0;
    };
    for (const QJsonValue& v : bytes) {
        const int b = v.toInt();
        if (b >= 128) {
            // Flushing on every graphics byte would end the count each time and list three columns
            // as three single ones.
            if (!run.isEmpty())
                flush();
            ++columns;
        } else {
            if (columns > 0)
                flush();
            run += shown(b);
        }
    }
    // The last run has no change of kind after it, so it is added here.
    flush();
    return parts.isEmpty() ? QStringLiteral("no message bytes") : parts.join(QStringLiteral(", "));
}

QString quotedText(const QString& latin1)
{
    QString s;
    for (QChar c : latin1)
        s += shown(c.unicode());
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString animationOf(const QJsonObject& r)
{
    // A string here means that the animation went to all displays; otherwise the value is the
    // display's number.
    const QJsonValue display = r.value(QStringLiteral("display"));
    const QString who = display.isString()
                            ? QStringLiteral("every display")
                            : QStringLiteral("display ") + QString::number(display.toInt());
    const QJsonObject a = r.value(QStringLiteral("animation")).toObject();
    const QJsonArray columns = a.value(QStringLiteral("columns")).toArray();
    int blank = 0;
    // The 35 columns are seven frames of five: frame 2 is columns 10 to 14. A column missing from
    // the array reads as 0, so a short array counts as blank frames.
    for (int frame = 0; frame < 7; ++frame) {
        bool lit = false;
        for (int c = 0; c < 5; ++c)
            lit = lit || columns.at(5 * frame + c).toInt() != 0;
        blank += lit ? 0 : 1;
    }
    return QStringLiteral("%1 (address %2): 7 frames, %3, rate %4 (byte %5), sync %6")
        .arg(who)
        .arg(number(r, "address"))
        .arg(blank == 0 ? QStringLiteral("none blank") : plural(blank, "blank", "blank"))
        .arg(number(a, "rate"))
        .arg(number(a, "rateByte"))
        .arg(number(a, "syncByte") == 9 ? QStringLiteral("on") : QStringLiteral("off"));
}

QString commandOf(const QJsonObject& r)
{
    const QString name = text(r, "name");
    const int byte = number(r, "byte");
    if (byte == 8 || byte == 9)
        return name + (byte == 9 ? QStringLiteral(" on") : QStringLiteral(" off"));
    if (byte == 11 || byte == 12)
        return name + QLatin1Char(' ') + QString::number(number(r, "value"));
    // The length counts two bytes besides the message, so length 14 means 12 message bytes. The
    // message goes in last because its text may hold a percent sign and a digit, which a later
    // arg() would take for a marker.
    if (byte == 4)
        return name + QStringLiteral(": %1 at scroll rate %2: %3")
                          .arg(plural(number(r, "length") - 2, "message byte", "message bytes"))
                          .arg(number(r, "rate"))
                          .arg(messageOf(r.value(QStringLiteral("message")).toArray()));
    // Both values go in with one arg() call, which does not search inserted text for markers, so
    // characters such as "%2" stay as they came.
    if (byte == 3)
        return name + QStringLiteral(": %1: %2")
                          .arg(plural(number(r, "length") - 2, "character", "characters"),
                               quotedText(text(r, "text")));
    if (byte == 7)
        return name + QStringLiteral(" to ") + animationOf(r);
    if (byte == 20)
        // The chain cannot tell program mode from run mode: the same byte toggles it.
        return name + QStringLiteral(" (program or run mode)");
    return name;
}

QString faultOf(const QJsonObject& r)
{
    const QString kind = text(r, "fault");
    if (kind == QLatin1String("cut-short"))
        return QStringLiteral("fault: %1 cut short after %2 of %3 bytes")
            .arg(text(r, "name"))
            .arg(number(r, "received"))
            .arg(number(r, "expected"));
    if (kind == QLatin1String("not-a-command"))
        return QStringLiteral("fault: byte %1 is not a command").arg(number(r, "byte"));
    if (kind == QLatin1String("length-overrun"))
        return QStringLiteral("fault: %1 after the end of %2, read as nothing")
            .arg(plural(number(r, "count"), "byte", "bytes"), text(r, "name"));
    if (kind == QLatin1String("bad-length"))
        return QStringLiteral("fault: %1 announces %2 bytes, too few to count itself")
            .arg(text(r, "name"))
            .arg(number(r, "length"));
    // A kind without its own wording is still told, by its bare name.
    return QStringLiteral("fault: ") + kind;
}

} // namespace

QList<QJsonObject> ChainReading::exchange(const QByteArray& bytes)
{
    QList<QJsonObject> out;
    // Records of other events, which the parser may also produce, are dropped here.
    const auto keep = [&](const QList<QJsonObject>& records) {
        for (const QJsonObject& r : records) {
            const QString e = event(r);
            if (e == QLatin1String("command") || e == QLatin1String("fault"))
                out << r;
        }
    };
    // The clock is not set back between exchanges: the next one's first byte comes 2 ms after this
    // one's last. What separates them is endBurst(), not elapsed time.
    m_parser.lineChanged(true);
    for (char c : bytes) {
        // A byte and its answer take about 2 ms on the wire; well inside the chain's gap.
        m_nowMs += 2;
        keep(m_parser.feed(quint8(c), m_nowMs).records);
    }
    // Ending the burst before the close puts the fault for an unfinished command into this
    // exchange's records; what lineChanged() returns is not kept.
    keep(m_parser.endBurst());
    m_parser.lineChanged(false);
    return out;
}

QStringList ChainReading::tell(const QByteArray& bytes)
{
    QStringList lines;
    for (const QJsonObject& r : exchange(bytes))
        lines << describe(r);
    return lines;
}

QString describe(const QJsonObject& record)
{
    const QString e = event(record);
    if (e == QLatin1String("command"))
        return commandOf(record);
    if (e == QLatin1String("fault"))
        return faultOf(record);
    return {};
}
