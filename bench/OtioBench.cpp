// SPDX-License-Identifier: Apache-2.0
// The .otio companion on a timeline of 10,000 clips, in rounds (Rounds.h):
// reading it into clips and writing it back, each as MB/s and clips per
// second, beside RapidJSON's own parse of the same text with nothing kept
// and RapidJSON's own writer of the same document (the floors), beside the
// EDL reader on the same timeline as CMX 3600, and the read of 1,000 and
// 100,000 clips of the same kind, per clip. Three tables go to stdout: the
// ratios (median and range over the rounds) with their targets, each
// benchmark's median time and throughput, and the bytes a clip takes beside
// what OpenTimelineIO writes for the same clips.
//
//   vantorel-otio-bench [--rounds=N] [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#define RAPIDJSON_HAS_STDSTRING 0
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include "CountingHost.h"
#include "Rounds.h"
#include "VantorelEdl.h"
#include "VantorelOtio.h"

namespace {

constexpr std::uint32_t kClips = 10000;
// The timelines of the read per clip: the same kind of clips, fewer and more.
constexpr std::uint32_t kFewClips = 1000;
constexpr std::uint32_t kManyClips = 100000;

// What OpenTimelineIO 0.18.1 writes for the 10,000 clips: the .otio text
// OtioWrite gives loaded with opentimelineio.adapters.read_from_file and
// written again with write_to_string(timeline, "otio_json") (46,892,265
// bytes: the same bytes), and the CMX 3600 list EdlWrite gives read by its
// CMX 3600 adapter and written with write_to_string (45,864,311 bytes, no
// transitions: the adapter takes a dissolve of one line as a cut). The
// second, the leaner, is the one held against.
constexpr double kOpenTimelineIoBytes = 45864311;

// A timeline as editing systems give them: cuts with reels and names, a
// dissolve or wipe every tenth clip, a hole now and then, and two audio
// tracks under most clips; 24 fps from 01:00:00:00.
std::vector<CClip> TimelineClips(std::uint32_t count) {
    std::vector<CClip> clips(count);
    std::uint32_t record = 86400;
    for (std::uint32_t i = 0; i < count; ++i) {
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

std::string OtioText(const std::vector<CClip>& clips) {
    OtioWriteResult otio{};
    OtioWrite(clips.data(), EdlRate::Fps24, "harbour", 7, nullptr, 0, &otio);
    std::string text(static_cast<std::size_t>(otio.length), '\0');
    OtioWrite(clips.data(), EdlRate::Fps24, "harbour", 7, &text[0], text.size(), &otio);
    return text;
}

struct Texts {
    std::string otio;
    std::string edl;
    std::string fewOtio;
    std::string manyOtio;
};

const Texts& TimelineTexts() {
    static const Texts texts = [] {
        const std::vector<CClip> clips = TimelineClips(kClips);
        Texts made;
        made.otio = OtioText(clips);
        EdlWriteResult edl{};
        EdlWrite(clips.data(), EdlRate::Fps24, "harbour", 7, nullptr, 0, &edl);
        made.edl.resize(static_cast<std::size_t>(edl.length));
        EdlWrite(clips.data(), EdlRate::Fps24, "harbour", 7, &made.edl[0], made.edl.size(), &edl);
        made.fewOtio = OtioText(TimelineClips(kFewClips));
        made.manyOtio = OtioText(TimelineClips(kManyClips));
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

// The CPU time of this thread, as the other benchmarks are timed.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A read of `text`, of `clips` clips, its time given per 1,000 clips, so
// that timelines of any length compare by the clip.
void OtioReadPerThousand(benchmark::State& state, const std::string& text, std::uint32_t clips) {
    for (auto _ : state) {
        const double start = ThreadSeconds();
        OtioReadResult result{};
        const std::int32_t status = OtioRead(text.data(), text.size(), nullptr, nullptr, &result);
        benchmark::DoNotOptimize(result.first);
        state.SetIterationTime((ThreadSeconds() - start) * 1000.0 / clips);
        EdlDeleteChain(result.first);
        if (status != EDL_OK || result.clipCount != clips) {
            state.SkipWithError("the timeline does not read");
            break;
        }
    }
}

// RapidJSON's parse (the read's floor, below) of `text`, likewise per
// 1,000 clips: what a text of that length costs any reader.
void FloorPerThousand(benchmark::State& state, const std::string& text, std::uint32_t clips);

void FloorFew(benchmark::State& state) {
    FloorPerThousand(state, TimelineTexts().fewOtio, kFewClips);
}

void FloorMany(benchmark::State& state) {
    FloorPerThousand(state, TimelineTexts().manyOtio, kManyClips);
}

void OtioReadFew(benchmark::State& state) {
    OtioReadPerThousand(state, TimelineTexts().fewOtio, kFewClips);
}

void OtioReadMany(benchmark::State& state) {
    OtioReadPerThousand(state, TimelineTexts().manyOtio, kManyClips);
}

// The floor: RapidJSON's reader with the reader's flags over the same text,
// every event dropped; but its numbers it converts itself (full precision),
// as the reader, which takes them as text, converts them too.
bool ParseFloor(const std::string& text) {
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag |
                                rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseFullPrecisionFlag | rapidjson::kParseNanAndInfFlag;
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.c_str());
    rapidjson::BaseReaderHandler<> handler;
    const rapidjson::ParseResult parsed = reader.Parse<kFlags>(stream, handler);
    benchmark::DoNotOptimize(parsed);
    return !parsed.IsError();
}

void OtioReadFloor(benchmark::State& state) {
    const std::string& text = TimelineTexts().otio;
    for (auto _ : state) {
        if (!ParseFloor(text)) {
            state.SkipWithError("the timeline does not parse");
            break;
        }
    }
    Report(state, text.size());
}

void FloorPerThousand(benchmark::State& state, const std::string& text, std::uint32_t clips) {
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const bool parsed = ParseFloor(text);
        state.SetIterationTime((ThreadSeconds() - start) * 1000.0 / clips);
        if (!parsed) {
            state.SkipWithError("the timeline does not parse");
            break;
        }
    }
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

// Clips to text: `write` gives the timeline read back into `out`, already
// large enough, and says whether it wrote it.
template <class Write>
void WriteTimeline(benchmark::State& state, Write write) {
    const std::string& text = TimelineTexts().otio;
    OtioReadResult read{};
    if (OtioRead(text.data(), text.size(), nullptr, nullptr, &read) != EDL_OK) {
        state.SkipWithError("the timeline does not read");
        return;
    }
    std::string out(text.size(), '\0');
    for (auto _ : state) {
        const bool written = write(read, &out);
        benchmark::DoNotOptimize(out.data());
        if (!written) {
            state.SkipWithError("the timeline does not write");
            break;
        }
    }
    Report(state, out.size());
    EdlDeleteChain(read.first);
}

// Into a buffer already large enough.
void OtioWriteTimeline(benchmark::State& state) {
    WriteTimeline(state, [](const OtioReadResult& read, std::string* out) {
        OtioWriteResult written{};
        return OtioWrite(read.first, read.rate, "harbour", 7, &(*out)[0], out->size(), &written) ==
               EDL_OK;
    });
}

// Through a sink that copies each piece into the buffer: OtioWrite's work,
// in pieces.
void OtioWriteToTimeline(benchmark::State& state) {
    struct Into {
        std::string* out;
        std::size_t at;
        static std::int32_t Take(void* context, const char* bytes, std::uint64_t length) {
            auto* into = static_cast<Into*>(context);
            std::memcpy(&(*into->out)[into->at], bytes, static_cast<std::size_t>(length));
            into->at += static_cast<std::size_t>(length);
            return 0;
        }
    };
    WriteTimeline(state, [](const OtioReadResult& read, std::string* out) {
        Into into{out, 0};
        OtioWriteResult written{};
        return OtioWriteTo(read.first, read.rate, "harbour", 7, Into::Take, &into, &written) ==
                   EDL_OK &&
               into.at == out->size();
    });
}

// RapidJSON's output stream into a buffer already large enough, as the
// writer's own (BufferStream) fills one.
class FloorStream {
public:
    typedef char Ch;
    FloorStream(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
    void Put(char c) {
        if (length_ < size_) buffer_[length_] = c;
        ++length_;
    }
    void Flush() {}
    std::size_t Length() const { return length_; }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// The write's floor: RapidJSON's PrettyWriter (four spaces of indent)
// writing the same document, from a Document parsed beforehand: every byte
// of the text, with nothing to derive. Its text must be OtioWrite's.
void OtioWriteFloor(benchmark::State& state) {
    const std::string& text = TimelineTexts().otio;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        state.SkipWithError("the timeline does not parse");
        return;
    }
    std::string out(text.size(), '\0');
    for (auto _ : state) {
        FloorStream stream(&out[0], out.size());
        rapidjson::PrettyWriter<FloorStream> writer(stream);
        writer.SetIndent(' ', 4);
        document.Accept(writer);
        benchmark::DoNotOptimize(out.data());
        if (stream.Length() != text.size() || out != text) {
            state.SkipWithError("RapidJSON writes another text");
            break;
        }
    }
    Report(state, out.size());
}

// OtioRead at half the floor's speed or better, that is within twice its
// time; OtioWrite within 1.5 times its floor's; the read per clip as the
// timeline grows a hundredfold, within 1.2 times.
const std::vector<bench::Comparison> kComparisons = {
    {"OtioRead, 10,000 clips, against RapidJSON's parse of the same text", "OtioRead/10000",
     "floor/10000", 2.0},
    {"OtioWrite, 10,000 clips, against RapidJSON's writer of the same document", "OtioWrite/10000",
     "write floor/10000", 1.5},
    {"OtioWriteTo, 10,000 clips, through a sink, against RapidJSON's writer", "OtioWriteTo/10000",
     "write floor/10000", 1.5},
    {"OtioRead per 1,000 clips, 100,000 clips against 1,000", "OtioRead/100000 per 1000",
     "OtioRead/1000 per 1000", 1.2},
};

// The bytes a clip of the 10,000 takes, beside OpenTimelineIO's for the
// same clips; counted as a missed target when past 1.3 times.
int PrintBytes() {
    constexpr double kTarget = 1.3;
    const double ours = static_cast<double>(TimelineTexts().otio.size());
    const double ratio = ours / kOpenTimelineIoBytes;
    std::printf(
        "\n| .otio of 10,000 clips | bytes a clip | OpenTimelineIO's | ratio | target | |\n");
    std::printf("|---|---:|---:|---:|---:|---|\n");
    std::printf("| OtioWrite | %.0f | %.0f | %.2f | %.2f | %s |\n", ours / kClips,
                kOpenTimelineIoBytes / kClips, ratio, kTarget, ratio <= kTarget ? "ok" : "large");
    if (ratio > kTarget) std::fprintf(stderr, "the bytes a clip missed their target\n");
    return ratio <= kTarget ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A read's blocks stay the heap's once it has given them back, as in a
    // host that has read before, and as the EDL suite keeps them: else the
    // C library gives a large timeline's tree (300 MB for 100,000 clips)
    // back to the system after each read, and the next read faults its
    // pages in again (88,000 faults a read of 100,000 clips, none of 1,000).
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    TimelineTexts();  // made before the rounds, not in the first one's time
    const std::vector<std::string> names = {"OtioRead/10000",         "floor/10000",
                                            "EdlRead/same timeline",  "OtioWrite/10000",
                                            "OtioWriteTo/10000",      "write floor/10000",
                                            "OtioRead/1000 per 1000", "OtioRead/100000 per 1000",
                                            "floor/1000 per 1000",    "floor/100000 per 1000"};
    void (*const work[])(benchmark::State&) = {
        OtioReadTimeline,  OtioReadFloor,       EdlReadSameTimeline,
        OtioWriteTimeline, OtioWriteToTimeline, OtioWriteFloor,
        OtioReadFew,       OtioReadMany,        FloorFew,
        FloorMany};
    for (std::size_t i = 0; i < names.size(); ++i) {
        benchmark::internal::Benchmark* added =
            benchmark::RegisterBenchmark(names[i].c_str(), work[i])->Unit(benchmark::kMillisecond);
        // The reads per 1,000 clips time themselves; a round reads as many
        // clips of each.
        if (i >= 6) added->UseManualTime()->Iterations(i % 2 == 0 ? kManyClips / kFewClips : 1);
    }
    const int status =
        bench::RunAndReport(argc, argv, kComparisons, names, "clips per second", "clips/s");
    PrintBytes();
    return status;
}
