#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>

#include <array>

// One display mode of the chain as its start and stop bytes leave it.
enum class ModeState { Idle, Started, Stopped };

// The animation a display plays: 35 frame columns (bit r = row r, top row bit 0), the rate
// and the sync byte that closed its download.
struct Animation
{
    std::array<quint8, 35> columns{};
    int rateByte = 0;
    int syncByte = 8;
    qint64 receivedMs = 0;
};

// What the chain holds after the bytes it has decoded so far.
struct ChainState
{
    // Program mode and run mode are the same byte 20, so the chain cannot tell them apart:
    // the count says how many came, and the toggle assumes a chain that powers up in run
    // mode and flips on each one.
    int modeCommands = 0;
    bool programToggle = false;

    ModeState moving = ModeState::Idle;
    ModeState animation = ModeState::Idle;
    ModeState statics = ModeState::Idle;
    // Which of the three was started last (13, 14 or 15; 0 before any): what the window shows
    // when several are started at once.
    int lastStarted = 0;
    qint64 movingStartedMs = 0;
    qint64 animationStartedMs = 0;

    int scrollRate = -1; // -1 until a scroll rate or a moving message came
    int animationRate = -1;
    qint64 animationRateMs = 0; // when the animation rate command came
    int syncByte = -1;

    int setupPicIds = 0;
    int checkPicIds = 0;
    int showSync = 0;
    int flagsCleared = 0;

    // The moving message: its length byte, rate byte and message bytes (text codes below
    // 128, graphics codes from 128).
    bool hasMoving = false;
    int movingLength = 0;
    int movingRate = 0;
    QByteArray movingMessage;

    // Animations by display number 1 to 128; `allAnimation` is what address 255 sent, played
    // by every display without one of its own sent later.
    QMap<int, Animation> animations;
    bool hasAllAnimation = false;
    Animation allAnimation;

    // The static characters in text order, as they came.
    bool hasStatic = false;
    int staticLength = 0;
    int staticFixed = 0;
    QByteArray staticText;

    int faults = 0;
    int answersSent = 0;
    int answersDropped = 0;
    bool lineOpen = false;

    QJsonObject toJson() const;
};

QString modeStateName(ModeState s);
QJsonObject animationJson(const Animation& a);
