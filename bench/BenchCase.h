// SPDX-License-Identifier: Apache-2.0
// One benchmark case pairs a library operation with its floor (bench/floors:
// the plain memory work the operation needs). Both run in the same loop,
// over the same host allocator, and are timed and counted (OrvAlloc/OrvFree
// per call).
//
// A case is a class with
//   static constexpr const char* kName;      the operation, as the table shows it
//   static constexpr double kAllocs, kFrees;  host calls per operation that the
//                                             texts require
//   static constexpr double kTarget;          highest op/floor ratio allowed;
//                                             0: shown, not judged
//   void Op();                                one call of the operation
//   void Floor();                             its floor
// Its constructor sets up what a call needs; its destructor releases it.
#ifndef VANTOREL_BENCH_BENCHCASE_H
#define VANTOREL_BENCH_BENCHCASE_H

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingHost.h"

namespace bench {

// Ratio targets: plain steps and bounded copies, and whole-clip copies, whose
// host allocations the floor makes as well.
constexpr double kStepTarget = 1.5;
constexpr double kCopyTarget = 1.25;

// The counts and target of a case that makes no host call.
struct StepCase {
    static constexpr double kAllocs = 0, kFrees = 0, kTarget = kStepTarget;
};

struct CaseInfo {
    std::string name;
    double allocs;
    double frees;
    double target;
};

std::vector<CaseInfo>& Cases();

// The suffixes that tie a benchmark to its case and side.
constexpr const char* kOpSuffix = "/op";
constexpr const char* kFloorSuffix = "/floor";

template <class Case, bool kFloor>
void Measure(benchmark::State& state) {
    Case c;
    benchmark::DoNotOptimize(&c);
    const BenchHostCounts before = BenchHostCountsNow();
    for (auto _ : state) {
        if constexpr (kFloor) {
            c.Floor();
        } else {
            c.Op();
        }
        benchmark::ClobberMemory();
    }
    const BenchHostCounts after = BenchHostCountsNow();
    using benchmark::Counter;
    state.counters["OrvAlloc"] =
        Counter(static_cast<double>(after.allocs - before.allocs), Counter::kAvgIterations);
    state.counters["OrvFree"] =
        Counter(static_cast<double>(after.frees - before.frees), Counter::kAvgIterations);
}

// The operation, then its floor, so that a round times the two side by side.
template <class Case>
void Register() {
    const std::string name = Case::kName;
    benchmark::RegisterBenchmark((name + kOpSuffix).c_str(), &Measure<Case, false>)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark((name + kFloorSuffix).c_str(), &Measure<Case, true>)
        ->Unit(benchmark::kNanosecond);
    Cases().push_back({name, Case::kAllocs, Case::kFrees, Case::kTarget});
}

// Each file of cases registers its own, in the order the table shows them.
void RegisterRangeCases();
void RegisterEffectCases();
void RegisterClipNameCases();
void RegisterClassificationCases();
void RegisterClipCases();
void RegisterMasterClipCases();

}  // namespace bench

#endif
