#pragma once

#include "app/Screen.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>

// The short commands that the panel and command buttons send to the display chain.
enum class Command {
    SetupPic,
    ClearFlags,
    SyncOn,
    SendRate,
    SendScrollRate,
    MovingMode,
    AnimationMode,
    StaticMode,
    StopMoving,
    CheckID,
    StopAnimate,
    StopStatic,
    ProgramMode,
    RunMode,
    ShowSync,
};

// What one screen's SendConfirm does once a command from that screen's panel went out.
struct ScreenConfirmation
{
    enum class Line {
        Untouched,   // the screen confirms nothing (the main screen's line may)
        CaptionOnly, // the caption changes; the line stays shown or hidden as it was
        Shown,       // the caption changes and the line is shown
    };
    Line line = Line::Untouched;
    QString text; // empty: the command's confirmation
};

struct CommandInfo
{
    Command command;
    QString name;         // the button's objectName
    QString caption;      // the main screen's caption
    std::uint8_t byte;    // the command byte (the sync setting adds the Sync box to it)
    bool answered;        // one Receive after every byte sent
    QString confirmation; // what the sending screen's SendConfirm then reads
    // How each screen confirms the command; a command from the animation or static screen's
    // panel runs the main screen's handler first, which confirms on the main screen.
    PerScreen<ScreenConfirmation> confirmations;

    // The text that a screen's SendConfirm then reads.
    QString confirmationOn(Screen screen) const
    {
        const QString& own = confirmations[screen].text;
        return own.isEmpty() ? confirmation : own;
    }
};

// Every short command, in the order of its command byte.
const QList<CommandInfo>& allCommands();
const CommandInfo& commandInfo(Command command);

// One byte on the wire and whether one Receive follows it.
struct WireByte
{
    std::uint8_t byte;
    bool answered;
    friend bool operator==(const WireByte&, const WireByte&) = default;
};

// The bytes of a short command: the command byte, and for the two rates their value byte.
// `value` is the rate for the rates and the state of the Sync box (0 or 1) for SyncOn.
QList<WireByte> commandBytes(Command command, std::uint8_t value = 0);

// Program Mode, Run Mode, the three modes and the three stops change the panel first.
bool isModeCommand(Command command);

// The value byte of a rate box: its leading number, a half going to the even neighbour.
// `fits` is false when that number lies outside 0 to 255 and cannot travel in one byte.
struct RateValue
{
    long long value; // the byte's value when it fits
    bool fits;
    double number; // the leading number as read, for telling the user
};
RateValue rateValue(QStringView text);
