#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds and runs every test suite: on Linux against the shared library,
# the static one (VANTOREL_STATIC) and the optimised one, then on the two
# Windows DLLs, cross-built and run under Wine, each as a debug and as an
# optimised build (the ones to ship): the MinGW-w64 one (for MinGW hosts)
# and the MSVC-ABI one built with clang and lld-link (for Visual C++ hosts).
# Then the builds' traces (tests/crt/Trace) must be the same byte for byte.
# It ends with a table: each build, and whether it passed, failed (where,
# and which tests) or was skipped (and why).
#
# On Debian it first installs whatever of tools/packages.sh is missing;
# VANTOREL_NO_INSTALL=1 leaves the machine as it is, and a flavour whose
# tools are missing is then skipped. CI installs them, so there (CI=true) a
# skip is a failure.
set -uo pipefail
cd "$(dirname "$0")/.."

if [ "${VANTOREL_NO_INSTALL:-}" != 1 ]; then
    # shellcheck source=tools/packages.sh
    . tools/packages.sh
    vantorel_install_packages || exit 1
fi

status=0
rows=()
traces=()

row() { rows+=("$(printf '%-22s %s' "$1" "$2")"); }

# The failed tests of the last ctest run in a build folder, comma-separated.
failed_tests() {
    local log=$1/Testing/Temporary/LastTestsFailed.log
    [ -f "$log" ] && cut -d: -f2- "$log" | paste -sd, - | sed 's/,/, /g'
}

# Runs one preset: configure, build, test.
run_build() {
    local preset=$1
    local dir=build/$preset start=$SECONDS
    shift
    echo "tools/test.sh: === $preset"
    if ! cmake --preset "$preset"; then
        row "$preset" "FAILED to configure"
        status=1
        return
    fi
    if ! cmake --build --preset "$preset"; then
        row "$preset" "FAILED to build"
        status=1
        return
    fi
    local tested=0
    ctest --preset "$preset" "$@" | tee "$dir/ctest.log" || tested=$?
    local count
    count=$(sed -n 's/.*tests failed out of \([0-9]*\)$/\1/p' "$dir/ctest.log" | tail -n 1)
    if [ "$tested" -ne 0 ]; then
        row "$preset" "FAILED: $(failed_tests "$dir")"
        status=1
        return
    fi
    row "$preset" "passed: ${count:-?} tests in $((SECONDS - start)) s"
    traces+=("$dir/tests/crt/trace.txt")
}

# A flavour whose tools are missing: a row naming the packages.
skip() {
    local preset=$1
    shift
    row "$preset" "skipped: needs the Debian packages $*"
    if [ "${CI:-}" = true ]; then
        status=1
    fi
}

run_build default
run_build static
run_build release

for flavour in mingw msvc; do
    case $flavour in
        mingw) presets=(windows windows-release) ;;
        msvc) presets=(windows-msvc windows-msvc-release) ;;
    esac
    missing=$(cmake -DFLAVOUR=$flavour -P cmake/CrossTools.cmake)
    for preset in "${presets[@]}"; do
        if [ -z "$missing" ]; then
            run_build "$preset" -j "$(nproc)"
        else
            # shellcheck disable=SC2086  # one package a word
            skip "$preset" $missing
        fi
    done
done

trace_row="the same in ${#traces[@]} builds"
for trace in "${traces[@]:1}"; do
    if ! cmp -s "${traces[0]}" "$trace"; then
        echo "tools/test.sh: $trace differs from ${traces[0]}:" >&2
        diff -u "${traces[0]}" "$trace" | head -n 40 >&2 || true
        trace_row="FAILED: $trace differs from ${traces[0]}"
        status=1
    fi
done
row traces "$trace_row"

echo
echo "tools/test.sh: the builds"
printf '  %s\n' "${rows[@]}"
[ "$status" -eq 0 ] && echo "tools/test.sh: passed" || echo "tools/test.sh: FAILED"
exit "$status"
