#!/bin/sh
# Makes the Debian package from a configured build folder and checks it without installing
# it: lintian's verdict, the files it holds, and each of its programs started from the package
# unpacked into a folder of its own. The machine's package database and installed files are
# never touched, and the check proves it: what the machine has of the package (a Lumora
# installed before included) is compared before and after.
#   sh scripts/package-check.sh BUILD_DIR
set -e
BUILD=${1:?usage: sh scripts/package-check.sh BUILD_DIR}
cd "$(dirname "$0")/.."
TOP=$(pwd)
case "$BUILD" in /*) ;; *) BUILD="$TOP/$BUILD" ;; esac

fail() {
    echo "package check: FAILED: $1"
    exit 1
}
command -v dpkg-deb >/dev/null 2>&1 || fail "dpkg-deb is missing (a Debian system is needed)"
command -v lintian >/dev/null 2>&1 || fail "lintian is missing: sh scripts/deps.sh installs it"

cmake --build "$BUILD" >/dev/null || fail "the build failed"
rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null) || fail "cpack could not make the package"
DEB=$(ls "$BUILD"/*.deb)
PKG=$(dpkg-deb -f "$DEB" Package)
VERSION=$(dpkg-deb -f "$DEB" Version)

# What the machine has of the package: its record in dpkg's database and the content of every
# file that record lists.
snapshot() {
    dpkg-query -s "$PKG" 2>&1 || true
    dpkg-query -L "$PKG" 2>/dev/null | while IFS= read -r f; do
        if [ -f "$f" ] && [ ! -L "$f" ]; then md5sum "$f"; else echo "$f"; fi
    done
}
# Outside the build folder: a program started from there would take the build's own modules.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
snapshot >"$WORK/before"

# lintian keeps caches in TMPDIR that it leaves there: they go with $WORK.
mkdir "$WORK/tmp"
TMPDIR="$WORK/tmp" lintian --fail-on error "$DEB" >"$WORK/lintian.txt" 2>&1 || {
    grep -v '^running with root' "$WORK/lintian.txt"
    fail "lintian reports errors in $(basename "$DEB")"
}

ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
for f in usr/share/applications/lumora.desktop usr/share/icons/hicolor/scalable/apps/lumora.svg \
    usr/share/lumora/NotesLumoraDIR.TXT usr/share/lumora/demo/LEDGraphHello.txt \
    usr/share/doc/lumora/copyright usr/share/doc/lumora/changelog.gz; do
    [ -e "$ROOT/$f" ] || fail "/$f is not in the package"
done
# The program loads its serial module from beside its own folder.
MODULE="$ROOT/usr/bin/../lib/lumora/lumora_qtserial.so"
[ -e "$MODULE" ] || fail "the serial line's module is not where the program looks for it"
if ldd "$MODULE" | grep -q 'not found'; then
    ldd "$MODULE"
    fail "the serial line's module needs libraries this machine lacks"
fi
EXEC=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$ROOT/usr/share/applications/lumora.desktop")
[ -x "$ROOT/usr/bin/$EXEC" ] || fail "the desktop entry starts '$EXEC', which the package lacks"
grep -q '^Icon=lumora$' "$ROOT/usr/share/applications/lumora.desktop" || fail "the desktop entry names another icon"

# Every program of the package names itself and the package's version.
PROGRAMS=0
for p in "$ROOT"/usr/bin/*; do
    name=$(basename "$p")
    said=$("$p" --version 2>&1) || fail "$name --version ended with an error: $said"
    [ "$said" = "$name $VERSION" ] || fail "$name --version says '$said', not '$name $VERSION'"
    PROGRAMS=$((PROGRAMS + 1))
done

# A real start, offscreen, in an empty folder: the first run writes its files and the notes
# before it greets the user, and the program must still be running (waiting on the welcome).
RUN="$WORK/run"
mkdir "$RUN"
(cd "$RUN" && QT_QPA_PLATFORM=offscreen timeout 5 "$ROOT/usr/bin/lumora" >"$WORK/out.txt" 2>&1) && rc=0 || rc=$?
[ "$rc" = 124 ] || { cat "$WORK/out.txt"; fail "the unpacked lumora ended with $rc instead of running"; }
for f in LumoraClear.sys LumoraSettings.sys NotesLumoraDIR.TXT; do
    [ -s "$RUN/$f" ] || fail "the unpacked lumora did not write $f on its first start"
done
cmp -s "$RUN/NotesLumoraDIR.TXT" "$ROOT/usr/share/lumora/NotesLumoraDIR.TXT" ||
    fail "the first start's notes are not the package's"

# The simulator's window, offscreen, for a moment.
QT_QPA_PLATFORM=offscreen timeout 2 "$ROOT/usr/bin/chain-sim" --window >/dev/null 2>&1 && rc=0 || rc=$?
[ "$rc" = 124 ] || fail "the unpacked chain-sim ended with $rc instead of running"

snapshot >"$WORK/after"
if ! cmp -s "$WORK/before" "$WORK/after"; then
    diff "$WORK/before" "$WORK/after" || true
    fail "the machine's $PKG package changed during the check"
fi
if dpkg-query -W -f='${Status}' "$PKG" 2>/dev/null | grep -q "install ok installed"; then
    KEPT="the installed $PKG $(dpkg-query -W -f='${Version}' "$PKG") is as it was"
else
    KEPT="$PKG is still not installed"
fi
echo "package check: $(basename "$DEB") passed (lintian, $PROGRAMS programs started unpacked; $KEPT)"
