#!/bin/sh
# Installs what is missing, builds Lumora and starts it in the demo start-up folder demo/,
# with the chain simulator's window attached as COM1, so every button can be tried
# without a chain on the desk.
set -e
cd "$(dirname "$0")/.."
TOP=$(pwd)
sh scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"

if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "Lumora is built, but this session has no graphical display (DISPLAY is not set)."
    echo "Start it from a desktop session, or under a virtual display:"
    echo "    xvfb-run -a sh scripts/run.sh"
    exit 2
fi

mkdir -p demo
cp -n docs/NotesLumoraDIR.TXT demo/ 2>/dev/null || true
# A sample moving message to load with DIR and send, so the chain has something to show.
cp -n docs/demo/* demo/ 2>/dev/null || true
cd demo
if [ -x "$TOP/build/tools/chain-sim/chain-sim" ]; then
    # A link left by an earlier run would look ready before the simulator has made its own.
    if [ -L "$TOP/demo/chain-pty" ]; then rm -f "$TOP/demo/chain-pty"; fi
    # What the chain decodes goes to chain-sim.log, one JSON line per command.
    "$TOP/build/tools/chain-sim/chain-sim" --link "$TOP/demo/chain-pty" --window \
        --log "$TOP/demo/chain-sim.log" &
    SIM=$!
    trap 'kill $SIM 2>/dev/null' EXIT INT TERM
    i=0
    while [ ! -e "$TOP/demo/chain-pty" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    printf 'COM1=%s\r\nCOM2=%s\r\n' "$TOP/demo/chain-pty" "$TOP/demo/chain-pty" > LumoraPorts.sys
fi
"$TOP/build/lumora"
