#!/bin/sh
# Installs what building, testing and running Lumora needs on Debian, when it is missing.
# "sh scripts/deps.sh run" adds what the run command's program uses at run time,
# "sh scripts/deps.sh pictures" what makes the test pictures again and
# "sh scripts/deps.sh screenshot" what makes the README's picture.
set -e
# libgl-dev: the OpenGL headers that Qt's Gui package asks for; libbenchmark-dev: bench/;
# xvfb and xauth: xvfb-run, for a start without a display; lintian: Debian's checker of the
# package that the test command makes.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libgl-dev libbenchmark-dev \
xvfb xauth lintian"
# xdg-utils: xdg-open, which opens files in the desktop's text editor for View File, NOTES
# and Make File.
if [ "$1" = "run" ]; then
    PACKAGES="$PACKAGES xdg-utils"
fi
# "sh scripts/deps.sh screenshot": what scripts/screenshot.sh drives the programs with.
if [ "$1" = "screenshot" ]; then
    PACKAGES="$PACKAGES openbox xdotool imagemagick"
fi
# imagemagick: convert, which made the pictures the tests and benchmarks read (kept in the
# repository; tests/data/make-pictures.sh and bench/data/make-anim7.sh make them again).
if [ "$1" = "pictures" ]; then
    PACKAGES="$PACKAGES imagemagick"
fi
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
