#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Fails when a library as the sources build it now would break a host built
# against its checked-in baseline: libVantorel against abi/Vantorel.dump,
# the EDL companion libVantorelEdl against abi/VantorelEdl.dump, the .otio
# companion libVantorelOtio against abi/VantorelOtio.dump. An exported
# function removed or changed, a class layout, base or vtable changed, a
# record changed: each breaks. Additions pass. The libraries are built with
# GCC and debug info, at -O0 so that where an argument lives is never
# mistaken for a change, in BUILD_DIR (default build/abi), so the dumps
# never depend on the build a developer happens to have, nor on where the
# checkout lies.
# Exit status: 0 compatible, 1 incompatible, 3 a baseline missing, else
# error; with both, the worst (1 before 3).
# Usage: tools/abi-check.sh [BUILD_DIR [LIBRARY...]]   (LIBRARY: Vantorel, VantorelEdl, VantorelOtio)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/abi}
shift || true
libraries=("$@")

cmake -S . -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g -O0" -DCMAKE_CXX_COMPILER=g++ \
    -DVANTOREL_BUILD_TESTS=OFF -DVANTOREL_BUILD_EXAMPLES=OFF -DVANTOREL_BUILD_TOOLS=OFF \
    -DVANTOREL_BUILD_DOCS=OFF
# By default every library the build makes: the build itself says whether
# it has the .otio companion, which it leaves out where RapidJSON is missing.
if [ "${#libraries[@]}" -eq 0 ]; then
    libraries=(Vantorel VantorelEdl)
    if ninja -C "$build" -t query VantorelOtio >/dev/null 2>&1; then
        libraries+=(VantorelOtio)
    else
        echo "libVantorelOtio: not built (no RapidJSON): not checked"
    fi
fi
cmake --build "$build" --target "${libraries[@]}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

worst=0
for library in "${libraries[@]}"; do
    dump=$build/$library.dump
    baseline=abi/$library.dump
    rm -f "$dump"
    # Only what the public headers declare counts.
    abi-dumper "$build/lib/lib$library.so" -o "$dump" -lver "$version" \
        -public-headers include >"$build/$library.abi-dumper.log"
    if [ ! -f "$baseline" ]; then
        echo "lib$library: no baseline $baseline: record one with tools/abi-baseline.sh" >&2
        [ "$worst" -eq 1 ] || worst=3
        continue
    fi
    status=0
    abi-compliance-checker -l "$library" -binary -old "$baseline" -new "$dump" \
        -report-path "$build/$library.abi-report.html" >"$build/$library.abi-check.log" ||
        status=$?
    echo "lib$library:"
    grep -E '^(Binary compatibility|Total)' "$build/$library.abi-check.log" ||
        cat "$build/$library.abi-check.log"
    case $status in
        0) ;;
        1)
            echo "lib$library $version breaks binary compatibility with $baseline;" \
                "the report: $build/$library.abi-report.html" >&2
            worst=1
            ;;
        *) exit "$status" ;;
    esac
done
exit "$worst"
