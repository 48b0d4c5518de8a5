/*
 * Works on plain values: a command goes through after, which returns a changed copy of the panel
 * state, and lookOf then derives a control's visibility, enabling and colour from that state and
 * the control's name. Nothing is kept between calls except the two fixed name lists. The run
 * list's order carries meaning, because lookOf turns a name's position into its pair and its role.
 */
#include "protocol/PanelModel.h"

namespace PanelModel {

bool pairOf(Command command, ModePair* pair, bool* start)
{
    switch (command) {
    case Command::MovingMode:
    case Command::StopMoving:
        *pair = ModePair::Moving;
        *start = command == Command::MovingMode;
        return true;
    case Command::AnimationMode:
    case Command::StopAnimate:
        *pair = ModePair::Animation;
        *start = command == Command::AnimationMode;
        return true;
    case Command::StaticMode:
    case Command::StopStatic:
        *pair = ModePair::Static;
        *start = command == Command::StaticMode;
        return true;
    default:
        // Both outputs stay unwritten here, so a caller may read them only after a true result, as
        // after does.
        return false;
    }
}

PanelState after(PanelState state, Command command)
{
    ModePair pair;
    bool start;
    if (command == Command::ProgramMode) {
        state.mode = PanelMode::Program;
        // Entering program mode also brings SendAnimate back; lookOf hides it while this flag is
        // false, even in program mode.
        state.sendAnimateShown = true;
    } else if (command == Command::RunMode) {
        state.mode = PanelMode::Run;
    } else if (pairOf(command, &pair, &start)) {
        state.pair(pair) = start ? PairState::Started : PairState::Stopped;
    }
    return state;
}

const QStringList& programGroup()
{
    static const QStringList names{"SendMessage", "SendAnimate", "SendAll2", "Label9",
                                   "ClearFlags",  "SetupPic",    "CheckID",  "SendText"};
    return names;
}

const QStringList& runGroup()
{
    static const QStringList names{"MovingMode",  "StopMoving", "AnimationMode",
                                   "StopAnimate", "StaticMode", "StopStatic"};
    return names;
}

static unsigned programColour(QStringView control)
{
    if (control == u"SendMessage" || control == u"SendAnimate" || control == u"Label9" ||
        control == u"SendText")
        return Colour::Yellow;
    if (control == u"SetupPic")
        return Colour::Green;
    return Colour::Cyan;
}

Look lookOf(const PanelState& state, QStringView control)
{
    if (programGroup().contains(control)) {
        bool shown = state.mode == PanelMode::Program;
        if (control == u"SendAnimate")
            shown = shown && state.sendAnimateShown;
        return {shown, true, programColour(control)};
    }
    const qsizetype run = runGroup().indexOf(control);
    if (run >= 0) {
        // Names stand as start, then stop, in the order of the state's pairs: StopAnimate at
        // position 3 gives pair 1 and, being odd, a stop.
        const PairState pair = state.pairs[static_cast<std::size_t>(run / 2)];
        const bool isStart = run % 2 == 0;
        // A started pair greys its start button and a stopped pair its stop button.
        const bool enabled = isStart ? pair != PairState::Started : pair != PairState::Stopped;
        return {state.mode == PanelMode::Run, enabled, enabled ? Colour::Cyan : Colour::LightGrey};
    }
    // ProgramMode, RunMode and ShowSync stand outside the groups.
    return {true, true, Colour::Green};
}

} // namespace PanelModel
