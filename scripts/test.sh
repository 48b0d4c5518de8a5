#!/bin/sh
# Installs what is missing, then builds and runs every test twice: a Release build with
# warnings as errors (whose Debian package is then checked, unpacked, never installed), and a
# Debug build under AddressSanitizer and UBSan. Builds and passing tests stay quiet: their
# output goes to a log in the build folder, shown when something fails. The last lines are one
# per build and one for the package check, "Release: N passed, N failed" and so on; the
# command ends with a non-zero status when anything failed.
cd "$(dirname "$0")/.." || exit 1
sh scripts/deps.sh || exit 1
JOBS=$(nproc 2>/dev/null || echo 2)
SUMMARY=""
FAILED=0

note() {
    SUMMARY="$SUMMARY$1
"
}

# Runs a step with its output in a log; on failure shows the log's end and says where it is.
quietly() {
    log=$1
    shift
    if "$@" >"$log" 2>&1; then
        return 0
    fi
    tail -n 60 "$log"
    echo "(the whole output: $log)"
    return 1
}

# Configures, builds and tests one build folder; notes "NAME: N passed, N failed".
suite() {
    name=$1
    dir=$2
    shift 2
    mkdir -p "$dir"
    echo "$name: building in $dir ..."
    if ! quietly "$dir/configure.log" cmake -S . -B "$dir" -G Ninja "$@" ||
        ! quietly "$dir/build.log" cmake --build "$dir" -j "$JOBS"; then
        note "$name: the build failed (see $dir/build.log)"
        FAILED=1
        return 1
    fi
    echo "$name: testing ..."
    ctest --test-dir "$dir" --output-on-failure -j "$JOBS" >"$dir/test.log" 2>&1 && ok=1 || ok=0
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$dir/test.log" | tail -n 1)
    failed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed.*/\1/p' "$dir/test.log" | tail -n 1)
    skipped=$(grep -c ' (Skipped)$' "$dir/test.log")
    if [ -z "$total" ] || [ -z "$failed" ]; then
        tail -n 60 "$dir/test.log"
        note "$name: the tests did not run (see $dir/test.log)"
        FAILED=1
        return 1
    fi
    if [ "$ok" = 0 ] || [ "$failed" != 0 ]; then
        # ctest's own account of the failures: each failed test's output and the list.
        grep -v '^ *Start \|Test *#[0-9]*: .* Passed' "$dir/test.log" | tail -n 200
        FAILED=1
    fi
    line="$name: $((total - failed - skipped)) passed, $failed failed"
    [ "$skipped" = 0 ] || line="$line, $skipped skipped"
    note "$line"
}

if suite Release build-release -DCMAKE_BUILD_TYPE=Release -DLUMORA_WERROR=ON; then
    # The Debian package of the Release build: checked, and started from the unpacked package.
    echo "Package check: making and checking the package ..."
    if sh scripts/package-check.sh build-release >build-release/package-check.log 2>&1; then
        tail -n 1 build-release/package-check.log
        note "Package check: 1 passed, 0 failed"
    else
        cat build-release/package-check.log
        note "Package check: 0 passed, 1 failed"
        FAILED=1
    fi
else
    note "Package check: not run, as the Release build failed"
fi

# Line tables (-g1) are all a sanitizer report needs to name file and line; full debug
# information made this build a fifth slower and twice as large.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
suite Sanitizer build-asan -DCMAKE_BUILD_TYPE=Debug -DLUMORA_WERROR=ON \
    -DLUMORA_SANITIZE=ON -DLUMORA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1

printf '%s' "$SUMMARY"
exit "$FAILED"
