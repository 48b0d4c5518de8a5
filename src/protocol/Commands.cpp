/*
 * Holds the table of short commands and builds from it the bytes to send. commandInfo looks a
 * command up, commandBytes adds the sync state or a rate value to what its row holds, and
 * rateValue turns a rate box's text into such a value, meaningful only when fits is true.
 */
#include "protocol/Commands.h"

#include "platform/TextIO.h"

#include <cmath>

namespace {

using Line = ScreenConfirmation::Line;

// The confirmation columns: the main screen's line always takes the caption; the animation
// and static screens' lines as given.
PerScreen<ScreenConfirmation> confirmed(ScreenConfirmation animation, ScreenConfirmation statics)
{
    // An empty text makes confirmationOn fall back to the command's own confirmation, so that is
    // what the main screen's line reads for every command.
    return {{Line::CaptionOnly, {}}, std::move(animation), std::move(statics)};
}

const ScreenConfirmation None{};
const ScreenConfirmation Shown{Line::Shown, {}};
const ScreenConfirmation CaptionOnly{Line::CaptionOnly, {}};

} // namespace

const QList<CommandInfo>& allCommands()
{
    // Built once at the first call and kept from then on, so references to its rows stay valid.
    // Program Mode and Run Mode share byte 20: a row can be told by its Command, not by its byte.
    // Byte 9 must stay unused, as SyncOn sends it as 8 + 1 with the box ticked.
    static const QList<CommandInfo> table{
        {Command::SetupPic, "SetupPic", " Setup  PIC IDs", 1, true, "Setup sent to PICs",
         confirmed({Line::Shown, "PIC IDs set up"}, None)},
        {Command::ClearFlags, "ClearFlags", "Clear Flags", 5, false, "Anim/Static flags cleared",
         confirmed(Shown, Shown)},
        {Command::SyncOn, "SyncOn", " Send", 8, false, "Sync sent", confirmed(Shown, None)},
        {Command::SendRate, "SendRate", " Send Rate", 11, false, "Rate sent",
         confirmed(Shown, None)},
        {Command::SendScrollRate, "SendScrollRate", "Send Scroll Rate", 12, true,
         "Moving scroll rate send", confirmed(None, None)},
        {Command::MovingMode, "MovingMode", "Moving Mode", 13, false, "Moving Message Mode sent",
         confirmed(Shown, Shown)},
        {Command::AnimationMode, "AnimationMode", "Animate Mode", 14, false, "Animation Mode sent",
         confirmed(Shown, Shown)},
        {Command::StaticMode, "StaticMode", "Static Mode", 15, false, "Static Message Mode sent",
         confirmed(Shown, Shown)},
        {Command::StopMoving, "StopMoving", "Stop Moving", 16, true, "Moving message stopped",
         confirmed(Shown, CaptionOnly)},
        {Command::CheckID, "CheckID", " Check PIC IDs", 17, true, "IDs sent to PICs",
         confirmed(None, None)},
        {Command::StopAnimate, "StopAnimate", "Stop Animate", 18, true, "Animation mode stopped",
         confirmed({Line::Shown, "Animate mode stopped"},
                   {Line::CaptionOnly, "Animate mode stopped"})},
        {Command::StopStatic, "StopStatic", " Stop Static", 19, true, "Static mode stopped",
         confirmed(Shown, CaptionOnly)},
        {Command::ProgramMode, "ProgramMode", "Program Mode", 20, true, "Now in Program Mode",
         confirmed(None, None)},
        {Command::RunMode, "RunMode", "Run Mode", 20, true, "Now in Run Mode",
         confirmed(None, None)},
        {Command::ShowSync, "ShowSync", "Show Sync", 23, true, "Show sync sent",
         confirmed(None, None)},
    };
    return table;
}

const CommandInfo& commandInfo(Command command)
{
    for (const CommandInfo& info : allCommands())
        if (info.command == command)
            return info;
    // Each enumerator needs a row in the table; getting here for one without is undefined
    // behaviour, not a reported error.
    Q_UNREACHABLE();
}

QList<WireByte> commandBytes(Command command, std::uint8_t value)
{
    const CommandInfo& info = commandInfo(command);
    switch (command) {
    case Command::SyncOn:
        // Any nonzero value counts as ticked, so the byte is 8 or 9.
        return {{static_cast<std::uint8_t>(info.byte + (value ? 1 : 0)), false}};
    case Command::SendRate:
    case Command::SendScrollRate:
        // The value shares the command's answered flag: scroll rate 40 goes out as 12, 40, both
        // answered, while rate 40 goes out as 11, 40 with no answer awaited.
        return {{info.byte, info.answered}, {value, info.answered}};
    default:
        return {{info.byte, info.answered}};
    }
}

bool isModeCommand(Command command)
{
    switch (command) {
    case Command::ProgramMode:
    case Command::RunMode:
    case Command::MovingMode:
    case Command::AnimationMode:
    case Command::StaticMode:
    case Command::StopMoving:
    case Command::StopAnimate:
    case Command::StopStatic:
        return true;
    default:
        return false;
    }
}

RateValue rateValue(QStringView text)
{
    const double number = leadingNumber(text);
    // Checked before rounding, so a huge number never reaches the integer conversion.
    if (!(number >= -0.5 && number <= 255.5))
        return {0, false, number};
    // The bounds above let through halves that may still round into range: -0.5 becomes 0 and
    // fits, 255.5 becomes 256 and does not, hence the second check.
    const long long value = roundHalfEven(number);
    const bool fits = value >= 0 && value <= 255;
    return {fits ? value : 0, fits, number};
}
