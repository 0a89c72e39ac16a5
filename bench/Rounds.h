// SPDX-License-Identifier: Apache-2.0
// Rounds: every registered benchmark run once a round, in registration
// order, so that a measurement and what it is compared with are timed side
// by side under the same conditions, round after round. A comparison's
// figure is the median of its per-round ratios, shown with their range.
#ifndef VANTOREL_BENCH_ROUNDS_H
#define VANTOREL_BENCH_ROUNDS_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// One benchmark over the rounds: its time per iteration in each round, in
// its unit, and each of its counters in each round.
struct Samples {
    std::vector<double> times;
    const char* unit = "";
    std::map<std::string, std::vector<double>> counters;

    // The counter's median over the rounds; 0 when the benchmark has none.
    double Counter(const std::string& name) const;
};

// Which time a round keeps of each benchmark: the real time, or the CPU
// time of the thread. Under either, a benchmark that times itself
// (UseManualTime) gives its own time.
enum class Clock { Real, Cpu };

// Keeps each benchmark's time of every round and passes the runs on to the
// console report.
class RoundCollector : public benchmark::ConsoleReporter {
public:
    // Plain text: the report goes to a log more often than to a terminal.
    explicit RoundCollector(Clock clock) : ConsoleReporter(OO_Tabular), clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // The samples of the benchmark of that name; empty when it did not run
    // or failed.
    const Samples& Of(const std::string& name) { return samples_[name]; }

private:
    Clock clock_;
    std::map<std::string, Samples> samples_;
};

double Median(std::vector<double> values);

// The per-round ratios of `measured` to `against`: their median and range,
// over the rounds both ran (rounds 0 when either was filtered out).
struct RatioSpread {
    std::size_t rounds = 0;
    double median = 0;
    double low = 0;
    double high = 0;
};
RatioSpread RatioOverRounds(const Samples& measured, const Samples& against);

// A measurement held against another: the most their ratio of times may be.
struct Comparison {
    const char* what;
    const char* measured;
    const char* against;
    double target;
};

// Prints a Markdown table of each comparison's median ratio over the rounds,
// its range and its target; comparisons filtered out are left out. Returns
// how many missed their target.
int PrintComparisons(RoundCollector& collector, const std::vector<Comparison>& comparisons);

// Prints a Markdown table of each named benchmark's median time, MB/s, the
// rate of its `counted` counter (say "events/s"), headed `countHeading`, and
// its OrvAlloc blocks per call where it counts them.
void PrintThroughput(RoundCollector& collector, const std::vector<std::string>& names,
                     const char* countHeading, const char* counted);

// Takes "--rounds=N" (1 when absent) out of the command line, hands the rest
// to Google Benchmark and runs every registered benchmark once a round, the
// console report going to stderr. Returns 0, or the exit status for a bad
// command line.
int RunInRounds(int argc, char** argv, RoundCollector* collector);

// A suite's whole run: the rounds on CPU time (RunInRounds), then the
// comparisons' table and the throughput of the named benchmarks
// (PrintThroughput) on stdout, and how many comparisons missed their
// target on stderr. Returns 0, or RunInRounds' status.
int RunAndReport(int argc, char** argv, const std::vector<Comparison>& comparisons,
                 const std::vector<std::string>& names, const char* countHeading,
                 const char* counted);

}  // namespace bench

#endif
