#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the benchmark suite (preset "bench") and runs it: every operation
# beside its floor, in rounds, then the scale run, then the EDL companion's
# lists, timecodes and tool, then the .otio companion, in rounds, and its
# inputs of a quirk beside the same size without it. Tables go
# to stdout and to build/bench/results/; extra arguments go to the timing
# program of the operations (for example --rounds=5 or
# --benchmark_filter=CClip).
# VANTOREL_BENCH_CPU picks the core the programs are pinned to (default: the
# last).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench

bin=build/bench/bench/bin
results=build/bench/results
mkdir -p "$results"

# One core of the machine's own, when it can be had: fewer migrations.
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${VANTOREL_BENCH_CPU:-$(($(nproc) - 1))}"); fi

echo "== Operations beside their floors (ns: median of 15 rounds; op/floor: median and range)"
"${pin[@]}" "$bin/vantorel-bench" --rounds=15 --benchmark_min_time=0.05 "$@" \
    2>"$results/timings.log" | tee "$results/timings.md"

echo
echo "== A million clips and ten thousand master clips"
"${pin[@]}" "$bin/vantorel-scale" | tee "$results/scale.md"

echo
echo "== The EDL companion (ms or ns: median of 15 rounds, CPU time; ratio: median and range)"
"${pin[@]}" "$bin/vantorel-edl-bench" --rounds=15 --benchmark_min_time=0.05 \
    2>"$results/edl.log" | tee "$results/edl.md"

# The .otio companion, where RapidJSON was there to build it.
if [ -x "$bin/vantorel-otio-bench" ]; then
    echo
    echo "== The .otio companion (ms: median of 15 rounds, CPU time; ratio: median and range)"
    "${pin[@]}" "$bin/vantorel-otio-bench" --rounds=15 --benchmark_min_time=0.05 \
        2>"$results/otio.log" | tee "$results/otio.md"

    # A write of a million events takes seconds: fewer rounds.
    echo
    echo "== The .otio companion's quirks (ms: median of 3 rounds, CPU time; ratio: median and range)"
    "${pin[@]}" "$bin/vantorel-otio-quirks" --rounds=3 --benchmark_min_time=0.05 \
        2>"$results/otio-quirks.log" | tee "$results/otio-quirks.md"

    # Some 5 GB of .otio written and read a round: fewer rounds still.
    echo
    echo "== A million events through .otio and back (ms: median of 3 rounds, CPU time)"
    "${pin[@]}" "$bin/vantorel-otio-million" --rounds=3 --benchmark_min_time=0.01 \
        2>"$results/otio-million.log" | tee "$results/otio-million.md"
fi
