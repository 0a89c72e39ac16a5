// Runs every case, then prints one table: each operation's median time
// beside its floor's, their ratio, and the host calls each made per call.
//
//   vantorel-bench [Google Benchmark flags]   timings; the table on stdout,
//                                              the library's own report on stderr
//   vantorel-bench --instructions=N           N calls of each side under
//                                              callgrind, one dump per side
#include <benchmark/benchmark.h>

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

// The loop alone, so that its own instructions can be taken off each side.
struct EmptyLoop {
    static constexpr const char* kName = "(empty loop)";
    void Op() {}
    void Floor() {}
};

VANTOREL_FLOOR void FloorNothing(void*) {}

// Not judged: the price of the shared-library call itself (the PLT jump),
// which every exported operation pays and no in-program floor does.
struct LibraryBoundary {
    static constexpr const char* kName = "(call across a library boundary)";
    static constexpr double kAllocs = 0, kFrees = 0, kTarget = 0;
    void Op() { BenchHostNothing(this); }
    void Floor() { FloorNothing(this); }
};

struct Measured {
    double ns = 0;
    double allocs = 0;
    double frees = 0;
    bool seen = false;
};

// Keeps the median of each benchmark's repetitions (its only run when it
// was not repeated) and passes everything on to the console report.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    // Plain text: the report goes to a log more often than to a terminal.
    MedianCollector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            Measured& m = measured_[run.run_name.function_name];
            m.ns = run.GetAdjustedRealTime();
            m.allocs = Counter(run, "OrvAlloc");
            m.frees = Counter(run, "OrvFree");
            m.seen = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Measured& Of(const std::string& name) { return measured_[name]; }

private:
    static double Counter(const Run& run, const char* name) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0 : found->second.value;
    }

    std::map<std::string, Measured> measured_;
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
int PrintTable(MedianCollector& collector) {
    std::printf(
        "| operation | op ns | floor ns | op/floor | target | OrvAlloc op / floor / required "
        "| OrvFree op / floor / required | |\n");
    std::printf("|---|---:|---:|---:|---:|---|---|---|\n");
    int missed = 0;
    for (const bench::CaseInfo& c : bench::Cases()) {
        const Measured& op = collector.Of(c.name + bench::kOpSuffix);
        const Measured& floor = collector.Of(c.name + bench::kFloorSuffix);
        if (!op.seen || !floor.seen) continue;  // filtered out
        const double ratio = op.ns / floor.ns;
        const bool countsHold = SameCount(op.allocs, c.allocs) && SameCount(op.frees, c.frees) &&
                                SameCount(floor.allocs, c.allocs) &&
                                SameCount(floor.frees, c.frees);
        const bool judged = c.target > 0;
        const bool ok = (!judged || ratio <= c.target) && countsHold;
        if (!ok) ++missed;
        char target[16] = "-";
        if (judged) std::snprintf(target, sizeof target, "%.2f", c.target);
        const char* verdict = !countsHold ? "counts" : !ok ? "slow" : judged ? "ok" : "reference";
        std::printf("| %s | %.2f | %.2f | %.2f | %s | %s / %s / %s | %s / %s / %s | %s |\n",
                    c.name.c_str(), op.ns, floor.ns, ratio, target, Count(op.allocs).c_str(),
                    Count(floor.allocs).c_str(), Count(c.allocs).c_str(), Count(op.frees).c_str(),
                    Count(floor.frees).c_str(), Count(c.frees).c_str(), verdict);
    }
    return missed;
}

void CountInstructions(std::size_t n) {
    bench::CountInstructions<EmptyLoop>(n);
    for (const bench::CaseInfo& c : bench::Cases()) c.countInstructions(n);
}

// Takes "--instructions=N" out of argv; 0 when it is absent.
std::size_t TakeInstructionsFlag(int& argc, char** argv) {
    static const char kFlag[] = "--instructions=";
    std::size_t n = 0;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
            n = std::strtoull(argv[i] + sizeof kFlag - 1, nullptr, 10);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t instructionRuns = TakeInstructionsFlag(argc, argv);
    bench::Register<LibraryBoundary>();
    bench::RegisterRangeCases();
    bench::RegisterEffectCases();
    bench::RegisterClipNameCases();
    bench::RegisterClassificationCases();
    bench::RegisterClipCases();
    bench::RegisterMasterClipCases();
    if (instructionRuns > 0) {
        CountInstructions(instructionRuns);
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianCollector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    const int missed = PrintTable(collector);
    std::fflush(stdout);
    std::fprintf(stderr, "%d case(s) missed a target\n", missed);
    return 0;
}
