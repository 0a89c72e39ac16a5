// SPDX-License-Identifier: Apache-2.0
// The EDL companion on a list of 10,000 events: reading it into clips and
// writing it back, each as MB/s and events per second, beside a floor that
// only splits the same text into lines and the lines into fields.
//
//   vantorel-edl-bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "CountingHost.h"
#include "VantorelEdl.h"

namespace {

constexpr std::uint32_t kEvents = 10000;
constexpr std::uint32_t kFps = 30;

std::string Timecode(std::uint32_t frame) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u", frame / (kFps * 3600),
                  frame / (kFps * 60) % 60, frame / kFps % 60, frame % kFps);
    return text;
}

void AddLine(std::string* text, std::uint32_t event, const char* reel, const char* channels,
             const char* transition, std::uint32_t sourceIn, std::uint32_t recordIn,
             std::uint32_t length) {
    char line[160];
    std::snprintf(line, sizeof line, "%03u  %-8s %-5s %-8s %s %s %s %s\n", event, reel, channels,
                  transition, Timecode(sourceIn).c_str(), Timecode(sourceIn + length).c_str(),
                  Timecode(recordIn).c_str(), Timecode(recordIn + length).c_str());
    *text += line;
}

// A list as editing systems give them: mostly cuts with clip names, and
// among them dissolves (two lines), wipes, black, audio tracks 3 and 4,
// speed lines and notes; record times run on at 30 fps non-drop.
std::string TenThousandEvents() {
    std::string text = "TITLE: HARBOUR FEATURE REEL 1\nFCM: NON-DROP FRAME\n\n";
    std::uint32_t record = 108000;  // 01:00:00:00
    for (std::uint32_t event = 1; event <= kEvents; ++event) {
        const std::uint32_t length = 30 + event * 7 % 90;
        const std::uint32_t source = 216000 + event * 211 % 100000;
        char reel[16];
        std::snprintf(reel, sizeof reel, "A%03uC%03u", event % 97, event % 13);
        switch (event % 10) {
            case 6:
                AddLine(&text, event, "A001C002", "AA/V", "C", source, record, 0);
                AddLine(&text, event, reel, "AA/V", "D    030", source, record, length);
                text += "* FROM CLIP NAME: HARBOUR AT DAWN\n* TO CLIP NAME: GULLS OVER WATER\n";
                break;
            case 7:
                AddLine(&text, event, reel, "V", "W012 015", source, record, length);
                break;
            case 8:
                AddLine(&text, event, "BL", "V", "C", 0, record, length);
                break;
            case 9:
                AddLine(&text, event, reel, "AA", "C", source, record, length);
                text += "AUD 3 4\nM2   " + std::string(reel) + "       048.0    " +
                        Timecode(source) + "\n* COMMENT: ROOM TONE UNDER\n";
                break;
            default:
                AddLine(&text, event, reel, "AA/V", "C", source, record, length);
                text += "* FROM CLIP NAME: " + std::string(reel) + ".MOV\n";
                break;
        }
        record += length;
    }
    return text;
}

const std::string& ListText() {
    static const std::string text = TenThousandEvents();
    return text;
}

void Report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["events/s"] =
        benchmark::Counter(kEvents, benchmark::Counter::kIsIterationInvariantRate);
}

// Text to clips; the chain's deletion is not timed. OrvAlloc counts the
// host blocks each read takes.
void EdlReadList(benchmark::State& state) {
    const std::string& text = ListText();
    const BenchHostCounts before = BenchHostCountsNow();
    for (auto _ : state) {
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(text.data(), text.size(), EdlRate::Fps30, nullptr, nullptr, &result);
        benchmark::DoNotOptimize(result.first);
        state.PauseTiming();
        EdlDeleteChain(result.first);
        state.ResumeTiming();
        if (status != EDL_OK || result.clipCount < kEvents) {
            state.SkipWithError("the list does not read");
            break;
        }
    }
    Report(state, text.size());
    state.counters["OrvAlloc"] =
        benchmark::Counter(static_cast<double>(BenchHostCountsNow().allocs - before.allocs),
                           benchmark::Counter::kAvgIterations);
}

// The floor: every line found and split into its blank-parted fields, each
// field's first byte and length taken; nothing is classified or kept.
void EdlReadFloor(benchmark::State& state) {
    const std::string& text = ListText();
    for (auto _ : state) {
        std::uint64_t fields = 0;
        std::uint64_t sum = 0;
        const char* at = text.data();
        const char* end = at + text.size();
        while (at != end) {
            const char* lineEnd = at;
            while (lineEnd != end && *lineEnd != '\n') ++lineEnd;
            const char* p = at;
            while (p != lineEnd) {
                while (p != lineEnd && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
                if (p == lineEnd) break;
                const char* fieldStart = p;
                while (p != lineEnd && *p != ' ' && *p != '\t' && *p != '\r') ++p;
                ++fields;
                sum += static_cast<unsigned char>(*fieldStart) +
                       static_cast<std::uint64_t>(p - fieldStart);
            }
            at = lineEnd == end ? end : lineEnd + 1;
        }
        benchmark::DoNotOptimize(fields);
        benchmark::DoNotOptimize(sum);
    }
    Report(state, text.size());
}

// Clips to text, into a buffer already large enough.
void EdlWriteList(benchmark::State& state) {
    const std::string& text = ListText();
    EdlReadResult read{};
    if (EdlRead(text.data(), text.size(), EdlRate::Fps30, nullptr, nullptr, &read) != EDL_OK) {
        state.SkipWithError("the list does not read");
        return;
    }
    const char* title = text.data() + read.titleOffset;
    EdlWriteResult written{};
    EdlWrite(read.first, read.rate, title, read.titleLength, nullptr, 0, &written);
    std::string out(static_cast<std::size_t>(written.length), '\0');
    for (auto _ : state) {
        const std::int32_t status =
            EdlWrite(read.first, read.rate, title, read.titleLength, &out[0], out.size(), &written);
        benchmark::DoNotOptimize(out.data());
        if (status != EDL_OK) {
            state.SkipWithError("the list does not write");
            break;
        }
    }
    Report(state, out.size());
    EdlDeleteChain(read.first);
}

BENCHMARK(EdlReadList)->Unit(benchmark::kMillisecond);
BENCHMARK(EdlReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(EdlWriteList)->Unit(benchmark::kMillisecond);

}  // namespace
