#!/bin/sh
# The package check on a machine where Lumora is installed: afterwards dpkg's record of it
# and its installed files are exactly as before. The machine is one of its own: a private
# mount namespace whose dpkg database and /usr are copy-on-write layers over the real ones,
# holding an earlier Lumora, so whatever the check did stays in the layers.
#   sh package_check_installed.sh BUILD_DIR SOURCE_DIR
BUILD=${1:?usage: package_check_installed.sh BUILD_DIR SOURCE_DIR}
TOP=${2:?usage: package_check_installed.sh BUILD_DIR SOURCE_DIR}
if [ "$(id -u)" != 0 ] || ! command -v unshare >/dev/null 2>&1; then
    echo "skipped: a private mount namespace needs root and unshare"
    exit 77
fi
for tool in dpkg-deb lintian; do
    command -v $tool >/dev/null 2>&1 || { echo "skipped: $tool is missing (sh scripts/deps.sh)"; exit 77; }
done
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT INT TERM
unshare --mount --propagation private sh -s "$BUILD" "$TOP" "$T" <<'INSIDE'
set -e
BUILD=$1 TOP=$2 T=$3
for d in dpkg usr; do mkdir -p "$T/$d-up" "$T/$d-work"; done
mount -t overlay overlay -o "lowerdir=/var/lib/dpkg,upperdir=$T/dpkg-up,workdir=$T/dpkg-work" /var/lib/dpkg
mount -t overlay overlay -o "lowerdir=/usr,upperdir=$T/usr-up,workdir=$T/usr-work" /usr

if ! dpkg-query -s lumora >/dev/null 2>&1; then
    # An earlier Lumora as dpkg would have left it: its record, its file list, its files.
    printf '\nPackage: lumora\nStatus: install ok installed\nPriority: optional\nSection: electronics\nInstalled-Size: 1\nMaintainer: Lumora developers <dev@lumora.invalid>\nArchitecture: amd64\nVersion: 0.0.1\nDescription: an earlier Lumora\n' >>/var/lib/dpkg/status
    mkdir -p /usr/share/doc/lumora
    printf '#!/bin/sh\necho lumora 0.0.1\n' >/usr/bin/lumora
    chmod 755 /usr/bin/lumora
    printf 'Earlier notes\r\n' >/usr/share/doc/lumora/NotesLumoraDIR.TXT
    printf '/.\n/usr\n/usr/bin\n/usr/bin/lumora\n/usr/share\n/usr/share/doc\n/usr/share/doc/lumora\n/usr/share/doc/lumora/NotesLumoraDIR.TXT\n' >/var/lib/dpkg/info/lumora.list
fi
state() {
    dpkg -s lumora
    dpkg -L lumora | while IFS= read -r f; do [ -f "$f" ] && md5sum "$f" || echo "$f"; done
}
state >"$T/before"
sh "$TOP/scripts/package-check.sh" "$BUILD" >"$T/check.txt" 2>&1 || { cat "$T/check.txt"; exit 1; }
cat "$T/check.txt"
state >"$T/after"
if ! cmp -s "$T/before" "$T/after"; then
    echo "FAILED: the installed lumora changed:"
    diff "$T/before" "$T/after"
    exit 1
fi
grep -q "the installed lumora .* is as it was" "$T/check.txt" ||
    { echo "FAILED: the check did not see the installed lumora"; exit 1; }
echo "the installed lumora and its files are as they were"
INSIDE
