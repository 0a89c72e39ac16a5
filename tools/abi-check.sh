#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Fails when libVantorel as the sources build it now would break a host built
# against the checked-in baseline abi/Vantorel.dump: an exported function
# removed or changed, a class layout, base or vtable changed, the record
# changed. Additions pass. The library is built with GCC and debug info, at
# -O0 so that where an argument lives is never mistaken for a change, in
# BUILD_DIR (default build/abi), so the dump never depends on the build a
# developer happens to have, nor on where the checkout lies.
# Exit status: 0 compatible, 1 incompatible, 3 no baseline yet, else error.
# Usage: tools/abi-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/abi}
dump=$build/Vantorel.dump
baseline=abi/Vantorel.dump

cmake -S . -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g -O0" -DCMAKE_CXX_COMPILER=g++ \
    -DVANTOREL_BUILD_TESTS=OFF -DVANTOREL_BUILD_EXAMPLES=OFF
cmake --build "$build" --target Vantorel
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -f "$dump"
# Only what the public headers declare counts.
abi-dumper "$build/lib/libVantorel.so" -o "$dump" -lver "$version" \
    -public-headers include >"$build/abi-dumper.log"

if [ ! -f "$baseline" ]; then
    echo "no baseline $baseline: record one with tools/abi-baseline.sh" >&2
    exit 3
fi
status=0
abi-compliance-checker -l Vantorel -binary -old "$baseline" -new "$dump" \
    -report-path "$build/abi-report.html" >"$build/abi-check.log" || status=$?
grep -E '^(Binary compatibility|Total)' "$build/abi-check.log" || cat "$build/abi-check.log"
if [ "$status" -eq 1 ]; then
    echo "libVantorel $version breaks binary compatibility with $baseline;" \
        "the report: $build/abi-report.html" >&2
fi
exit "$status"
