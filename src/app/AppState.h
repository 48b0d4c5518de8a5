#pragma once

#include "app/Screen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The start values of the grid columns and the display count; the chain has at most 128
// displays.
constexpr int DefaultGridColumns = 16;
constexpr int MaxDisplays = 128;

// What SelectedPath holds while no file is chosen; every file operation tests for it.
inline const QString NoFileSelectedYet = QStringLiteral("No File Selected Yet");

// The mode control panel, one state for the three editor screens.
enum class PanelMode { Neutral, Program, Run };
enum class PairState { Idle, Started, Stopped };
enum class ModePair { Moving = 0, Animation = 1, Static = 2 };

struct PanelState
{
    PanelMode mode = PanelMode::Neutral;
    std::array<PairState, 3> pairs{PairState::Idle, PairState::Idle, PairState::Idle};
    // Send Animate leaves the program-mode group after a download until the next Program Mode.
    bool sendAnimateShown = true;
    // The display that the animation screen's Label9 names after "PIC ": 1 from start-up,
    // then the address of the last animation download; -1 while it names none.
    int picLabel = -1;

    PairState& pair(ModePair p) { return pairs[static_cast<std::size_t>(p)]; }
    PairState pair(ModePair p) const { return pairs[static_cast<std::size_t>(p)]; }
};

// The one program-wide record. Every screen reads and writes it; none keeps a copy.
struct AppState
{
    QString DefaultPath;
    QString DefaultDrive;
    int GridColumns = DefaultGridColumns;
    double DisplayCount = MaxDisplays;
    std::int16_t ComPort = 1;
    Screen ActiveScreen = Screen::Main;
    // The editor the directory screen last served; none before its first DIR.
    std::optional<Screen> LastDirScreen;
    QString ActionText;
    // The one flag the screens show and the send prompt tests: set by any edit, cleared by
    // any editor's Save File and by every DIR button. Whether an editor's edits are written
    // is its document's to say (EditorDocument::holdsChanges).
    int DataChanged = 0;

    PerScreen<QString> SelectedPath{NoFileSelectedYet, NoFileSelectedYet, NoFileSelectedYet};
    PerScreen<QString> SelectedName;
    PerScreen<QString> ScreenFolder;
    // Length of the chosen file less 2, as text; empty until a file is chosen.
    PerScreen<QString> SelectedBytes;

    static constexpr int HistoryCapacity = 20;
    // The folders in use, at most HistoryCapacity, in the order they came.
    QStringList FolderHistory;
    // When each history entry was last used in this run (0: not yet, as read from the file),
    // counted by HistoryUses, beside FolderHistory (an entry without one counts as 0); a full
    // history gives up the entry used longest ago.
    QList<std::uint64_t> FolderHistoryUsed;
    std::uint64_t HistoryUses = 0;

    QString FilePattern;
    int SelectedDisplay = 1;

    std::array<std::uint8_t, 35> AnimColumnBytes{};
    QString StaticText;

    PanelState Panel;
    // True while an exchange with the chain runs; no second one may start until it ends.
    bool LinkBusy = false;
    // While the start-up runs: the last failure to write a kept file that was reported (which
    // file or the whole start-up folder, and the number). The start-up writes the marker and
    // the settings more than once; the same failure again is not reported again until a kept
    // file has been written. Empty outside the start-up, where every failure is reported.
    bool StartingUp = false;
    QString KeptFileFailureReported;
};
