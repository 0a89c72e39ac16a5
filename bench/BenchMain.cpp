// SPDX-License-Identifier: Apache-2.0
// Runs every case in rounds, then prints one table: each operation's median
// time beside its floor's, their ratio (median and range over the rounds),
// and the host calls each made per call.
//
//   vantorel-bench [--rounds=N] [Google Benchmark flags]
//
// A round runs each benchmark once, an operation right before its floor, so
// that each round gives one ratio measured under the same conditions. The
// table goes to stdout, the Google Benchmark report of every round to stderr.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchCase.h"
#include "Rounds.h"

namespace bench {

std::vector<CaseInfo>& Cases() {
    static std::vector<CaseInfo> cases;
    return cases;
}

}  // namespace bench

namespace {

__attribute__((noinline)) void NothingHere(void*) { benchmark::ClobberMemory(); }

// Not judged: the price of the shared-library call itself (the PLT jump),
// which every operation and every floor pays, against a call inside the
// program.
struct LibraryBoundary {
    static constexpr const char* kName = "(call across a library boundary)";
    static constexpr double kAllocs = 0, kFrees = 0, kTarget = 0;
    void Op() { BenchHostNothing(this); }
    void Floor() { NothingHere(this); }
};

// "4" for a whole count, else two decimals, so that a stray fraction shows.
std::string Count(double value) {
    char text[32];
    const double whole = static_cast<double>(static_cast<long long>(value + 0.5));
    if (value - whole < 0.005 && whole - value < 0.005) {
        std::snprintf(text, sizeof text, "%.0f", whole);
    } else {
        std::snprintf(text, sizeof text, "%.2f", value);
    }
    return text;
}

bool SameCount(double measured, double required) {
    return measured - required < 0.005 && required - measured < 0.005;
}

// Returns the number of cases that missed a target.
int PrintTable(bench::RoundCollector& collector) {
    std::printf(
        "| operation | op ns | floor ns | op/floor | op/floor range | target "
        "| OrvAlloc op / floor / required | OrvFree op / floor / required | |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---|---|---|\n");
    int missed = 0;
    for (const bench::CaseInfo& c : bench::Cases()) {
        const bench::Samples& op = collector.Of(c.name + bench::kOpSuffix);
        const bench::Samples& floor = collector.Of(c.name + bench::kFloorSuffix);
        const bench::RatioSpread ratio = bench::RatioOverRounds(op, floor);
        if (ratio.rounds == 0) continue;  // filtered out
        const double opAllocs = op.Counter("OrvAlloc");
        const double opFrees = op.Counter("OrvFree");
        const double floorAllocs = floor.Counter("OrvAlloc");
        const double floorFrees = floor.Counter("OrvFree");
        const bool countsHold = SameCount(opAllocs, c.allocs) && SameCount(opFrees, c.frees) &&
                                SameCount(floorAllocs, c.allocs) && SameCount(floorFrees, c.frees);
        const bool judged = c.target > 0;
        const bool ok = (!judged || ratio.median <= c.target) && countsHold;
        if (!ok) ++missed;
        char target[16] = "-";
        if (judged) std::snprintf(target, sizeof target, "%.2f", c.target);
        const char* verdict = !countsHold ? "counts" : !ok ? "slow" : judged ? "ok" : "shown";
        std::printf(
            "| %s | %.2f | %.2f | %.2f | %.2f-%.2f | %s | %s / %s / %s | %s / %s / %s | %s |\n",
            c.name.c_str(), bench::Median(op.times), bench::Median(floor.times), ratio.median,
            ratio.low, ratio.high, target, Count(opAllocs).c_str(), Count(floorAllocs).c_str(),
            Count(c.allocs).c_str(), Count(opFrees).c_str(), Count(floorFrees).c_str(),
            Count(c.frees).c_str(), verdict);
    }
    return missed;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Register<LibraryBoundary>();
    bench::RegisterRangeCases();
    bench::RegisterEffectCases();
    bench::RegisterClipNameCases();
    bench::RegisterClassificationCases();
    bench::RegisterClipCases();
    bench::RegisterMasterClipCases();

    bench::RoundCollector collector(bench::Clock::Real);
    if (const int status = bench::RunInRounds(argc, argv, &collector); status != 0) return status;
    const int missed = PrintTable(collector);
    std::fflush(stdout);
    std::fprintf(stderr, "%d case(s) missed a target\n", missed);
    return 0;
}
