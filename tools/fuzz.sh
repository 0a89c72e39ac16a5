#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the libFuzzer harnesses (the fuzz preset) and runs them all at once,
# each from its kept corpus (fuzz/corpus/HARNESS) and its past findings
# (fuzz/findings/HARNESS). A crash or broken rule fails the command and
# leaves the input in the run's artifacts folder.
#   tools/fuzz.sh [SECONDS] [HARNESS...]
#     Exploration for SECONDS (60 by default) from a random start, each
#     harness growing its own corpus under build/fuzz/corpus.
#   tools/fuzz.sh --ci [HARNESS...]
#     What CI runs, the same on every run of a commit: every kept input and
#     past finding, then a fixed count of inputs (ci_runs below) explored
#     from a seed taken from the commit (VANTOREL_FUZZ_SEED overrides it),
#     into a corpus under build/fuzz/ci that is emptied first.
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per harness for --ci, the kept ones included: each harness 30 to
# 75 s on the 15-core machine they were chosen on (the list harness, which
# writes and reads a .otio of every list, the longest), all six at once,
# so the stage stays near a minute. A count, not a time, because the same
# build given a seed and a count runs the same inputs whatever the
# machine's speed.
declare -A ci_runs=(
    [ClipNamesFuzzer]=250000
    [ClipLifeFuzzer]=25000
    [RangeEffectFuzzer]=80000
    [EdlReaderFuzzer]=200000
    [EdlTimecodeFuzzer]=10000000
    [OtioReaderFuzzer]=400000
)

ci=0
if [ "${1:-}" = --ci ]; then
    ci=1
    shift
else
    seconds="${1:-60}"
    shift || true
fi
harnesses=("$@")
[ "${#harnesses[@]}" -gt 0 ] || harnesses=(ClipNamesFuzzer ClipLifeFuzzer RangeEffectFuzzer EdlReaderFuzzer
    EdlTimecodeFuzzer OtioReaderFuzzer)

cmake --preset fuzz
cmake --build --preset fuzz

bin=build/fuzz/tests/bin

if [ "$ci" -eq 1 ]; then
    # The first 7 hex digits of the commit, plus one: libFuzzer takes a seed
    # of 0 as "pick one at random".
    seed=${VANTOREL_FUZZ_SEED:-}
    commit=""
    if [ -z "$seed" ]; then
        commit=$(git rev-parse --verify --quiet HEAD 2>/dev/null || true)
        if [ -n "$commit" ]; then seed=$((16#${commit:0:7} + 1)); else seed=1; fi
    fi
    out=build/fuzz/ci
    rm -rf "$out"
    # The harnesses' coverage depends on where the stack and the libraries
    # lie: the same inputs take the same paths only with address
    # randomisation off, with the same environment and arguments, which
    # set where the stack starts, and from a tree at the same path (the
    # sanitizers keep each source's full name, which moves the constants:
    # the list harness then explores otherwise, though the others repeat).
    launch=(env -i PATH=/usr/bin:/bin)
    if setarch -R true 2>/dev/null; then
        launch+=(setarch -R)
    else
        echo "fuzz: address randomisation cannot be turned off here: this run may not repeat"
    fi
    echo "fuzz: seed $seed${commit:+ (commit ${commit:0:12})}"
else
    out=build/fuzz
fi

pids=()
for harness in "${harnesses[@]}"; do
    artifacts="$out/artifacts/$harness/"
    corpus="$out/corpus/$harness"
    mkdir -p "$corpus" "$artifacts"
    dict=()
    [ -f "fuzz/$harness.dict" ] && dict=(-dict="fuzz/$harness.dict")
    kept=("fuzz/corpus/$harness")
    [ -d "fuzz/findings/$harness" ] && kept+=("fuzz/findings/$harness")
    if [ "$ci" -eq 1 ]; then
        # -reload=0: the corpus folder read again each second would bring
        # back inputs at times that vary from run to run.
        run=("${launch[@]}" "$bin/$harness" -seed="$seed" -runs="${ci_runs[$harness]}" -reload=0)
    else
        run=("$bin/$harness" -max_total_time="$seconds")
    fi
    "${run[@]}" -print_final_stats=1 -timeout=10 "${dict[@]}" -artifact_prefix="$artifacts" \
        "$corpus" "${kept[@]}" >"$out/$harness.log" 2>&1 &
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
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$harness.log")
    if [ "$ci" -eq 1 ]; then took="from seed $seed"; else took="in ${seconds}s"; fi
    echo "$harness: $status, ${runs:-?} inputs $took (log: $out/$harness.log)"
    [ "$status" = passed ] && continue
    tail -n 40 "$out/$harness.log"
    for input in "$out/artifacts/$harness"/*; do
        [ -f "$input" ] || continue
        echo "$harness: FAILED on $input; again: $bin/$harness $input"
        # A kept input that fails is named by its file, not its hash.
        for kept in "fuzz/corpus/$harness"/* "fuzz/findings/$harness"/*; do
            if [ -f "$kept" ] && cmp -s "$input" "$kept"; then echo "$harness: it is $kept"; fi
        done
    done
done
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
