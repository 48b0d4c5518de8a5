#!/bin/sh
# Makes anim7.gif, the animated picture bench_picture_preview brings in: 7 frames of 480 x 360,
# a light disc moving over a dark ground. Needs ImageMagick's convert.
set -e
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
k=0
list=""
while [ "$k" -lt 7 ]; do
    x=$((60 + 60 * k))
    convert -size 480x360 xc:'#303030' -fill '#f0f0f0' \
        -draw "circle $x,180 $((x + 50)),180" "$tmp/f$k.gif"
    list="$list $tmp/f$k.gif"
    k=$((k + 1))
done
# shellcheck disable=SC2086 # the list is of our own names, without blanks
convert -delay 10 $list -loop 0 anim7.gif
