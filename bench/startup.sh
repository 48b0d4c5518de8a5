#!/bin/sh
# Time from process start to the main screen shown, beside a bare Qt window, in one run.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -e
BUILD=${1:-build-release}
RUNS=${2:-21}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cd "$DIR"
printf 'Lumora first loaded 05-27-2006 14:03:09\r\n' > LumoraClear.sys
printf '/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n' > LumoraSettings.sys
printf '%s\r\n' "$DIR" > LumoraHistory.sys
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
LUMORA="$OLDPWD/$BUILD/bench/bench_startup_lumora"
BARE="$OLDPWD/$BUILD/bench/bench_startup_bare"
LABEL="$OLDPWD/$BUILD/bench/bench_startup_label"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
: > lumora.t; : > bare.t; : > label.t
i=0
while [ $i -lt "$RUNS" ]; do
    for p in LUMORA BARE LABEL; do
        eval exe=\$$p
        s=$(date +%s%N); "$exe" >/dev/null 2>&1; e=$(date +%s%N)
        echo $(( (e - s) / 1000 )) >> "$(echo $p | tr A-Z a-z).t"
    done
    i=$((i + 1))
done
L=$(median < lumora.t); B=$(median < bare.t); T=$(median < label.t)
echo "start-up to main screen shown, median of $RUNS (microseconds): lumora $L," \
    "bare window $B, window with one label $T"
awk -v l="$L" -v b="$B" -v t="$T" \
    'BEGIN { printf "ratio lumora / bare: %.2f, lumora / label window: %.2f\n", l / b, l / t }'
