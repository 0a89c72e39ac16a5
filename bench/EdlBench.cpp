// SPDX-License-Identifier: Apache-2.0
// The EDL companion, in rounds (Rounds.h), each measurement beside what it
// is compared with:
//   - EdlRead of the 10,000-event and the million-event list beside a floor
//     that only splits the same text into lines and fields;
//   - EdlFormatTimecode beside EdlParseTimecode, over the same frames;
//   - the tool's `vantorel check` of the million-event list, run as a
//     process on a file of it, beside EdlRead of the same text.
// EdlWrite of the 10,000-event list and the deletion of the million-event
// list's chain are shown alone. Two tables go to stdout: each comparison's
// ratio (median and range over the rounds) with its target, then each
// benchmark's median time and throughput.
//
//   vantorel-edl-bench [--rounds=N] [Google Benchmark flags]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CountingHost.h"
#include "Floors.h"
#include "ListFile.h"
#include "Rounds.h"
#include "SampleList.h"
#include "VantorelEdl.hpp"

extern char** environ;

namespace {

struct SampleText {
    std::string text;
    std::uint32_t events;
};

SampleText Sample(const bench::ListShape& shape) {
    return {bench::SampleList(shape), shape.events};
}

void Report(benchmark::State& state, const SampleText& list) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.text.size()));
    state.counters["events/s"] =
        benchmark::Counter(list.events, benchmark::Counter::kIsIterationInvariantRate);
}

// Text to clips; the chain's deletion is not timed. OrvAlloc counts the
// host blocks each read takes.
void ReadList(benchmark::State& state, const SampleText& list) {
    const BenchHostCounts before = BenchHostCountsNow();
    for (auto _ : state) {
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(list.text.data(), list.text.size(), EdlRate::Fps30, nullptr, nullptr, &result);
        benchmark::DoNotOptimize(result.first);
        state.PauseTiming();
        EdlDeleteChain(result.first);
        state.ResumeTiming();
        if (status != EDL_OK || result.clipCount < list.events) {
            state.SkipWithError("the list does not read");
            break;
        }
    }
    Report(state, list);
    state.counters["OrvAlloc"] =
        benchmark::Counter(static_cast<double>(BenchHostCountsNow().allocs - before.allocs),
                           benchmark::Counter::kAvgIterations);
}

// The chain's deletion alone, the read untimed: what a host pays after the
// read, and what the tool, which leaves its chain to the exit, does not.
void DeleteChain(benchmark::State& state, const SampleText& list) {
    for (auto _ : state) {
        state.PauseTiming();
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(list.text.data(), list.text.size(), EdlRate::Fps30, nullptr, nullptr, &result);
        state.ResumeTiming();
        EdlDeleteChain(result.first);
        if (status != EDL_OK) {
            state.SkipWithError("the list does not read");
            break;
        }
    }
    state.counters["events/s"] =
        benchmark::Counter(list.events, benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: every line found and split into its blank-parted fields, each
// field's first byte and length taken; nothing is classified or kept.
void SplitList(benchmark::State& state, const SampleText& list) {
    for (auto _ : state) {
        const floors::LineFields found =
            floors::SplitLinesAndFields(list.text.data(), list.text.size());
        benchmark::DoNotOptimize(found);
    }
    Report(state, list);
}

// The tool as a user runs it: a process started, the file read and checked,
// its report sent to /dev/null. Returns the process's CPU time in seconds,
// user and system, or a negative number unless it exited with status 0.
double RunCheck(const std::string& path) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    // The temporary file has no extension: --from names its format.
    const char* argv[] = {VANTOREL_TOOL, "check", "--from=edl", "--fps=30", path.c_str(), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0
            ? -1
            : posix_spawn(&child, VANTOREL_TOOL, &actions, nullptr, const_cast<char* const*>(argv),
                          environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A list, and the file of it the tool reads.
struct ListOnDisk {
    const SampleText& list;
    const bench::ListFile& file;
};

void CheckWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    if (onDisk.file.path().empty()) {
        state.SkipWithError("cannot write the list to a temporary file");
        return;
    }
    for (auto _ : state) {
        const double seconds = RunCheck(onDisk.file.path());
        if (seconds < 0) {
            state.SkipWithError("vantorel check did not exit with 0");
            break;
        }
        state.SetIterationTime(seconds);
    }
    Report(state, onDisk.list);
}

// Clips to text, into a buffer already large enough.
void WriteList(benchmark::State& state, const SampleText& list) {
    const vedl::List read = vedl::Read(list.text, EdlRate::Fps30);
    if (read.status != vedl::Status::Ok) {
        state.SkipWithError("the list does not read");
        return;
    }
    const CClip* first = read.chain.first();
    const EdlRate rate = read.result.rate;
    std::string out = vedl::Write(first, rate, read.title).text;
    EdlWriteResult written{};
    for (auto _ : state) {
        const std::int32_t status = EdlWrite(first, rate, read.title.data(), read.title.size(),
                                             &out[0], out.size(), &written);
        benchmark::DoNotOptimize(out.data());
        if (status != EDL_OK) {
            state.SkipWithError("the list does not write");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(out.size()));
}

// Frames spread over the whole range of the rate, the same for formatting
// and parsing; a power of two, so that the next index is a mask.
constexpr std::uint32_t kFrameSpread = 1024;

std::vector<std::uint32_t> SpreadFrames(EdlRate rate) {
    std::vector<std::uint32_t> frames(kFrameSpread);
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (std::uint32_t& frame : frames) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        frame = static_cast<std::uint32_t>((state >> 32) % (EdlLastTimecodeFrame(rate) + 1u));
    }
    return frames;
}

void FormatTimecodes(benchmark::State& state, EdlRate rate) {
    const std::vector<std::uint32_t> frames = SpreadFrames(rate);
    char label[EDL_TIMECODE_SIZE];
    std::uint32_t next = 0;
    for (auto _ : state) {
        const std::int32_t status = EdlFormatTimecode(frames[next], rate, label, sizeof label);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(label);
        next = (next + 1) & (kFrameSpread - 1);
    }
}

void ParseTimecodes(benchmark::State& state, EdlRate rate) {
    std::vector<std::string> labels;
    for (const std::uint32_t frame : SpreadFrames(rate)) {
        char label[EDL_TIMECODE_SIZE];
        EdlFormatTimecode(frame, rate, label, sizeof label);
        labels.emplace_back(label);
    }
    std::uint32_t next = 0;
    for (auto _ : state) {
        std::uint32_t frame = 0;
        const std::int32_t status =
            EdlParseTimecode(labels[next].data(), EDL_TIMECODE_SIZE - 1, rate, &frame);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(frame);
        next = (next + 1) & (kFrameSpread - 1);
    }
}

// The benchmarks in the order the rounds run them, for the second table.
std::vector<std::string>& Registered() {
    static std::vector<std::string> names;
    return names;
}

template <class Work, class Argument>
benchmark::internal::Benchmark* Add(const std::string& name, Work work, const Argument& argument,
                                    benchmark::TimeUnit unit) {
    Registered().push_back(name);
    return benchmark::RegisterBenchmark(
               name.c_str(), [work, &argument](benchmark::State& state) { work(state, argument); })
        ->Unit(unit);
}

// EdlRead at 0.7 of its floor's speed or better, that is within 1/0.7 of its time.
constexpr double kReadTarget = 1 / 0.7;

const std::vector<bench::Comparison> kComparisons = {
    {"EdlRead, 10,000 events, against its floor", "EdlRead/10000", "floor/10000", kReadTarget},
    {"EdlRead, 1,000,000 events, against its floor", "EdlRead/1000000", "floor/1000000",
     kReadTarget},
    {"EdlFormatTimecode against EdlParseTimecode, 29.97 DF", "EdlFormatTimecode/29.97 DF",
     "EdlParseTimecode/29.97 DF", 1.5},
    {"EdlFormatTimecode against EdlParseTimecode, 30", "EdlFormatTimecode/30",
     "EdlParseTimecode/30", 1.5},
    {"vantorel check, 1,000,000 events, against EdlRead", "check/1000000", "EdlRead/1000000", 1.3},
};

}  // namespace

int main(int argc, char** argv) {
    // Each measurement near what it is compared with. The benchmarks refer
    // to the lists, the file and the rates, which outlive them.
    static constexpr EdlRate kRates[] = {EdlRate::Fps29_97DF, EdlRate::Fps30};
    const SampleText tenThousand = Sample(bench::kTenThousandEvents);
    const SampleText million = Sample(bench::kMillionEvents);
    const bench::ListFile millionFile(million.text);
    const ListOnDisk millionOnDisk{million, millionFile};
    Add("EdlRead/10000", ReadList, tenThousand, benchmark::kMillisecond);
    Add("floor/10000", SplitList, tenThousand, benchmark::kMillisecond);
    Add("EdlRead/1000000", ReadList, million, benchmark::kMillisecond);
    Add("floor/1000000", SplitList, million, benchmark::kMillisecond);
    // The tool's time is its process's CPU time, as the others' is their thread's.
    Add("check/1000000", CheckWithTool, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    Add("EdlDeleteChain/1000000", DeleteChain, million, benchmark::kMillisecond);
    for (const EdlRate& rate : kRates) {
        const std::string name = EdlRateName(rate);
        Add("EdlFormatTimecode/" + name, FormatTimecodes, rate, benchmark::kNanosecond);
        Add("EdlParseTimecode/" + name, ParseTimecodes, rate, benchmark::kNanosecond);
    }
    Add("EdlWrite/10000", WriteList, tenThousand, benchmark::kMillisecond);

    return bench::RunAndReport(argc, argv, kComparisons, Registered(), "events per second",
                               "events/s");
}
