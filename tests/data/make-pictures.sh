#!/bin/sh
# Makes the small pictures the picture import tests read (kept in the repository; run again
# only to change them). Needs ImageMagick's convert and python3.
set -e
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Frame k of a 5 x 7 animation: black, with pixel column k mod 5 white, so frame k of the
# picture lights column k mod 5 of its frame at the usual threshold.
frames() {
    n=$1
    list=""
    k=0
    while [ "$k" -lt "$n" ]; do
        c=$((k % 5))
        convert -size 5x7 xc:black -fill white -draw "line $c,0 $c,6" "$tmp/f$k.gif"
        list="$list $tmp/f$k.gif"
        k=$((k + 1))
    done
    # shellcheck disable=SC2086 # the list is of our own names, without blanks
    convert -delay 10 $list -loop 0 "$2"
}
frames 1 anim1.gif
frames 3 anim3.gif
frames 9 anim9.gif
frames 500 anim500.gif

# 10 x 7: columns 0 to 4 opaque white, columns 5 to 9 white but fully transparent.
convert -size 10x7 xc:white -alpha set -region 5x7+5+0 -channel A -evaluate set 0 +channel \
    PNG32:transparent.png

# An animated picture cut in its third frame, and a PNG cut in its pixel data.
head -c "$(($(wc -c < anim9.gif) * 4 / 10))" anim9.gif > cut.gif
convert -size 64x64 plasma:fractal -seed 1 "$tmp/photo.png"
head -c "$(($(wc -c < "$tmp/photo.png") / 2))" "$tmp/photo.png" > cut.png

# PNGs written byte by byte: one whose header says 0 x 7 pixels, and one of 20000 x 20000
# black pixels at one bit each (its pixel data packs to about 50 kB).
python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def png(name, width, height, depth, colour, rows):
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0))
    z = zlib.compressobj(9)
    data = b"".join(z.compress(row) for row in rows) + z.flush()
    out += chunk(b"IDAT", data) + chunk(b"IEND", b"")
    open(name, "wb").write(out)
png("zerosize.png", 0, 7, 8, 0, [b"\x00"] * 7)
row = b"\x00" * (1 + 20000 // 8)
png("huge.png", 20000, 20000, 1, 0, (row for _ in range(20000)))
PY
