#!/bin/sh
# Makes the Debian package from a configured build folder, installs it with dpkg -i, checks
# what it installed and starts the installed program, then removes the package again.
#   sh scripts/package-check.sh BUILD_DIR
set -e
BUILD=${1:?usage: sh scripts/package-check.sh BUILD_DIR}
cd "$(dirname "$0")/.."
TOP=$(pwd)
case "$BUILD" in /*) ;; *) BUILD="$TOP/$BUILD" ;; esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        SUDO="sudo"
    else
        echo "package check: skipped (installing a package needs root or sudo without a password)"
        exit 0
    fi
fi

cmake --build "$BUILD" --target lumora chain-sim
rm -f "$BUILD"/lumora_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls "$BUILD"/lumora_*.deb)
echo "package check: built $(basename "$DEB")"

# An older lumora installed by hand would hide what this package does.
if dpkg-query -W -f='${Status}' lumora 2>/dev/null | grep -q "install ok installed"; then
    echo "package check: lumora is already installed on this machine; it is replaced and removed"
fi
$SUDO dpkg -i "$DEB" >/dev/null
trap '$SUDO dpkg -r lumora >/dev/null 2>&1 || true' EXIT

fail() {
    echo "package check: FAILED: $1"
    exit 1
}
for f in /usr/bin/lumora /usr/bin/chain-sim /usr/share/applications/lumora.desktop \
    /usr/share/icons/hicolor/scalable/apps/lumora.svg /usr/share/doc/lumora/NotesLumoraDIR.TXT \
    /usr/share/doc/lumora/demo/LEDGraphHello.txt; do
    [ -e "$f" ] || fail "$f was not installed"
done
dpkg -L lumora | grep -q '/lumora/lumora_qtserial.so$' || fail "the serial line's module was not installed"
grep -q '^Exec=lumora$' /usr/share/applications/lumora.desktop || fail "the desktop entry does not start lumora"
grep -q '^Icon=lumora$' /usr/share/applications/lumora.desktop || fail "the desktop entry names another icon"

VERSION=$(/usr/bin/lumora --version) || fail "lumora --version"
[ "$VERSION" = "lumora $(dpkg-query -W -f='${Version}' lumora)" ] || fail "lumora --version says '$VERSION'"
/usr/bin/chain-sim --version >/dev/null || fail "chain-sim --version"

# A real start, offscreen, in an empty folder: the first run writes its files before it
# greets the user, and the program must still be running (waiting on the welcome) after it.
RUN=$(mktemp -d)
(cd "$RUN" && QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/lumora >"$RUN/out.txt" 2>&1) && rc=0 || rc=$?
[ "$rc" = 124 ] || { cat "$RUN/out.txt"; fail "the installed lumora ended with $rc instead of running"; }
for f in LumoraClear.sys LumoraSettings.sys; do
    [ -s "$RUN/$f" ] || fail "the installed lumora did not write $f on its first start"
done
rm -rf "$RUN"

# The simulator's window, offscreen, for a moment.
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/chain-sim --window >/dev/null 2>&1 && rc=0 || rc=$?
[ "$rc" = 124 ] || fail "the installed chain-sim ended with $rc instead of running"

echo "package check: $(basename "$DEB") installs, starts and is removed again"
