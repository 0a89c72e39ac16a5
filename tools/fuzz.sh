#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the libFuzzer harnesses (the fuzz preset) and runs each for SECONDS
# (60 by default), all at once, each growing its own corpus under
# build/fuzz/corpus from the seeds in fuzz/corpus. A crash or broken rule
# fails the command and leaves the input in build/fuzz/artifacts.
#   tools/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
harnesses=("$@")
named=${#harnesses[@]}
[ "$named" -gt 0 ] || harnesses=(ClipNamesFuzzer ClipLifeFuzzer RangeEffectFuzzer EdlReaderFuzzer
    EdlTimecodeFuzzer OtioReaderFuzzer)

cmake --preset fuzz
cmake --build --preset fuzz

bin=build/fuzz/tests/bin
# The .otio harness is built only with RapidJSON; by default, a harness the
# build left out is said and skipped, while one named on the command line
# must be there.
if [ "$named" -eq 0 ]; then
    built=()
    for harness in "${harnesses[@]}"; do
        if [ -x "$bin/$harness" ]; then built+=("$harness"); else echo "$harness: not built, skipped"; fi
    done
    harnesses=("${built[@]}")
fi
pids=()
for harness in "${harnesses[@]}"; do
    corpus="build/fuzz/corpus/$harness"
    artifacts="build/fuzz/artifacts/$harness/"
    mkdir -p "$corpus" "$artifacts"
    dict=()
    [ -f "fuzz/$harness.dict" ] && dict=(-dict="fuzz/$harness.dict")
    "$bin/$harness" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 "${dict[@]}" \
        -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$harness" \
        >"build/fuzz/$harness.log" 2>&1 &
    pids+=($!)
done

passed=0
failed=0
for i in "${!harnesses[@]}"; do
    harness="${harnesses[$i]}"
    if wait "${pids[$i]}"; then
        status=passed
        passed=$((passed + 1))
    else
        status=FAILED
        failed=$((failed + 1))
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$harness.log")
    echo "$harness: $status, ${runs:-?} inputs in ${seconds}s (log: build/fuzz/$harness.log)"
    [ "$status" = passed ] || tail -n 40 "build/fuzz/$harness.log"
done
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
