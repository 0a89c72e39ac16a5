// SPDX-License-Identifier: Apache-2.0
// The .otio companion on inputs whose shape, not their size, could make
// its time grow, each in rounds (Rounds.h) beside the same size without the
// quirk:
//   - OtioWrite of a million-event list whose events all overlap in record
//     (a million video tracks) beside the same events one after another on
//     one track;
//   - OtioRead, with a sink, of a timeline with 30,000 tracks of a kind it
//     does not read after its own (30,000 warnings, at the file's end)
//     beside the same timeline without them.
// The lists are read from EDL text before the rounds; only the write, or
// the read, is timed. Two tables go to stdout: each ratio (median and
// range over the rounds) with its target, then each benchmark's median
// time and throughput.
//
//   vantorel-otio-quirks [--rounds=N] [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Rounds.h"
#include "SampleList.h"
#include "VantorelEdl.hpp"
#include "VantorelOtio.h"

namespace {

constexpr std::uint64_t kWarnings = 30000;

void Report(benchmark::State& state, std::size_t bytes, std::uint64_t clips) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["clips/s"] = benchmark::Counter(static_cast<double>(clips),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

vedl::List ReadSample(const bench::ListShape& shape) {
    return vedl::Read(bench::SampleList(shape), EdlRate::Fps30);
}

// Clips to text, into a buffer already large enough, made for the
// benchmark and let go after it, so that only one is held at a time.
void WriteList(benchmark::State& state, const vedl::List& list) {
    if (list.status != vedl::Status::Ok) {
        state.SkipWithError("the list does not read");
        return;
    }
    const CClip* first = list.chain.first();
    OtioWriteResult measured{};
    if (OtioWrite(first, list.result.rate, "harbour", 7, nullptr, 0, &measured) != EDL_OK) {
        state.SkipWithError("the list does not write");
        return;
    }
    std::string out(static_cast<std::size_t>(measured.length), '\0');
    for (auto _ : state) {
        OtioWriteResult written{};
        const std::int32_t status =
            OtioWrite(first, list.result.rate, "harbour", 7, &out[0], out.size(), &written);
        benchmark::DoNotOptimize(out.data());
        if (status != EDL_OK) {
            state.SkipWithError("the list does not write");
            break;
        }
    }
    Report(state, out.size(), list.result.clipCount);
}

// The timeline of the 15,000-event list, and a copy of it with kWarnings
// tracks of a kind the reader does not read after its own (one warning
// each, at the file's end, where a line is furthest to find).
struct Timelines {
    std::string matched;
    std::string unmatched;
};

const Timelines& SampleTimelines() {
    static const Timelines timelines = [] {
        const vedl::List list = ReadSample(bench::kFifteenThousandEvents);
        Timelines made;
        OtioWriteResult result{};
        const CClip* first = list.chain.first();
        OtioWrite(first, list.result.rate, "harbour", 7, nullptr, 0, &result);
        made.matched.resize(static_cast<std::size_t>(result.length));
        OtioWrite(first, list.result.rate, "harbour", 7, &made.matched[0], made.matched.size(),
                  &result);
        // The stack's children close at the writer's indent of 8.
        const std::size_t end = made.matched.rfind("\n        ]");
        std::string tracks;
        for (std::uint64_t i = 0; i < kWarnings; ++i) {
            tracks +=
                ",\n            {\"OTIO_SCHEMA\": \"Track.1\", \"kind\": \"Data\", "
                "\"children\": []}";
        }
        made.unmatched = made.matched;
        made.unmatched.insert(end, tracks);
        return made;
    }();
    return timelines;
}

void CountDiagnostic(void* context, const OtioDiagnostic*) {
    ++*static_cast<std::uint64_t*>(context);
}

// Text to clips, every diagnostic to a sink that counts them; the chain's
// deletion is not timed.
void ReadTimeline(benchmark::State& state, const std::string& text, std::uint64_t diagnostics) {
    std::uint64_t clips = 0;
    for (auto _ : state) {
        std::uint64_t seen = 0;
        OtioReadResult result{};
        const std::int32_t status =
            OtioRead(text.data(), text.size(), CountDiagnostic, &seen, &result);
        benchmark::DoNotOptimize(result.first);
        state.PauseTiming();
        EdlDeleteChain(result.first);
        clips = result.clipCount;
        state.ResumeTiming();
        if (status != EDL_OK || seen != diagnostics) {
            state.SkipWithError("the timeline does not read with the diagnostics it should");
            break;
        }
    }
    Report(state, text.size(), clips);
}

const std::vector<bench::Comparison> kComparisons = {
    {"OtioWrite, 1,000,000 events all overlapping, against one after another",
     "OtioWrite/1000000 overlapping", "OtioWrite/1000000 in sequence", 2.0},
    {"OtioRead with a sink, 30,000 warnings, against none", "OtioRead/30000 warnings",
     "OtioRead/no warnings", 2.0},
};

}  // namespace

int main(int argc, char** argv) {
    // Made before the rounds, not in the first one's time; they outlive
    // the benchmarks that refer to them.
    const vedl::List inSequence = ReadSample(bench::kMillionVideoEvents);
    const vedl::List overlapping = ReadSample(bench::kMillionOverlappingEvents);
    const Timelines& timelines = SampleTimelines();
    const std::vector<std::string> names = {"OtioWrite/1000000 overlapping",
                                            "OtioWrite/1000000 in sequence",
                                            "OtioRead/30000 warnings", "OtioRead/no warnings"};
    benchmark::RegisterBenchmark(names[0].c_str(), [&overlapping](benchmark::State& state) {
        WriteList(state, overlapping);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(names[1].c_str(), [&inSequence](benchmark::State& state) {
        WriteList(state, inSequence);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(names[2].c_str(), [&timelines](benchmark::State& state) {
        ReadTimeline(state, timelines.unmatched, kWarnings);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(names[3].c_str(), [&timelines](benchmark::State& state) {
        ReadTimeline(state, timelines.matched, 0);
    })->Unit(benchmark::kMillisecond);
    return bench::RunAndReport(argc, argv, kComparisons, names, "clips per second", "clips/s");
}
