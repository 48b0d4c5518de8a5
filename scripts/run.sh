#!/bin/sh
# Installs what is missing, builds Lumora and starts it in the demo start-up folder demo/,
# with the chain simulator's window attached as COM1, so every button can be tried
# without a chain on the desk.
set -e
cd "$(dirname "$0")/.."
TOP=$(pwd)
DEMO="$TOP/demo"
sh scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target lumora chain-sim

if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "Lumora is built, but this session has no graphical display (DISPLAY is not set)."
    echo "Start it from a desktop session, or under a virtual display:"
    echo "    xvfb-run -a sh scripts/run.sh"
    exit 2
fi

mkdir -p "$DEMO"
# One run at a time in demo/: a second one would replace the first's link and port map and
# share its log. The lock is held by this shell alone (the programs get no copy of it), so
# it ends with the run, also when the run is killed.
exec 9>>"$DEMO/.run.lock"
if ! flock -n 9; then
    echo "Lumora is already running from $DEMO (started by the run command whose process id"
    echo "is $(cat "$DEMO/.run.lock" 2>/dev/null))."
    echo "Close that Lumora first (Final Exit); two runs in one folder would share the"
    echo "simulator's link and port map. Nothing was changed."
    exit 3
fi
echo "$$" >"$DEMO/.run.lock"

# What the two programs need from the session, and nothing that outlives them. Without a
# session bus, Qt has dbus-launch start a bus for each program, which stays running after it;
# the run has them start none. Without a runtime folder Qt says so at each start; the run
# gives them a private one (mode 700), removed at its end.
SIM=""
RUNTIME=""
cleanup() {
    if [ -n "$SIM" ]; then
        kill "$SIM" 2>/dev/null
        wait "$SIM" 2>/dev/null
        SIM=""
    fi
    if [ -n "$RUNTIME" ]; then
        rm -rf "$RUNTIME"
        RUNTIME=""
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# A user session's bus at its standard place is found without the variable.
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ] && ! [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
    DBUS_SESSION_BUS_ADDRESS=disabled:
    export DBUS_SESSION_BUS_ADDRESS
fi
if [ -z "$XDG_RUNTIME_DIR" ]; then
    RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/lumora-runtime.XXXXXX")
    XDG_RUNTIME_DIR=$RUNTIME
    export XDG_RUNTIME_DIR
fi

FIRST_START=0
[ -e "$DEMO/LumoraClear.sys" ] || FIRST_START=1
cp -n docs/NotesLumoraDIR.TXT "$DEMO/" 2>/dev/null || true
# A sample moving message to load with DIR and send, so the chain has something to show.
cp -n docs/demo/* "$DEMO/" 2>/dev/null || true
cd "$DEMO"

echo "Lumora starts in the folder $DEMO (its settings files and the demo message are there)."
if [ "$FIRST_START" = 1 ]; then
    echo "This is Lumora's first start there: it greets you, and its directory screen opens at"
    echo "the root folder /. Double-click your way down the folder list to the folder above."
    echo "From the next start on, the directory screen's History box offers that folder."
fi

if [ -x "$TOP/build/tools/chain-sim/chain-sim" ]; then
    # A link left by an earlier run would look ready before the simulator has made its own.
    if [ -L "$DEMO/chain-pty" ]; then rm -f "$DEMO/chain-pty"; fi
    # What the chain decodes goes to chain-sim.log, one JSON line per command.
    # Its window goes to the right edge of the screen: beside Lumora's main screen once
    # that is moved to the left edge, which is where both fit on a screen 1280 x 800.
    # Its rows hold as many displays as a row of Lumora's static screen (the Columns option,
    # line 2 of the settings file; 16 on a first start), so static text reads the same in
    # both. A column count changed in Lumora reaches the simulator at the next run.
    COLUMNS=16
    if [ -r "$DEMO/LumoraSettings.sys" ]; then
        c=$(sed -n '2{s/[^0-9]//g;p;q}' "$DEMO/LumoraSettings.sys")
        case "$c" in 8 | 12 | 16 | 20 | 24) COLUMNS=$c ;; esac
    fi
    "$TOP/build/tools/chain-sim/chain-sim" --link "$DEMO/chain-pty" --window \
        --geometry 300x760-0+0 --columns "$COLUMNS" --log "$DEMO/chain-sim.log" 9>&- &
    SIM=$!
    i=0
    while [ ! -e "$DEMO/chain-pty" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    printf 'COM1=%s\r\nCOM2=%s\r\n' "$DEMO/chain-pty" "$DEMO/chain-pty" >LumoraPorts.sys
    echo "The simulator's window is at the right edge of the screen. Lumora's main screen"
    echo "opens in the middle: on a screen narrower than 1600 pixels drag it to the left edge"
    echo "to see both side by side."
fi
"$TOP/build/lumora" 9>&-
