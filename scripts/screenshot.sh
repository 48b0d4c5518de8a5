#!/bin/sh
# Makes the README's picture, docs/lumora-and-simulator.png: Lumora's main screen at the
# left edge of a 1280 x 800 screen beside the chain simulator, after the README's first try
# (the demo message loaded with DIR, sent, and scrolling in Moving Mode). It runs under a
# virtual display with a window manager (openbox) and clicks with xdotool where the buttons
# are at that size; after a change of the main screen's layout, check the picture.
#   sh scripts/deps.sh screenshot && sh scripts/screenshot.sh [BUILD_DIR]
set -e
if [ "$1" != "--inside" ]; then
    cd "$(dirname "$0")/.."
    TOP=$(pwd)
    BUILD=${1:-build-release}
    case "$BUILD" in /*) ;; *) BUILD="$TOP/$BUILD" ;; esac
    for tool in xvfb-run openbox xdotool import; do
        command -v $tool >/dev/null 2>&1 || { echo "$tool is missing: sh scripts/deps.sh screenshot"; exit 1; }
    done
    [ -x "$BUILD/lumora" ] && [ -x "$BUILD/tools/chain-sim/chain-sim" ] ||
        { echo "build Lumora first: cmake --build $BUILD"; exit 1; }
    exec xvfb-run -a -s "-screen 0 1280x800x24" sh "$0" --inside "$BUILD" "$TOP"
fi
BUILD=$2
TOP=$3
F=$(mktemp -d)
WM="" SIM="" APP=""
trap 'kill $APP $SIM $WM 2>/dev/null; rm -rf "$F"' EXIT
# A start-up folder that has had its first run, with the demo folder in its history.
cp "$TOP"/docs/demo/* "$TOP/docs/NotesLumoraDIR.TXT" "$F/"
printf 'Lumora first loaded 12-30-2026 12:00:00\r\n' >"$F/LumoraClear.sys"
printf '/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n' >"$F/LumoraSettings.sys"
printf '%s\r\n' "$F" >"$F/LumoraHistory.sys"
cd "$F"
export DBUS_SESSION_BUS_ADDRESS=disabled:
openbox >/dev/null 2>&1 &
WM=$!
sleep 1
"$BUILD/tools/chain-sim/chain-sim" --link "$F/chain-pty" --window --geometry 300x760-0+0 \
    --columns 16 --log "$F/chain-sim.log" >/dev/null 2>&1 &
SIM=$!
i=0
while [ ! -e "$F/chain-pty" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
printf 'COM1=%s\r\nCOM2=%s\r\n' "$F/chain-pty" "$F/chain-pty" >"$F/LumoraPorts.sys"
"$BUILD/lumora" >/dev/null 2>&1 &
APP=$!
sleep 3
xdotool windowmove "$(xdotool search --name 'Lumora Graphics' | head -1)" 0 0
sleep 1
click() {
    xdotool mousemove "$1" "$2" click ${3:-1}
    sleep "${4:-1}"
}
click 635 500                          # DIR
xdotool mousemove 714 251 click --repeat 2 --delay 100 1 # LEDGraphHello.txt
sleep 1
click 858 49                           # Program Mode
click 807 77 1 3                       # Send Moving
xdotool key Return                     # OK on the message that follows
sleep 1
click 858 177                          # Run Mode
click 908 205 1 6                      # Moving Mode, and let it scroll
import -window root "$TOP/docs/lumora-and-simulator.png"
echo "wrote docs/lumora-and-simulator.png"
