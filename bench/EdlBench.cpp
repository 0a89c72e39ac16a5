// SPDX-License-Identifier: Apache-2.0
// The EDL companion, in rounds (Rounds.h), each measurement beside what it
// is compared with:
//   - EdlRead of the 10,000-event and the million-event list beside its
//     floor: the same text split into lines and fields, and the same chain
//     built again without reading it (floors::BuildChain);
//   - EdlFormatTimecode beside EdlParseTimecode, over the same frames;
//   - the tool's `vantorel check` of the million-event list, run as a
//     process on a file of it, beside a process that reads the same file
//     with EdlRead and deletes the chain (vantorel-edl-read);
//   - the tool's stats, stats of a selection and flatten of the same file,
//     each beside its check.
// The split alone, EdlWrite of the 10,000-event list and the deletion of
// the million-event list's chain are shown alone. Two tables go to stdout:
// each comparison's ratio (median and range over the rounds) with its
// target, then each benchmark's median time and throughput.
//
//   vantorel-edl-bench [--rounds=N] [Google Benchmark flags]
#include <malloc.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChainPlan.h"
#include "CountingHost.h"
#include "Floors.h"
#include "ListFile.h"
#include "Rounds.h"
#include "SampleList.h"
#include "ToolProcess.h"
#include "VantorelEdl.hpp"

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

void ReportAllocs(benchmark::State& state, const BenchHostCounts& before) {
    state.counters["OrvAlloc"] =
        benchmark::Counter(static_cast<double>(BenchHostCountsNow().allocs - before.allocs),
                           benchmark::Counter::kAvgIterations);
}

// Untimed: the chain deleted, and its blocks merged back into the top of
// the heap, where the next chain takes them, so that either side of a
// comparison starts each iteration from the same heap. A deletion leaves
// most of the chain's blocks in glibc's fast lists, which the next request
// of a large block merges: without that request here, the side that runs
// next pays for the merge (1.7 times the time on the million-event list).
// main keeps the top's pages (M_TRIM_THRESHOLD), as a heap that has held a
// chain does: the first touch of new pages is the process comparison's.
void ReleaseChain(benchmark::State& state, CClip* first) {
    constexpr std::size_t kLargeRequest = 64 * 1024;  // above the fast and small lists, below mmap
    state.PauseTiming();
    EdlDeleteChain(first);
    void* large = std::malloc(kLargeRequest);
    benchmark::DoNotOptimize(large);
    std::free(large);
    state.ResumeTiming();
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
        ReleaseChain(state, result.first);
        if (status != EDL_OK || result.clipCount < list.events) {
            state.SkipWithError("the list does not read");
            break;
        }
    }
    Report(state, list);
    ReportAllocs(state, before);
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

// The split: every line found and split into its blank-parted fields, each
// field's first byte and length taken; nothing is classified or kept.
void SplitList(benchmark::State& state, const SampleText& list) {
    for (auto _ : state) {
        const floors::LineFields found =
            floors::SplitLinesAndFields(list.text.data(), list.text.size());
        benchmark::DoNotOptimize(found);
    }
    Report(state, list);
}

// A list, and what its floor builds again.
struct ChainFloor {
    const SampleText& list;
    floors::ChainPlan plan;
    bool planned;
};

ChainFloor PlanFloor(const SampleText& list) {
    ChainFloor floor{list, {}, false};
    floor.planned = bench::PlanChain(list.text, EdlRate::Fps30, &floor.plan);
    return floor;
}

// The floor: the split, then the chain the read makes built again from its
// plan, deleted untimed as the read's is.
void ReadFloor(benchmark::State& state, ChainFloor& floor) {
    if (!floor.planned) {
        state.SkipWithError("the floor cannot make the read's chain from the read's calls");
        return;
    }
    const BenchHostCounts before = BenchHostCountsNow();
    for (auto _ : state) {
        const floors::LineFields found =
            floors::SplitLinesAndFields(floor.list.text.data(), floor.list.text.size());
        benchmark::DoNotOptimize(found);
        const floors::BuiltChain built = floors::BuildChain(floor.plan);
        benchmark::DoNotOptimize(built.first);
        ReleaseChain(state, built.first);
        if (!built.complete) {
            state.SkipWithError("the heap refused a block of the floor's chain");
            break;
        }
    }
    Report(state, floor.list);
    ReportAllocs(state, before);
}

// A list, and the file of it the processes read.
struct ListOnDisk {
    const SampleText& list;
    const bench::ListFile& file;
};

// A process on the list's file, timed by its CPU time.
void RunOnFile(benchmark::State& state, const ListOnDisk& onDisk,
               const std::vector<const char*>& before) {
    if (onDisk.file.path().empty()) {
        state.SkipWithError("cannot write the list to a temporary file");
        return;
    }
    std::vector<const char*> argv = before;
    argv.push_back(onDisk.file.path().c_str());
    argv.push_back(nullptr);
    for (auto _ : state) {
        const double seconds = bench::RunProcess(argv.data());
        if (seconds < 0) {
            state.SkipWithError("the process did not exit with 0");
            break;
        }
        state.SetIterationTime(seconds);
    }
    Report(state, onDisk.list);
}

// The tool: the file read, the list checked, the report written.
void CheckWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    // The temporary file has no extension: --from names its format.
    RunOnFile(state, onDisk, {VANTOREL_TOOL, "check", "--from=edl", "--fps=30"});
}

// The tool's other commands on a list, each held against its check: the
// records of list, media and markers, and the tables of media and markers.
void ListRecords(benchmark::State& state, const ListOnDisk& onDisk, const char* format) {
    RunOnFile(state, onDisk, {VANTOREL_TOOL, "list", "--from=edl", "--fps=30", format});
}

void ConformCommand(benchmark::State& state, const ListOnDisk& onDisk, const char* command,
                    const char* format) {
    RunOnFile(state, onDisk, {VANTOREL_TOOL, command, "--from=edl", "--fps=30", format});
}

// The tool's counts of the list: a walk of the chain and a sort of its
// record ranges after the read.
void StatsWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    RunOnFile(state, onDisk, {VANTOREL_TOOL, "stats", "--from=edl", "--fps=30"});
}

// The selection on the same counts: a record range that cuts the first
// event, reels and names by glob and event numbers, each event tried
// against every one.
void SelectWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    RunOnFile(
        state, onDisk,
        {VANTOREL_TOOL, "stats", "--from=edl", "--fps=30", "--from-tc=01:00:00:05",
         "--to-tc=99:00:00:00", "--reel=A0[0-8]*,BL", "--name=A0[0-9]*", "--only-events=2-999999"});
}

// The names by a regular expression instead (std::regex), shown alone.
void SelectByRegexWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    RunOnFile(state, onDisk,
              {VANTOREL_TOOL, "stats", "--from=edl", "--fps=30", "--name=re:^A0[0-9]"});
}

// The list written back, what flatten's writing costs alone, shown alone.
void WriteWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    RunOnFile(state, onDisk, {VANTOREL_TOOL, "write", "--from=edl", "--fps=30"});
}

// The one track of the list, made anew and written: a copy of each clip
// and the writer's text, to /dev/null.
void FlattenWithTool(benchmark::State& state, const ListOnDisk& onDisk) {
    RunOnFile(state, onDisk, {VANTOREL_TOOL, "flatten", "--from=edl", "--fps=30"});
}

// What the tool is held against: the file read, EdlRead, EdlDeleteChain.
void ReadInProcess(benchmark::State& state, const ListOnDisk& onDisk) {
    RunOnFile(state, onDisk, {VANTOREL_EDL_READ});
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
benchmark::internal::Benchmark* Add(const std::string& name, Work work, Argument& argument,
                                    benchmark::TimeUnit unit) {
    Registered().push_back(name);
    return benchmark::RegisterBenchmark(
               name.c_str(), [work, &argument](benchmark::State& state) { work(state, argument); })
        ->Unit(unit);
}

// The floor is the work any reader of the list does: within 15% of it.
constexpr double kReadTarget = 1.15;

const std::vector<bench::Comparison> kComparisons = {
    {"EdlRead, 10,000 events, against its floor", "EdlRead/10000", "floor/10000", kReadTarget},
    {"EdlRead, 1,000,000 events, against its floor", "EdlRead/1000000", "floor/1000000",
     kReadTarget},
    {"EdlFormatTimecode against EdlParseTimecode, 29.97 DF", "EdlFormatTimecode/29.97 DF",
     "EdlParseTimecode/29.97 DF", 1.5},
    {"EdlFormatTimecode against EdlParseTimecode, 30", "EdlFormatTimecode/30",
     "EdlParseTimecode/30", 1.5},
    {"vantorel check, 1,000,000 events, against a read in a process", "check/1000000",
     "read process/1000000", 1.3},
    {"vantorel list --format json, 1,000,000 events, against its check", "list json/1000000",
     "check/1000000", 2.0},
    {"vantorel list --format csv, 1,000,000 events, against its check", "list csv/1000000",
     "check/1000000", 2.0},
    {"vantorel media, 1,000,000 conform events, against their check", "media/1000000",
     "check conform/1000000", 1.5},
    {"vantorel media --format json, 1,000,000 conform events, against their check",
     "media json/1000000", "check conform/1000000", 1.5},
    {"vantorel markers, 1,000,000 conform events, against their check", "markers/1000000",
     "check conform/1000000", 1.5},
    {"vantorel markers --format json, 1,000,000 conform events, against their check",
     "markers json/1000000", "check conform/1000000", 1.5},
    {"vantorel stats, 1,000,000 events, against its check", "stats/1000000", "check/1000000", 1.5},
    {"vantorel stats of a selection, 1,000,000 events, against its check", "select/1000000",
     "check/1000000", 1.5},
    {"vantorel flatten, 1,000,000 events, against its check", "flatten/1000000", "check/1000000",
     1.5},
};

}  // namespace

int main(int argc, char** argv) {
    // A chain's pages stay the heap's once it is deleted (see ReleaseChain).
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // Each measurement near what it is compared with. The benchmarks refer
    // to the lists, the file and the rates, which outlive them.
    static constexpr EdlRate kRates[] = {EdlRate::Fps29_97DF, EdlRate::Fps30};
    const SampleText tenThousand = Sample(bench::kTenThousandEvents);
    const SampleText million = Sample(bench::kMillionEvents);
    const bench::ListFile millionFile(million.text);
    const ListOnDisk millionOnDisk{million, millionFile};
    const SampleText conform = Sample(bench::kMillionConformEvents);
    const bench::ListFile conformFile(conform.text);
    const ListOnDisk conformOnDisk{conform, conformFile};
    // The plans are made before the rounds, so that the read and its floor
    // run in the same heap.
    ChainFloor tenThousandFloor = PlanFloor(tenThousand);
    ChainFloor millionFloor = PlanFloor(million);
    Add("EdlRead/10000", ReadList, tenThousand, benchmark::kMillisecond);
    Add("floor/10000", ReadFloor, tenThousandFloor, benchmark::kMillisecond);
    Add("split/10000", SplitList, tenThousand, benchmark::kMillisecond);
    Add("EdlRead/1000000", ReadList, million, benchmark::kMillisecond);
    Add("floor/1000000", ReadFloor, millionFloor, benchmark::kMillisecond);
    Add("split/1000000", SplitList, million, benchmark::kMillisecond);
    // A process's time is its CPU time, as the others' is their thread's.
    Add("read process/1000000", ReadInProcess, millionOnDisk, benchmark::kMillisecond)
        ->UseManualTime();
    Add("check/1000000", CheckWithTool, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    const auto json = [](benchmark::State& state, const ListOnDisk& onDisk) {
        ListRecords(state, onDisk, "--format=json");
    };
    const auto csv = [](benchmark::State& state, const ListOnDisk& onDisk) {
        ListRecords(state, onDisk, "--format=csv");
    };
    Add("list json/1000000", json, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    Add("list csv/1000000", csv, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    // The conform list's check, then each command on it.
    Add("check conform/1000000", CheckWithTool, conformOnDisk, benchmark::kMillisecond)
        ->UseManualTime();
    struct Form {
        const char* suffix;
        const char* option;
    };
    for (const char* command : {"media", "markers"}) {
        for (const Form form : {Form{"", "--format=table"}, Form{" json", "--format=json"}}) {
            const char* option = form.option;
            Add(
                std::string(command) + form.suffix + "/1000000",
                [command, option](benchmark::State& state, const ListOnDisk& onDisk) {
                    ConformCommand(state, onDisk, command, option);
                },
                conformOnDisk, benchmark::kMillisecond)
                ->UseManualTime();
        }
    }
    Add("stats/1000000", StatsWithTool, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    Add("select/1000000", SelectWithTool, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    Add("select regex/1000000", SelectByRegexWithTool, millionOnDisk, benchmark::kMillisecond)
        ->UseManualTime();
    Add("write/1000000", WriteWithTool, millionOnDisk, benchmark::kMillisecond)->UseManualTime();
    Add("flatten/1000000", FlattenWithTool, millionOnDisk, benchmark::kMillisecond)
        ->UseManualTime();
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
