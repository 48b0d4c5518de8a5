#!/bin/sh
# dirshow at 1,000, 10,000 and 100,000 files beside QDir with the same name filter, sorted:
# each figure the median [min .. max] of the repetitions, and the ratio of the medians.
# The earlier rounds' figure, dirshow alone on folders of which a tenth match (bench/dirshow.sh
# now times the double-click on a folder instead). Usage: bench/dirshow-listing.sh BUILD_DIR [REPETITIONS]
set -e
BUILD=${1:-build-release}
REPS=${2:-11}
OUT=$(mktemp)
trap 'rm -f "$OUT"' EXIT
"$BUILD/bench/bench_dirshow" --benchmark_repetitions="$REPS" \
    --benchmark_report_aggregates_only=true --benchmark_out="$OUT" \
    --benchmark_out_format=json >/dev/null
python3 - "$OUT" "$REPS" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
fig = {}
for b in runs:
    name, n = b["run_name"].split("/")
    fig.setdefault((name, int(n)), {})[b["aggregate_name"]] = b["real_time"]
def show(name, n):
    f = fig[(name, n)]
    return "%.2f [%.2f .. %.2f]" % (f["median"], f["min"], f["max"])
print("dirshow, %s repetitions each, milliseconds: median [min .. max]; ratio of medians" % sys.argv[2])
for n in (1000, 10000, 100000):
    base = fig[("BM_QDirNameFilterSorted", n)]["median"]
    print("  %6d files, %5d listed:" % (n, n // 10))
    for name, what in (("BM_dirshowShownPainted", "dirshow, screen shown and painted"),
                       ("BM_dirshowHidden", "dirshow, screen hidden"),
                       ("BM_matchingFiles", "matchingFiles alone"),
                       ("BM_QDirNameFilterSorted", "QDir, same name filter, sorted")):
        print("    %-36s %-26s ratio %.2f" % (what, show(name, n), fig[(name, n)]["median"] / base))
PY
