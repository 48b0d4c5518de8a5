#!/bin/sh
# Start-up to the main screen's first paint, beside a window with one label and a bare
# window, each ended by the same method (bench/FirstPaint.h) and timed from outside, from
# process start to its end; peak memory (the process's own maximum resident size at the first
# paint) beside it. The three run in turn, so a drift of the machine's speed falls on all.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
# Prints each figure as median [min .. max] and the ratios taken run by run.
# Headless by default (QT_QPA_PLATFORM=offscreen, which still paints into its backing store);
# run under a display server with QT_QPA_PLATFORM=xcb, for example inside xvfb-run.
set -e
BUILD=${1:-build-release}
RUNS=${2:-21}
case $BUILD in /*) ;; *) BUILD=$PWD/$BUILD ;; esac
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cd "$DIR"
printf 'Lumora first loaded 05-27-2006 14:03:09\r\n' > LumoraClear.sys
printf '/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n' > LumoraSettings.sys
printf '%s\r\n' "$DIR" > LumoraHistory.sys
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
one() { # program name -> "microseconds kilobytes" of one run
    s=$(date +%s%N)
    kb=$("$BUILD/bench/bench_startup_$1" 2>/dev/null | awk '/^maxrss_kb/ {print $2}')
    e=$(date +%s%N)
    [ -n "$kb" ] || { echo "bench_startup_$1 did not reach its first paint" >&2; exit 1; }
    echo "$(( (e - s) / 1000 )) $kb"
}
"$BUILD/bench/bench_startup_lumora" >/dev/null 2>&1 || true # warm the file cache
i=0
: > runs.t
while [ "$i" -lt "$RUNS" ]; do
    l=$(one lumora) && t=$(one label) && b=$(one bare) || exit 1
    echo "$l $t $b" >> runs.t
    i=$((i + 1))
done
# Columns: lumora us, kb; label us, kb; bare us, kb.
stat() { # column expression -> "median [min .. max]"
    awk "{print $1}" runs.t | sort -g | awk -v f="$2" \
        '{a[NR]=$1} END {printf f " [" f " .. " f "]", a[int((NR+1)/2)], a[1], a[NR]}'
}
echo "start-up to the first paint, $RUNS runs each, platform $QT_QPA_PLATFORM; median [min .. max]"
echo "  time (ms):        lumora $(stat '$1/1000' %.1f), one-label window $(stat '$3/1000' %.1f), bare window $(stat '$5/1000' %.1f)"
echo "  peak memory (MB): lumora $(stat '$2/1024' %.1f), one-label window $(stat '$4/1024' %.1f), bare window $(stat '$6/1024' %.1f)"
echo "  ratio lumora / one-label window, run by run: time $(stat '$1/$3' %.2f) (goal at most 1.3), peak memory $(stat '$2/$4' %.2f) (goal at most 1.2)"
echo "  ratio lumora / bare window, run by run:      time $(stat '$1/$5' %.2f), peak memory $(stat '$2/$6' %.2f)"
