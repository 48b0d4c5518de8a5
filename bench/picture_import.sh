#!/bin/sh
# Picture import as the user meets it (bench/picture_import.cpp): the preview's update after a
# threshold or offset step, and the peak memory of bringing in a 20000 x 20000 PNG (and, for
# scale, the 4000 x 3000 photograph and an 8000 x 6000 PNG) against the program at rest, each
# in a process of its own.
# Usage: bench/picture_import.sh BUILD_DIR [RUNS]
# Headless by default; run inside xvfb-run with QT_QPA_PLATFORM=xcb for a display server.
set -e
BUILD=${1:-build-release}
RUNS=${2:-51}
SRC=$(cd "$(dirname "$0")/.." && pwd)
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
B="$BUILD/bench/bench_picture_import"
"$B" make "$DIR"
"$B" preview "$DIR" "$RUNS" 2>/dev/null
for f in "$SRC/tests/data/huge.png" "$DIR/photo.jpg" "$DIR/photo.png" "$DIR/photo8k.png"; do
    "$B" memory "$f" 2>/dev/null
done
