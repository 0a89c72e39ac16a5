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

void RoundCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A benchmark that skipped with an error has no time to keep.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        Samples& s = samples_[run.run_name.function_name];
        const bool ownTime = run.run_name.time_type == "manual_time";
        s.times.push_back(clock_ == Clock::Real || ownTime ? run.GetAdjustedRealTime()
                                                           : run.GetAdjustedCPUTime());
        s.unit = benchmark::GetTimeUnitString(run.time_unit);
        for (const auto& [name, counter] : run.counters) s.counters[name].push_back(counter.value);
    }
    ConsoleReporter::ReportRuns(runs);
}

double Samples::Counter(const std::string& name) const {
    const auto found = counters.find(name);
    return found == counters.end() ? 0 : Median(found->second);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

RatioSpread RatioOverRounds(const Samples& measured, const Samples& against) {
    RatioSpread spread;
    spread.rounds = std::min(measured.times.size(), against.times.size());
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

int RunInRounds(int argc, char** argv, RoundCollector* collector) {
    const int rounds = TakeRounds(argc, argv);
    if (rounds < 1) {
        std::fprintf(stderr, "--rounds must be at least 1\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    collector->SetOutputStream(&std::cerr);
    collector->SetErrorStream(&std::cerr);
    for (int r = 0; r < rounds; ++r) benchmark::RunSpecifiedBenchmarks(collector);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
