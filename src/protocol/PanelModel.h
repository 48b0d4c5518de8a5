#pragma once

#include "app/AppState.h"
#include "protocol/Commands.h"

#include <QStringList>
#include <QStringView>

#include <cstdint>

// The mode control panel as values: how the commands change it and how each of its
// controls then looks on every screen. The three screens show the one PanelState.
namespace PanelModel {

// The panel after a command; commands other than the mode commands leave it as it was.
PanelState after(PanelState state, Command command);

// The panel's colours as 0xRRGGBB, the values of the system's palette (widgets/Controls.h),
// which a QColor takes as they are.
namespace Colour {
inline constexpr unsigned Green = 0x00FF00;
inline constexpr unsigned Cyan = 0x00FFFF;
inline constexpr unsigned Yellow = 0xFFFF00;
inline constexpr unsigned LightGrey = 0xE0E0E0;
} // namespace Colour

struct Look
{
    bool shown;
    bool enabled;
    unsigned colour; // 0xRRGGBB
    friend bool operator==(const Look&, const Look&) = default;
};

// How the panel control of that objectName looks in the state.
Look lookOf(const PanelState& state, QStringView control);

// The controls of the program-mode group and of the run-mode group, all screens together.
const QStringList& programGroup();
const QStringList& runGroup();

// The mode pair that a start or stop button belongs to, and whether it is the start.
bool pairOf(Command command, ModePair* pair, bool* start);

} // namespace PanelModel
