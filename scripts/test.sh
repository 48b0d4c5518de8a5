#!/bin/sh
# Installs what is missing, then builds and runs every test twice: a Release build with
# warnings as errors (whose Debian package is then installed and started), and a Debug build
# under AddressSanitizer and UBSan.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
JOBS=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_WERROR=ON
cmake --build build-release -j "$JOBS"
ctest --test-dir build-release --output-on-failure -j "$JOBS"
# The Debian package of the Release build: installed, started offscreen, removed again.
sh scripts/package-check.sh build-release

# Line tables (-g1) are all a sanitizer report needs to name file and line; full debug
# information made this build a fifth slower and twice as large.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_WERROR=ON \
    -DLUMORA_SANITIZE=ON -DLUMORA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$JOBS"
