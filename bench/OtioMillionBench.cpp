// SPDX-License-Identifier: Apache-2.0
// The suite's million-event list through .otio and back with the tool, as
// a user runs it, in rounds (Rounds.h): `vantorel convert` of the list to
// .otio and of that file to CMX 3600, beside `vantorel check` of the list,
// each a process on a file, timed by its CPU time. The list written back
// must be the list, byte for byte. Three tables go to stdout: the ratio
// (median and range over the rounds) with its target, each benchmark's
// median time and throughput, and the peak memory of the .otio file's read
// beside the file's size.
//
//   vantorel-otio-million [--rounds=N] [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ListFile.h"
#include "Rounds.h"
#include "SampleList.h"
#include "ToolProcess.h"

namespace {

// The most the read of the .otio file may hold at its peak, in file sizes.
constexpr double kPeakTarget = 3.0;

struct Million {
    std::string list;
    bench::ListFile file;
    std::string otio;  // the .otio file convert writes, beside the list's
    std::string back;  // and the list it writes back
    std::uint64_t otioBytes = 0;
    std::uint64_t peakBytes = 0;  // of the last read of the .otio file

    explicit Million(const std::string& text)
        : list(text), file(text), otio(file.path() + ".otio"), back(file.path() + ".back.edl") {}
    ~Million() {
        unlink(otio.c_str());
        unlink(back.c_str());
    }
};

bool SameAsList(const Million& million) {
    std::ifstream in(million.back, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text == million.list;
}

void Report(benchmark::State& state, const Million& million) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(million.list.size()));
}

// CMX 3600 to .otio, then .otio to CMX 3600: the two processes' time.
void RoundTrip(benchmark::State& state, Million* million) {
    const char* const toOtio[] = {VANTOREL_TOOL,         "convert",
                                  "--from=edl",          "--fps=30",
                                  "--to=otio",           million->file.path().c_str(),
                                  million->otio.c_str(), nullptr};
    const char* const toEdl[] = {
        VANTOREL_TOOL,         "convert", "--from=otio", "--to=edl", million->otio.c_str(),
        million->back.c_str(), nullptr};
    for (auto _ : state) {
        const double written = bench::RunProcess(toOtio);
        const double read = written < 0 ? -1 : bench::RunProcess(toEdl, &million->peakBytes);
        struct stat status {};
        if (read < 0 || stat(million->otio.c_str(), &status) != 0 || !SameAsList(*million)) {
            state.SkipWithError("the list does not come back byte for byte");
            break;
        }
        million->otioBytes = static_cast<std::uint64_t>(status.st_size);
        state.SetIterationTime(written + read);
    }
    Report(state, *million);
}

void Check(benchmark::State& state, Million* million) {
    const char* const check[] = {
        VANTOREL_TOOL, "check", "--from=edl", "--fps=30", million->file.path().c_str(), nullptr};
    for (auto _ : state) {
        const double seconds = bench::RunProcess(check);
        if (seconds < 0) {
            state.SkipWithError("check did not exit with 0");
            break;
        }
        state.SetIterationTime(seconds);
    }
    Report(state, *million);
}

const std::vector<bench::Comparison> kComparisons = {
    {"EDL to .otio to EDL, 1,000,000 events, against check of the list", "round trip/1000000",
     "check/1000000", 5.0},
};

int PrintPeak(const Million& million) {
    const double ratio = million.otioBytes > 0 ? static_cast<double>(million.peakBytes) /
                                                     static_cast<double>(million.otioBytes)
                                               : 0;
    std::printf(
        "\n| .otio of 1,000,000 events | bytes | read's peak memory | ratio | target | |\n");
    std::printf("|---|---:|---:|---:|---:|---|\n");
    std::printf("| convert .otio to EDL | %llu | %llu | %.2f | %.2f | %s |\n",
                static_cast<unsigned long long>(million.otioBytes),
                static_cast<unsigned long long>(million.peakBytes), ratio, kPeakTarget,
                ratio <= kPeakTarget ? "ok" : "large");
    if (ratio > kPeakTarget) std::fprintf(stderr, "the read's peak memory missed its target\n");
    return ratio <= kPeakTarget ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Million million(bench::SampleList(bench::kMillionEvents));
    if (million.file.path().empty()) {
        std::fprintf(stderr, "cannot write the list to a temporary file\n");
        return 1;
    }
    const std::vector<std::string> names = {"round trip/1000000", "check/1000000"};
    benchmark::RegisterBenchmark(names[0].c_str(), RoundTrip, &million)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark(names[1].c_str(), Check, &million)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    const int status = bench::RunAndReport(argc, argv, kComparisons, names, "", "");
    PrintPeak(million);
    return status;
}
