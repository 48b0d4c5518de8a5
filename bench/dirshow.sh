#!/bin/sh
# The directory screen from a double-click on a folder's row to its file list painted, in the
# program's font, beside QDir::entryList with the same name filter, sorted, alternating in
# one run, at 1,000, 10,000 and 100,000 matching files; dirshow on the shown screen to its
# next paint and the listing alone as its parts. Prints the machine's load first: the
# figures are wall-clock times.
# Usage: bench/dirshow.sh BUILD_DIR [PAIRS] [FILES ...]
set -e
BUILD=${1:-build-release}
PAIRS=${2:-21}
[ $# -ge 2 ] && shift 2 || shift $#
echo "load: $(uptime | sed 's/.*load average: //')"
"$BUILD/bench/bench_dirshow_click" "$PAIRS" "$@" 2>/dev/null
