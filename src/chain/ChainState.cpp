/*
 * Turns the chain's state into JSON for whoever displays or checks it. ChainState::toJson() writes
 * the modes, rates and counters every time, but the moving message, the static text and the "all"
 * animation only once their flags say they came. Start and arrival times and lastStarted stay out
 * of the result.
 */
#include "chain/ChainState.h"

#include <QJsonArray>

namespace {

// char may be signed, so each byte passes through quint8: without it byte 200 would come out as
// -56.
QJsonArray bytesJson(const QByteArray& bytes)
{
    QJsonArray a;
    for (char c : bytes)
        a.append(int(quint8(c)));
    return a;
}

} // namespace

QString modeStateName(ModeState s)
{
    switch (s) {
    case ModeState::Started:
        return QStringLiteral("started");
    case ModeState::Stopped:
        return QStringLiteral("stopped");
    // Idle leaves the switch for the last return, which also covers a value outside the enum.
    case ModeState::Idle:
        break;
    }
    return QStringLiteral("idle");
}

// The rate is the low seven bits of the rate byte: 158 gives rate 30. Both are written, so the top
// bit is not lost.
QJsonObject animationJson(const Animation& a)
{
    QJsonArray cols;
    for (quint8 c : a.columns)
        cols.append(int(c));
    return QJsonObject{{QStringLiteral("columns"), cols},
                       {QStringLiteral("rateByte"), a.rateByte},
                       {QStringLiteral("rate"), a.rateByte & 127},
                       {QStringLiteral("syncByte"), a.syncByte}};
}

QJsonObject ChainState::toJson() const
{
    QJsonObject o;
    o[QStringLiteral("modeCommands")] = modeCommands;
    o[QStringLiteral("programToggle")] = programToggle;
    o[QStringLiteral("moving")] = modeStateName(moving);
    o[QStringLiteral("animation")] = modeStateName(animation);
    o[QStringLiteral("static")] = modeStateName(statics);
    o[QStringLiteral("scrollRate")] = scrollRate;
    o[QStringLiteral("animationRate")] = animationRate;
    o[QStringLiteral("syncByte")] = syncByte;
    o[QStringLiteral("setupPicIds")] = setupPicIds;
    o[QStringLiteral("checkPicIds")] = checkPicIds;
    o[QStringLiteral("showSync")] = showSync;
    o[QStringLiteral("flagsCleared")] = flagsCleared;
    if (hasMoving)
        o[QStringLiteral("movingMessage")] =
            QJsonObject{{QStringLiteral("length"), movingLength},
                        {QStringLiteral("rate"), movingRate},
                        {QStringLiteral("message"), bytesJson(movingMessage)}};
    QJsonObject anims;
    if (hasAllAnimation)
        anims[QStringLiteral("all")] = animationJson(allAnimation);
    // Keys are display numbers as strings, next to "all"; with no animation the object is present
    // but empty.
    for (auto it = animations.cbegin(); it != animations.cend(); ++it)
        anims[QString::number(it.key())] = animationJson(it.value());
    o[QStringLiteral("animations")] = anims;
    // "chars" keeps the exact byte values, "text" the same bytes read as Latin-1.
    if (hasStatic)
        o[QStringLiteral("staticText")] =
            QJsonObject{{QStringLiteral("length"), staticLength},
                        {QStringLiteral("fixed"), staticFixed},
                        {QStringLiteral("chars"), bytesJson(staticText)},
                        {QStringLiteral("text"), QString::fromLatin1(staticText)}};
    o[QStringLiteral("faults")] = faults;
    o[QStringLiteral("answersSent")] = answersSent;
    o[QStringLiteral("answersDropped")] = answersDropped;
    o[QStringLiteral("lineOpen")] = lineOpen;
    return o;
}
