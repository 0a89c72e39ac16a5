// SPDX-License-Identifier: Apache-2.0
// The .otio companion on a timeline of 10,000 clips, in rounds (Rounds.h):
// reading it into clips and writing it back, each as MB/s and clips per
// second, beside RapidJSON's own parse of the same text with nothing kept
// (the floor), and beside the EDL reader on the same timeline as CMX 3600.
// Two tables go to stdout: the read's ratio to the floor (median and range
// over the rounds) with its target, then each benchmark's median time and
// throughput.
//
//   vantorel-otio-bench [--rounds=N] [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#define RAPIDJSON_HAS_STDSTRING 0
#include <rapidjson/reader.h>

#include "CountingHost.h"
#include "Rounds.h"
#include "VantorelEdl.h"
#include "VantorelOtio.h"

namespace {

constexpr std::uint32_t kClips = 10000;

// A timeline as editing systems give them: cuts with reels and names, a
// dissolve or wipe every tenth clip, a hole now and then, and two audio
// tracks under most clips; 24 fps from 01:00:00:00.
std::vector<CClip> TimelineClips() {
    std::vector<CClip> clips(kClips);
    std::uint32_t record = 86400;
    for (std::uint32_t i = 0; i < kClips; ++i) {
        CClip& clip = clips[i];
        const std::uint32_t length = 24 + i * 7 % 90;
        if (i % 17 == 5) record += 12;
        clip.InDur(record, length);
        clip.dwClipIn = 172800 + i * 211 % 100000;
        clip.dwClipOut = clip.dwClipIn + length;
        clip.dwClipEnd = clip.dwClipOut;
        clip.dwVidChan = 1;
        clip.dwAudChan = i % 5 == 0 ? 0 : 3;
        char text[32];
        std::snprintf(text, sizeof text, "A%03uC%03u", i % 97, i % 13);
        clip.SetReel(text);
        clip.SetClipName(text);
        std::snprintf(text, sizeof text, "shot %u", i);
        clip.SetName(text);
        if (i % 10 == 7) clip.SetEffect(i % 20 == 7 ? 0 : 12, nullptr, 12);
        if (i > 0) {
            clip.pPrev = &clips[i - 1];
            clips[i - 1].pNext = &clip;
        }
        record += length;
    }
    return clips;
}

struct Texts {
    std::string otio;
    std::string edl;
};

const Texts& TimelineTexts() {
    static const Texts texts = [] {
        const std::vector<CClip> clips = TimelineClips();
        Texts made;
        OtioWriteResult otio{};
        OtioWrite(clips.data(), EdlRate::Fps24, "harbour", 7, nullptr, 0, &otio);
        made.otio.resize(static_cast<std::size_t>(otio.length));
        OtioWrite(clips.data(), EdlRate::Fps24, "harbour", 7, &made.otio[0], made.otio.size(),
                  &otio);
        EdlWriteResult edl{};
        EdlWrite(clips.data(), EdlRate::Fps24, "harbour", 7, nullptr, 0, &edl);
        made.edl.resize(static_cast<std::size_t>(edl.length));
        EdlWrite(clips.data(), EdlRate::Fps24, "harbour", 7, &made.edl[0], made.edl.size(), &edl);
        return made;
    }();
    return texts;
}

void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["clips/s"] =
        benchmark::Counter(kClips, benchmark::Counter::kIsIterationInvariantRate);
}

// Text to clips; the chain's deletion is not timed.
void OtioReadTimeline(benchmark::State& state) {
    const std::string& text = TimelineTexts().otio;
    const BenchHostCounts before = BenchHostCountsNow();
    for (auto _ : state) {
        OtioReadResult result{};
        const std::int32_t status = OtioRead(text.data(), text.size(), nullptr, nullptr, &result);
        benchmark::DoNotOptimize(result.first);
        state.PauseTiming();
        EdlDeleteChain(result.first);
        state.ResumeTiming();
        if (status != EDL_OK || result.clipCount != kClips) {
            state.SkipWithError("the timeline does not read");
            break;
        }
    }
    Report(state, text.size());
    state.counters["OrvAlloc"] =
        benchmark::Counter(static_cast<double>(BenchHostCountsNow().allocs - before.allocs),
                           benchmark::Counter::kAvgIterations);
}

// The floor: RapidJSON's reader with the reader's flags over the same text,
// every event dropped; but its numbers it converts itself (full precision),
// as the reader, which takes them as text, converts them too.
void OtioReadFloor(benchmark::State& state) {
    const std::string& text = TimelineTexts().otio;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag |
                                rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag | rapidjson::kParseNanAndInfFlag;
    for (auto _ : state) {
        rapidjson::Reader reader;
        rapidjson::StringStream stream(text.c_str());
        rapidjson::BaseReaderHandler<> handler;
        const rapidjson::ParseResult parsed = reader.Parse<kFlags>(stream, handler);
        benchmark::DoNotOptimize(parsed);
        if (parsed.IsError()) {
            state.SkipWithError("the timeline does not parse");
            break;
        }
    }
    Report(state, text.size());
}

// The same timeline as CMX 3600, through the EDL reader.
void EdlReadSameTimeline(benchmark::State& state) {
    const std::string& text = TimelineTexts().edl;
    for (auto _ : state) {
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(text.data(), text.size(), EdlRate::Fps24, nullptr, nullptr, &result);
        benchmark::DoNotOptimize(result.first);
        state.PauseTiming();
        EdlDeleteChain(result.first);
        state.ResumeTiming();
        if (status != EDL_OK) {
            state.SkipWithError("the list does not read");
            break;
        }
    }
    Report(state, text.size());
}

// Clips to text, into a buffer already large enough.
void OtioWriteTimeline(benchmark::State& state) {
    const std::string& text = TimelineTexts().otio;
    OtioReadResult read{};
    if (OtioRead(text.data(), text.size(), nullptr, nullptr, &read) != EDL_OK) {
        state.SkipWithError("the timeline does not read");
        return;
    }
    std::string out(text.size(), '\0');
    for (auto _ : state) {
        OtioWriteResult written{};
        const std::int32_t status =
            OtioWrite(read.first, read.rate, "harbour", 7, &out[0], out.size(), &written);
        benchmark::DoNotOptimize(out.data());
        if (status != EDL_OK) {
            state.SkipWithError("the timeline does not write");
            break;
        }
    }
    Report(state, out.size());
    EdlDeleteChain(read.first);
}

// OtioRead at half the floor's speed or better, that is within twice its time.
const std::vector<bench::Comparison> kComparisons = {
    {"OtioRead, 10,000 clips, against RapidJSON's parse of the same text", "OtioRead/10000",
     "floor/10000", 2.0},
};

}  // namespace

int main(int argc, char** argv) {
    TimelineTexts();  // made before the rounds, not in the first one's time
    const std::vector<std::string> names = {"OtioRead/10000", "floor/10000",
                                            "EdlRead/same timeline", "OtioWrite/10000"};
    void (*const work[])(benchmark::State&) = {OtioReadTimeline, OtioReadFloor, EdlReadSameTimeline,
                                               OtioWriteTimeline};
    for (std::size_t i = 0; i < names.size(); ++i) {
        benchmark::RegisterBenchmark(names[i].c_str(), work[i])->Unit(benchmark::kMillisecond);
    }
    return bench::RunAndReport(argc, argv, kComparisons, names, "clips per second", "clips/s");
}
