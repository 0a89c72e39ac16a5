// SPDX-License-Identifier: Apache-2.0
#include "Rounds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace bench {
namespace {

// Takes "--rounds=N" out of argv; 1 when it is absent.
int TakeRounds(int& argc, char** argv) {
    // kFlag is an array, so its sizeof counts the closing NUL; less one it is the prefix's 9
    // characters, and the number starts right after them.
    static const char kFlag[] = "--rounds=";
    int rounds = 1;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
            // The last of several flags wins. Text with no leading number gives 0, which
            // RunInRounds turns down with status 2.
            rounds = std::atoi(argv[i] + sizeof kFlag - 1);
        } else {
            // Compacting in place works because kept never passes i: {prog, --rounds=3, --x}
            // becomes {prog, --x} with argc 2.
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return rounds;
}

}  // namespace

// Appends rather than overwrites, so successive rounds build up in one Samples, whose times
// RatioOverRounds pairs by position.
void RoundCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A benchmark that skipped with an error has no time to keep.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        // function_name leaves out arguments and suffixes such as "/manual_time", so the names
        // passed to Of must be the bare ones.
        Samples& s = samples_[run.run_name.function_name];
        const bool ownTime = run.run_name.time_type == "manual_time";
        s.times.push_back(clock_ == Clock::Real || ownTime ? run.GetAdjustedRealTime()
                                                           : run.GetAdjustedCPUTime());
        // The library returns a string literal here, so the bare pointer outlives the run.
        s.unit = benchmark::GetTimeUnitString(run.time_unit);
        for (const auto& [name, counter] : run.counters) s.counters[name].push_back(counter.value);
    }
    ConsoleReporter::ReportRuns(runs);
}

// ReportRuns makes a counter's entry only as it pushes a value, so Median gets at least one.
double Samples::Counter(const std::string& name) const {
    const auto found = counters.find(name);
    return found == counters.end() ? 0 : Median(found->second);
}

// Sorts its own copy, leaving the caller's round order intact. Needs at least one value: {3, 1, 2}
// gives 2, {4, 1} gives 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Dividing round by round cancels drift that slows both alike. Times {10, 30} against {10, 20}
// give ratios 1 and 1.5, median 1.25, where the ratio of the medians would be 1.33.
RatioSpread RatioOverRounds(const Samples& measured, const Samples& against) {
    RatioSpread spread;
    spread.rounds = std::min(measured.times.size(), against.times.size());
    // Neither Median nor the dereferenced minmax_element below can take an empty list.
    if (spread.rounds == 0) return spread;
    std::vector<double> ratios;
    for (std::size_t r = 0; r < spread.rounds; ++r) {
        ratios.push_back(measured.times[r] / against.times[r]);
    }
    spread.median = Median(ratios);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    spread.low = *low;
    spread.high = *high;
    return spread;
}

int PrintComparisons(RoundCollector& collector, const std::vector<Comparison>& comparisons) {
    std::printf("| comparison | measured | against | ratio | ratio range | target | |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---|\n");
    int missed = 0;
    for (const Comparison& c : comparisons) {
        // Of inserts an empty Samples for an unknown name. Both references hold because a std::map
        // insertion moves no existing element.
        const Samples& measured = collector.Of(c.measured);
        const Samples& against = collector.Of(c.against);
        const RatioSpread ratio = RatioOverRounds(measured, against);
        // Must come before the target test, which a median of 0 would pass.
        if (ratio.rounds == 0) continue;  // filtered out
        const bool ok = ratio.median <= c.target;
        if (!ok) ++missed;
        std::printf("| %s | %.4g | %.4g | %.2f | %.2f-%.2f | %.2f | %s |\n", c.what,
                    Median(measured.times), Median(against.times), ratio.median, ratio.low,
                    ratio.high, c.target, ok ? "ok" : "slow");
    }
    return missed;
}

void PrintThroughput(RoundCollector& collector, const std::vector<std::string>& names,
                     const char* countHeading, const char* counted) {
    std::printf("\n| benchmark | median time | MB/s | %s | OrvAlloc per call |\n", countHeading);
    std::printf("|---|---:|---:|---:|---:|\n");
    for (const std::string& name : names) {
        const Samples& s = collector.Of(name);
        if (s.times.empty()) continue;
        // The dash stays when a benchmark lacks the counter or its rate is 0.
        char mbs[32] = "-";
        char count[32] = "-";
        char allocs[32] = "-";
        if (const double bytes = s.Counter("bytes_per_second"); bytes > 0) {
            std::snprintf(mbs, sizeof mbs, "%.0f", bytes / 1e6);
        }
        if (const double rate = s.Counter(counted); rate > 0) {
            std::snprintf(count, sizeof count, "%.2f M", rate / 1e6);
        }
        // Tested by presence, not by value, since zero allocations is a result worth printing and
        // differs from not counting them.
        if (s.counters.count("OrvAlloc") != 0) {
            std::snprintf(allocs, sizeof allocs, "%.0f", s.Counter("OrvAlloc"));
        }
        std::printf("| %s | %.4g %s | %s | %s | %s |\n", name.c_str(), Median(s.times), s.unit, mbs,
                    count, allocs);
    }
}

int RunInRounds(int argc, char** argv, RoundCollector* collector) {
    // Has to precede Initialize: the library doesn't know --rounds and would report it as
    // unrecognized.
    const int rounds = TakeRounds(argc, argv);
    if (rounds < 1) {
        std::fprintf(stderr, "--rounds must be at least 1\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Keeps stdout free for the Markdown tables.
    collector->SetOutputStream(&std::cerr);
    collector->SetErrorStream(&std::cerr);
    for (int r = 0; r < rounds; ++r) benchmark::RunSpecifiedBenchmarks(collector);
    benchmark::Shutdown();
    return 0;
}

int RunAndReport(int argc, char** argv, const std::vector<Comparison>& comparisons,
                 const std::vector<std::string>& names, const char* countHeading,
                 const char* counted) {
    RoundCollector collector(Clock::Cpu);
    if (const int status = RunInRounds(argc, argv, &collector); status != 0) return status;
    const int missed = PrintComparisons(collector, comparisons);
    PrintThroughput(collector, names, countHeading, counted);
    // Puts the buffered tables out before the stderr line when both streams share a destination.
    std::fflush(stdout);
    std::fprintf(stderr, "%d comparison(s) missed a target\n", missed);
    return 0;
}

}  // namespace bench
