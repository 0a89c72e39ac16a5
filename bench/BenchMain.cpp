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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "BenchCase.h"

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

struct Samples {
    std::vector<double> ns;
    double allocs = 0;
    double frees = 0;
};

// Keeps each benchmark's time of every round and passes the runs on to the
// console report.
class RoundCollector : public benchmark::ConsoleReporter {
public:
    // Plain text: the report goes to a log more often than to a terminal.
    RoundCollector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Samples& s = samples_[run.run_name.function_name];
            s.ns.push_back(run.GetAdjustedRealTime());
            s.allocs = Counter(run, "OrvAlloc");
            s.frees = Counter(run, "OrvFree");
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Samples& Of(const std::string& name) { return samples_[name]; }

private:
    static double Counter(const Run& run, const char* name) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0 : found->second.value;
    }

    std::map<std::string, Samples> samples_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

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
int PrintTable(RoundCollector& collector) {
    std::printf(
        "| operation | op ns | floor ns | op/floor | op/floor range | target "
        "| OrvAlloc op / floor / required | OrvFree op / floor / required | |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---|---|---|\n");
    int missed = 0;
    for (const bench::CaseInfo& c : bench::Cases()) {
        const Samples& op = collector.Of(c.name + bench::kOpSuffix);
        const Samples& floor = collector.Of(c.name + bench::kFloorSuffix);
        const std::size_t rounds = std::min(op.ns.size(), floor.ns.size());
        if (rounds == 0) continue;  // filtered out
        std::vector<double> ratios;
        for (std::size_t r = 0; r < rounds; ++r) ratios.push_back(op.ns[r] / floor.ns[r]);
        const double ratio = Median(ratios);
        const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
        const bool countsHold = SameCount(op.allocs, c.allocs) && SameCount(op.frees, c.frees) &&
                                SameCount(floor.allocs, c.allocs) &&
                                SameCount(floor.frees, c.frees);
        const bool judged = c.target > 0;
        const bool ok = (!judged || ratio <= c.target) && countsHold;
        if (!ok) ++missed;
        char target[16] = "-";
        if (judged) std::snprintf(target, sizeof target, "%.2f", c.target);
        const char* verdict = !countsHold ? "counts" : !ok ? "slow" : judged ? "ok" : "shown";
        std::printf(
            "| %s | %.2f | %.2f | %.2f | %.2f-%.2f | %s | %s / %s / %s | %s / %s / %s | %s |\n",
            c.name.c_str(), Median(op.ns), Median(floor.ns), ratio, *low, *high, target,
            Count(op.allocs).c_str(), Count(floor.allocs).c_str(), Count(c.allocs).c_str(),
            Count(op.frees).c_str(), Count(floor.frees).c_str(), Count(c.frees).c_str(), verdict);
    }
    return missed;
}

// Takes "--rounds=N" out of argv; 1 when it is absent.
int TakeRounds(int& argc, char** argv) {
    static const char kFlag[] = "--rounds=";
    int rounds = 1;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
            rounds = std::atoi(argv[i] + sizeof kFlag - 1);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = TakeRounds(argc, argv);
    if (rounds < 1) {
        std::fprintf(stderr, "--rounds must be at least 1\n");
        return 2;
    }
    bench::Register<LibraryBoundary>();
    bench::RegisterRangeCases();
    bench::RegisterEffectCases();
    bench::RegisterClipNameCases();
    bench::RegisterClassificationCases();
    bench::RegisterClipCases();
    bench::RegisterMasterClipCases();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RoundCollector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    for (int r = 0; r < rounds; ++r) benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    const int missed = PrintTable(collector);
    std::fflush(stdout);
    std::fprintf(stderr, "%d case(s) missed a target\n", missed);
    return 0;
}
