#!/usr/bin/env bash
# Builds the benchmark suite (preset "bench") and runs it: every operation
# beside its floor (median of repeated, interleaved runs), the same pairs in
# instructions under callgrind when valgrind is there, then the scale run.
# Tables go to stdout and to build/bench/results/; extra arguments go to the
# timing program (for example --benchmark_filter=CClip).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench

bin=build/bench/bench/bin
results=build/bench/results
mkdir -p "$results"

# One core of the machine's own, when it can be had: fewer migrations.
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "$(($(nproc) - 1))"); fi

echo "== Operations beside their floors (ns, median of 21 interleaved repetitions)"
"${pin[@]}" "$bin/vantorel-bench" \
    --benchmark_repetitions=21 \
    --benchmark_min_time=0.05 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/timings.json" \
    --benchmark_out_format=json \
    "$@" 2>"$results/timings.log" | tee "$results/timings.md"

if command -v valgrind >/dev/null; then
    echo
    echo "== The same pairs in instructions (callgrind, per call, the loop's own taken off)"
    calls=1000
    dumps=$(mktemp -d)
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$dumps/cg.out" \
        "$bin/vantorel-bench" --instructions="$calls" >/dev/null 2>"$results/callgrind.log"
    # Each dump names its case and side and holds the total of its calls.
    part=1
    while [ -f "$dumps/cg.out.$part" ]; do
        awk '/^desc: Trigger: Client Request: /{sub(/^desc: Trigger: Client Request: /, ""); n = $0}
             /^totals:/{print n "\t" $2}' "$dumps/cg.out.$part"
        part=$((part + 1))
    done | awk -F'\t' -v calls="$calls" '
        { side = $1; sub(/.*\//, "", side); name = $1; sub(/\/[a-z]+$/, "", name)
          ir[name, side] = $2 / calls
          if (!(name in seen)) { seen[name] = 1; order[++count] = name } }
        END {
          loop = ir["(empty loop)", "op"]
          print "| operation | op instructions | floor instructions | op/floor |"
          print "|---|---:|---:|---:|"
          for (i = 1; i <= count; ++i) {
              name = order[i]
              if (name == "(empty loop)") continue
              op = ir[name, "op"] - loop; floor = ir[name, "floor"] - loop
              printf "| %s | %.0f | %.0f | %.2f |\n", name, op, floor, (floor > 0 ? op / floor : 0)
          }
          printf "\nthe loop itself: %.0f instructions per call, taken off both sides\n", loop
        }' | tee "$results/instructions.md"
    rm -rf "$dumps"
fi

echo
echo "== A million clips and ten thousand master clips"
"${pin[@]}" "$bin/vantorel-scale" | tee "$results/scale.md"
